#include "settings/IniStore.h"

#include "link/FarolinError.h"
#include "link/IniDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

bool IniStore::exists() const
{
    return QFileInfo(m_fileName).isFile();
}

std::optional<QStringList> IniStore::readLines() const
{
    const QFileInfo info(m_fileName);
    if (!info.exists() && !info.isSymLink())
        return QStringList();
    // Only a regular file is read: opening a FIFO would block, and a directory or a socket holds no settings.
    if (!info.isFile())
        return std::nullopt;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return SplitTextLines(text);
}

QStringList IniStore::readableLines() const
{
    std::optional<QStringList> lines = readLines();
    if (!lines)
        throw FarolinError(QStringLiteral("Unable to write to ") + m_fileName);
    return *std::move(lines);
}

QString IniStore::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    IniDocument document;
    document.loadText(readLines().value_or(QStringList()).join(u'\n'));
    return document.readString(section, key, defaultValue);
}

void IniStore::writeString(const QString& section, const QString& key, const QString& value)
{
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
    QSaveFile file(m_fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
    if (!written || !file.commit()) {
        file.cancelWriting();
        throw FarolinError(QStringLiteral("Unable to write to ") + m_fileName);
    }
}
