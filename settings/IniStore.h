#pragma once

#include <QString>
#include <QStringList>

// A small INI file that every call reads or rewrites in full, so that nothing is cached between calls. It reads with
// the rules of IniDocument (sections and keys without regard to case, values trimmed) and writes UTF-8, replacing the
// file atomically; a write changes only its own lines and keeps every other line of the file. Values are stored
// exactly as given: no escapes, quotes, lists or comments are interpreted.
class IniStore
{
public:
    explicit IniStore(const QString& fileName) : m_fileName(fileName) {}

    const QString& fileName() const { return m_fileName; }
    bool exists() const;

    // A missing file, section or key, or a file that cannot be read, gives the default.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    // Both throw FarolinError("Unable to write to " + fileName) when the file cannot be written in full.
    void writeString(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);

private:
    QStringList readLines() const;
    void writeLines(const QStringList& lines);

    QString m_fileName;
};
