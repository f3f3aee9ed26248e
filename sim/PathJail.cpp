/*
 * Confines request paths to one folder on disk, whose canonical path the constructor fixes; when
 * that folder does not exist the root stays empty and holds and resolve refuse everything. resolve
 * first checks the text (length, control characters, drive, network form, top folder name, each
 * name), then walks the names down from the root, taking the disk's spelling and checking each
 * link with holds, and finally checks the whole result with holds again. Names after the first one
 * missing on disk are kept as typed, so a result may name something still to be created.
 */
#include "sim/PathJail.h"

#include <QDir>
#include <QFileInfo>

namespace sim {

namespace {

constexpr qsizetype kMaxPathLength = 1024;

bool PathHasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// Why one name between backslashes is refused, or an empty text when it is fine.
QString RefuseComponent(const QString& name)
{
    // Names made only of dots and blanks, such as ".", "..", " " or "...", are all refused; those
    // holding ".." get the parent-folder message.
    bool onlyDotsAndBlanks = true;
    for (const QChar c : name) {
        if (c != u'.' && c != u' ')
            onlyDotsAndBlanks = false;
    }
    if (onlyDotsAndBlanks)
        return name.contains(QStringLiteral("..")) ? QStringLiteral("parent folder (..) references are not allowed")
                                                   : QStringLiteral("\"%1\" is not a valid name").arg(name);
    // "/" and "\" never reach here, since resolve splits the path on them.
    static const QString kReserved = QStringLiteral("<>:\"|?*");
    for (const QChar c : name) {
        if (kReserved.contains(c))
            return QStringLiteral("the character %1 is not allowed in a name").arg(c);
    }
    return {};
}

// The entry of `dir` called `name`, or, when there is none of that exact spelling, the first one whose name differs
// only in letter case. Empty when there is neither.
QString FindEntry(const QString& dir, const QString& name)
{
    const QFileInfo exact(dir + u'/' + name);
    // isSymLink is asked as well because exists() follows a link and is false for one that leads
    // nowhere; such a link is still found by its exact name so resolve can refuse it.
    if (exact.exists() || exact.isSymLink())
        return name;
    // Sorted by name, so among several entries differing only in case the same one is picked on
    // every call.
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

PathJail::PathJail(const QString& rootDir)
{
    const QFileInfo info(rootDir);
    if (info.isDir())
        m_root = info.canonicalFilePath();
}

QString PathJail::virtualPath(const QStringList& parts)
{
    QString path = kVirtualRoot;
    for (const QString& part : parts)
        path += u'\\' + part;
    return path;
}

QString PathJail::diskPath(const QStringList& parts) const
{
    QString path = m_root;
    for (const QString& part : parts)
        path += u'/' + part;
    return path;
}

bool PathJail::holds(const QString& existingPath) const
{
    if (m_root.isEmpty())
        return false;
    const QString canonical = QFileInfo(existingPath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    if (canonical == m_root)
        return true;
    // The slash is added before the prefix test so that a root /srv/nc does not hold /srv/nc2; a
    // root that already ends in "/" is used as it is.
    return canonical.startsWith(m_root.endsWith(u'/') ? m_root : m_root + u'/');
}

PathJail::Result PathJail::resolve(const QString& path, const QStringList& base) const
{
    Result result;
    const auto refuse = [&result](const QString& why) {
        result.error = why;
        return result;
    };
    if (m_root.isEmpty())
        return refuse(QStringLiteral("the workshop folder is missing"));
    if (path.size() > kMaxPathLength)
        return refuse(QStringLiteral("the name is too long"));
    if (PathHasControlCharacter(path))
        return refuse(QStringLiteral("control characters are not allowed in a name"));

    QString rest = path;
    rest.replace(u'/', u'\\');
    // Checked after "/" became "\", so "//host/share" is refused too.
    if (rest.startsWith(QStringLiteral("\\\\")))
        return refuse(QStringLiteral("network paths are not served"));

    bool fromTop = false;
    // A ":" as second character marks a drive: "c:/nc/a" becomes "\nc\a" here and is then read
    // from the top folder.
    if (rest.size() >= 2 && rest[1] == u':') {
        const QChar drive = rest[0];
        if (!(drive.isLetter() && drive.unicode() < 0x80))
            return refuse(QStringLiteral("the character : is not allowed in a name"));
        if (drive.toUpper() != u'C')
            return refuse(QStringLiteral("drive %1: is not served, only %2").arg(drive.toUpper(), kVirtualRoot));
        rest = rest.mid(2);
        if (!rest.startsWith(u'\\'))
            return refuse(QStringLiteral("a path after the drive letter must start at its top folder"));
        fromTop = true;
    } else if (rest.startsWith(u'\\')) {
        fromTop = true;
    }

    QStringList names = rest.split(u'\\', Qt::SkipEmptyParts);
    QStringList parts;
    if (fromTop) {
        // mid(3) skips "C:\" and leaves the top folder's own name; it is compared without case, so
        // "\nc\x" is accepted.
        const QString top = kVirtualRoot.mid(3);
        if (names.isEmpty() || names.first().compare(top, Qt::CaseInsensitive) != 0)
            return refuse(QStringLiteral("only the folder %1 is served").arg(kVirtualRoot));
        names.removeFirst();
    } else {
        // The base names are checked below as well, since they come from the caller and reach the
        // disk path the same way.
        parts = base;
    }
    for (const QString& name : names) {
        const QString why = RefuseComponent(name);
        if (!why.isEmpty())
            return refuse(why);
    }
    for (const QString& name : std::as_const(parts)) {
        const QString why = RefuseComponent(name);
        if (!why.isEmpty())
            return refuse(why);
    }
    parts += names;

    // Walk down from the top folder, spelling each name as the disk does, and refuse any link on the way that leads
    // outside the workshop folder or nowhere: following it could read or write elsewhere.
    QString dir = m_root;
    bool onDisk = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString& part = parts[i];
        if (onDisk) {
            const QString found = FindEntry(dir, part);
            if (found.isEmpty()) {
                // Once a name is missing, nothing below it can be on disk, so the remaining names
                // are appended as typed without lookup.
                onDisk = false;
            } else {
                part = found;
                const QFileInfo info(dir + u'/' + part);
                if (info.isSymLink() && !info.exists())
                    return refuse(
                        QStringLiteral("%1 is a link that leads nowhere").arg(virtualPath(parts.mid(0, i + 1))));
                // holds follows every link in the entry's path, so a link to another place inside
                // the folder is kept.
                if (info.isSymLink() && !holds(info.filePath()))
                    return refuse(QStringLiteral("%1 is a link that leads outside the workshop folder")
                                      .arg(virtualPath(parts.mid(0, i + 1))));
                if (!info.isDir())
                    onDisk = false; // a file in the middle of a path: nothing below it can exist
            }
        }
        dir += u'/' + part;
    }

    // Belt and braces: whatever exists there must, followed through every link, still be inside.
    const QFileInfo info(dir);
    // A path that does not exist yet is not checked here; the walk above has already checked every
    // link on the part that does exist.
    if (info.exists() && !holds(dir))
        return refuse(QStringLiteral("the name leads outside the workshop folder"));
    result.ok = true;
    result.parts = parts;
    result.diskPath = dir;
    result.exists = info.exists();
    result.isDir = info.isDir();
    result.isFile = info.isFile();
    return result;
}

} // namespace sim
