#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// An in-memory INI document read with the rules the server's replies follow: lines split at CR LF, LF or CR,
// a NUL ends the text, characters below code 33 trimmed, ";" comments, sections and keys matched without
// regard to case. The settings store reads its file with the very same rules.
class IniDocument
{
public:
    struct Line {
        QString name;  // empty for a bare text line
        QString value; // the whole line for a bare text line
        bool isEntry = false;
    };
    struct Section {
        QString name;
        QVector<Line> lines;
        // Case-folded key to the first line that carries it, so that a listing of many keys reads in linear time.
        QHash<QString, qsizetype> keys;
    };

    void clear() { m_sections.clear(); }
    bool isEmpty() const { return m_sections.isEmpty(); }
    void loadText(const QString& text);

    bool hasKey(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;

    const QVector<Section>& sections() const { return m_sections; }

private:
    const Line* findEntry(const QString& section, const QString& key) const;

    QVector<Section> m_sections;
};

// Splits text into lines at CR LF, lone LF and lone CR; a break at the very end adds no line and a NUL ends the text.
QStringList SplitTextLines(const QString& text);

// Removes every character with a code below 33 from both ends.
QString TrimControls(const QString& text);

// Compares two texts folding only the letters A to Z.
bool SameTextAscii(const QString& a, const QString& b);

// Reads a whole-text integer: "0x"/"0X" (longer than two characters) or "$" hexadecimal, else decimal with an
// optional sign. Returns false when the text is not completely a number that fits 32 bits.
bool ParseIniInteger(const QString& text, int& value);
