#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// An in-memory INI document read with the rules the server's replies follow: lines split at CR LF, LF or CR,
// a NUL ends the text, characters below code 33 trimmed, ";" comments, sections and keys matched without
// regard to case. The settings store reads its file with the same rules, save that a NUL does not end it there.
//
// The document keeps the text it was given once and every line as positions in it, so that a reply of a million
// lines costs its text and a few integers per line; a value becomes a string of its own only when it is read.
class IniDocument
{
public:
    // An entry's name and value, or a bare text line (no name) with its whole text as the value.
    struct Line {
        qint32 nameStart = 0;
        qint32 nameLength = -1;
        qint32 valueStart = 0;
        qint32 valueLength = 0;
        bool isEntry() const { return nameLength >= 0; }
    };
    struct Section {
        qint32 nameStart = 0;
        qint32 nameLength = 0;
        qint32 firstLine = 0;
        qint32 lineCount = 0;
    };

    void clear();
    bool isEmpty() const { return m_sections.isEmpty(); }
    // Texts longer than 2^31 - 1 characters are read up to that length; no reply or settings file comes near it.
    void loadText(QString text);

    // The text the document reads, shared, not copied: what holds it keeps the positions of its lines meaningful.
    const QString& text() const { return m_text; }
    const QVector<Section>& sections() const { return m_sections; }
    const Line* linesBegin(const Section& section) const { return m_lines.constData() + section.firstLine; }
    const Line* linesEnd(const Section& section) const { return linesBegin(section) + section.lineCount; }
    QStringView name(const Section& section) const { return view(section.nameStart, section.nameLength); }
    QStringView name(const Line& line) const { return line.isEntry() ? view(line.nameStart, line.nameLength) : u""; }
    QStringView value(const Line& line) const { return view(line.valueStart, line.valueLength); }

    // The first section of that name; later sections of the same name are never read.
    const Section* findSection(QStringView name) const;
    // The first entry of that key in the section.
    const Line* findEntry(const Section& section, QStringView key) const;

    bool hasKey(QStringView section, QStringView key) const;
    QString readString(QStringView section, QStringView key, const QString& defaultValue) const;
    int readInteger(QStringView section, QStringView key, int defaultValue) const;

private:
    QStringView view(qint32 start, qint32 length) const { return QStringView(m_text.constData() + start, length); }
    const Line* findEntry(QStringView section, QStringView key) const;

    QString m_text;
    QVector<Line> m_lines;
    QVector<Section> m_sections;
};

// Splits text into lines at CR LF, lone LF and lone CR; a break at the very end adds no line and a NUL ends the text.
QStringList SplitTextLines(const QString& text);

// Removes every character with a code below 33 from both ends.
QStringView TrimControls(QStringView text);
QString TrimControls(const QString& text);

// Compares two texts folding only the letters A to Z.
bool SameTextAscii(const QString& a, const QString& b);

// Compares two texts as keys and section names are matched: without regard to letter case, in any alphabet.
bool SameKey(QStringView a, QStringView b);

// Reads a whole-text integer: "0x"/"0X" (longer than two characters) or "$" hexadecimal, else decimal with an
// optional sign. Returns false when the text is not completely a number that fits 32 bits.
bool ParseIniInteger(QStringView text, int& value);
