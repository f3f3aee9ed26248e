#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A small INI file that every call reads or rewrites in full, so that nothing is cached between calls. It reads with
// the rules of IniDocument (sections and keys without regard to case, values trimmed) and writes UTF-8, replacing the
// file atomically; a write changes only its own lines and keeps every other line of the file. Values are stored
// exactly as given: no escapes, quotes, lists or comments are interpreted. A file that is there but cannot be read
// is never replaced, since a write would lose every line it could not see.
//
// Unlike a reply, the file does not end at a NUL: a crash can leave blocks of NULs in place of what it lost, and the
// text around them is still the operator's. A run of NULs stands between two lines, so a section after it is read,
// and a write leaves the file with the lines it read and without the NULs.
class IniStore
{
public:
    // What kept the file from being read whole, in words for a message: the system's reason, or what was read around.
    struct Damage {
        bool unreadable = false; // nothing of the file was read
        QString reason;          // empty for a file read whole, and for a missing one
        bool none() const { return reason.isEmpty(); }
    };

    explicit IniStore(const QString& fileName) : m_fileName(fileName) {}

    const QString& fileName() const { return m_fileName; }
    bool exists() const;
    Damage damage() const;

    // A missing file, section or key, or a file that cannot be read, gives the default.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    using Entries = QList<std::pair<QString, QString>>;

    // Both throw FarolinError("Unable to write to " + fileName) when the file cannot be read or written in full, when
    // nobody may write it, or when a section, key or value holds a line break or NUL that would add lines of its own.
    // A replaced file keeps its mode.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Removes every copy of the section and writes it anew at the end of the file with these keys and values, in
    // one replace of the file; no entries leave no section. Nothing is written when the file would not change.
    void replaceSection(const QString& section, const Entries& entries);

private:
    // The file's lines (none for a missing file, nothing at all for one that cannot be read) and what was wrong.
    struct Contents {
        std::optional<QStringList> lines;
        Damage damage;
    };
    Contents read() const;
    QStringList readableLines() const;
    void writeLines(const QStringList& lines);
    void refuseLineBreaks(const QString& text) const;

    QString m_fileName;
};
