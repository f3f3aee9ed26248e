#include "app/Platform.h"

#include <fcntl.h>
#include <semaphore.h>

RunningCopyMarker::RunningCopyMarker(const QString& name)
{
    // POSIX names start with a slash; the initial value plays no part, as nobody waits on the marker.
    const QByteArray posixName = '/' + name.toUtf8();
    sem_t* handle = sem_open(posixName.constData(), O_CREAT, 0600, 1);
    if (handle != SEM_FAILED)
        m_handle = handle;
}

RunningCopyMarker::~RunningCopyMarker()
{
    // Closing leaves the name in place for any other copy; it is not unlinked, since no copy ever looks for it.
    if (m_handle)
        sem_close(static_cast<sem_t*>(m_handle));
}

ApplicationEventService* QueryApplicationEventService()
{
    return nullptr;
}
