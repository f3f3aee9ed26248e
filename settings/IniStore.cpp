#include "settings/IniStore.h"

#include "link/FarolinError.h"
#include "link/IniDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Whether a line opens a section, judged as IniDocument judges it, and the section's name.
bool OpensSection(const QString& line, QString* name = nullptr)
{
    const QString trimmed = TrimControls(line);
    if (trimmed.isEmpty() || trimmed.front() != u'[' || trimmed.back() != u']')
        return false;
    if (name)
        *name = TrimControls(trimmed.mid(1, trimmed.size() - 2));
    return true;
}

bool IsEntryFor(const QString& line, const QString& key)
{
    const QString trimmed = TrimControls(line);
    if (trimmed.isEmpty() || trimmed.front() == u';')
        return false;
    const qsizetype eq = trimmed.indexOf(u'=');
    return eq >= 0 && TrimControls(trimmed.left(eq)).compare(key, Qt::CaseInsensitive) == 0;
}

bool SameSection(const QString& line, const QString& section)
{
    QString name;
    return OpensSection(line, &name) && name.compare(section, Qt::CaseInsensitive) == 0;
}

// A CR, LF or NUL would end the line early and let the rest be read as another key or section.
bool BreaksALine(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

QFileDevice::Permissions PermissionsOf(mode_t mode)
{
    // Owner, group and others only: Qt's "user" bits say what this process may do, which for root is everything.
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner}, {S_IXUSR, QFileDevice::ExeOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup}, {S_IXGRP, QFileDevice::ExeGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}, {S_IXOTH, QFileDevice::ExeOther},
    };
    for (const auto& [bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

} // namespace

bool IniStore::exists() const
{
    return QFileInfo(m_fileName).isFile();
}

IniStore::Contents IniStore::read() const
{
    const QFileInfo info(m_fileName);
    if (!info.exists() && !info.isSymLink())
        return {QStringList(), {}};
    // Only a regular file is read: opening a FIFO would block, and a directory or a socket holds no settings.
    if (!info.isFile())
        return {std::nullopt, {true, QCoreApplication::translate("IniStore", "it is not a regular file")}};
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {true, file.errorString()}};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, {true, file.errorString()}};
    const QString text = QString::fromUtf8(bytes);
    Damage damage;
    QStringList lines;
    if (!text.contains(QChar(0))) {
        lines = SplitTextLines(text);
    } else {
        // Each run of NULs stands between two lines.
        for (const QString& piece : text.split(QChar(0), Qt::SkipEmptyParts))
            lines += SplitTextLines(piece);
        const bool textLeft = std::any_of(lines.cbegin(), lines.cend(),
                                          [](const QString& line) { return !TrimControls(line).isEmpty(); });
        damage.reason = textLeft ? QCoreApplication::translate("IniStore", "it holds NUL bytes")
                                 : QCoreApplication::translate("IniStore", "it holds nothing but NUL bytes");
    }
    // Byte-order marks at the start of the first line, the file's own or more: a save writes that line first, where
    // the next read would take them for the file's mark, and the line would read otherwise than now.
    if (!lines.isEmpty()) {
        QString& first = lines.first();
        qsizetype marks = 0;
        while (marks < first.size() && first.at(marks) == QChar(0xFEFF))
            ++marks;
        first.remove(0, marks);
    }
    return {std::move(lines), damage};
}

IniStore::Damage IniStore::damage() const
{
    return read().damage;
}

QStringList IniStore::readableLines() const
{
    Contents contents = read();
    if (!contents.lines)
        throw FarolinError(QCoreApplication::translate("IniStore", "Unable to write to %1").arg(m_fileName));
    return *std::move(contents.lines);
}

QString IniStore::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    IniDocument document;
    document.loadText(read().lines.value_or(QStringList()).join(u'\n'));
    return document.readString(section, key, defaultValue);
}

void IniStore::refuseLineBreaks(const QString& text) const
{
    if (BreaksALine(text))
        throw FarolinError(QCoreApplication::translate("IniStore", "Unable to write to %1").arg(m_fileName));
}

void IniStore::writeString(const QString& section, const QString& key, const QString& value)
{
    for (const QString* text : {&section, &key, &value})
        refuseLineBreaks(*text);
    QStringList lines = readableLines();
    const QString entry = key + u'=' + value;
    const qsizetype header =
        std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return SameSection(l, section); }) -
        lines.cbegin();
    if (header == lines.size()) {
        lines << u'[' + section + u']' << entry;
        writeLines(lines);
        return;
    }
    // A new key goes after the section's last non-blank line, so that a blank line before the next section stays.
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size() && !OpensSection(lines.at(i)); ++i) {
        if (IsEntryFor(lines.at(i), key)) {
            lines[i] = entry;
            writeLines(lines);
            return;
        }
        if (!TrimControls(lines.at(i)).isEmpty())
            insertAt = i + 1;
    }
    lines.insert(insertAt, entry);
    writeLines(lines);
}

void IniStore::replaceSection(const QString& section, const Entries& entries)
{
    refuseLineBreaks(section);
    for (const auto& [key, value] : entries) {
        refuseLineBreaks(key);
        refuseLineBreaks(value);
    }
    const QStringList lines = readableLines();
    QStringList kept;
    bool erasing = false;
    for (const QString& line : lines) {
        if (OpensSection(line))
            erasing = SameSection(line, section);
        if (!erasing)
            kept.append(line);
    }
    if (!entries.isEmpty())
        kept.append(u'[' + section + u']');
    for (const auto& [key, value] : entries)
        kept.append(key + u'=' + value);
    if (kept != lines)
        writeLines(kept);
}

void IniStore::writeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    // Unbuffered, so that a full disk fails the write itself: QSaveFile would otherwise commit a file whose buffered
    // bytes never reached the disk.
    // The replacement keeps the mode of the file it replaces (through a link, of the link's target). A file that
    // nobody may write is left alone even by root, who could otherwise replace it.
    struct stat existing = {};
    const bool replacing = ::stat(QFile::encodeName(m_fileName).constData(), &existing) == 0;
    if (replacing && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw FarolinError(QCoreApplication::translate("IniStore", "Unable to write to %1").arg(m_fileName));
    QSaveFile file(m_fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         (!replacing || file.setPermissions(PermissionsOf(existing.st_mode))) &&
                         file.write(bytes) == bytes.size();
    if (!written || !file.commit()) {
        file.cancelWriting();
        throw FarolinError(QCoreApplication::translate("IniStore", "Unable to write to %1").arg(m_fileName));
    }
}
