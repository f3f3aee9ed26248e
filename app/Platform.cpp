#include "app/Platform.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The last copy to leave may take the file away between another copy's open and its lock; that copy then holds a
// lock on a file nobody else can find and opens the name afresh. Two rounds settle it; the bound only guards a loop.
constexpr int kOpenRounds = 8;

bool SameFile(int file, const QByteArray& path)
{
    struct stat opened = {};
    struct stat named = {};
    return fstat(file, &opened) == 0 && lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

QString RunningCopyMarker::RuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

RunningCopyMarker::RunningCopyMarker(const QString& name, const QString& folder)
{
    if (folder.isEmpty())
        return;
    m_fileName = folder + u'/' + name;
    const QByteArray path = QFile::encodeName(m_fileName);
    for (int round = 0; round < kOpenRounds; ++round) {
        const int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0)
            return;
        // Waits only while a leaving copy holds the lock exclusively to take the file away.
        if (flock(file, LOCK_SH) == 0 && SameFile(file, path)) {
            m_file = file;
            return;
        }
        close(file);
    }
}

RunningCopyMarker::~RunningCopyMarker()
{
    if (m_file < 0)
        return;
    // Only the last holder gets the lock exclusively; it removes the file while no other copy can take it.
    if (flock(m_file, LOCK_EX | LOCK_NB) == 0)
        unlink(QFile::encodeName(m_fileName).constData());
    close(m_file);
}

ApplicationEventService* QueryApplicationEventService()
{
    return nullptr;
}
