#pragma once

#include <QString>

#include <functional>

class QObject;

// The platform services the program relies on that a Linux desktop does not have in the same form.

// A system-wide named marker that tells that a copy of the program runs. It is created, held until the process
// ends and never examined, so a second copy starts as usual. Built on a POSIX named semaphore, which the system
// keeps by name across processes the way a named mutex is kept.
class RunningCopyMarker
{
public:
    explicit RunningCopyMarker(const QString& name);
    ~RunningCopyMarker();
    RunningCopyMarker(const RunningCopyMarker&) = delete;
    RunningCopyMarker& operator=(const RunningCopyMarker&) = delete;

    // Whether the system gave a handle; nothing in the program acts on it.
    bool isHeld() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
};

// The life-cycle events of a mobile platform's application object, in the platform's order.
enum class TApplicationEvent {
    FinishedLaunching,
    BecameActive,
    WillBecomeInactive,
    EnteredBackground,
    WillBecomeForeground,
    WillTerminate,
    LowMemory,
    TimeChange,
    OpenURL,
};

using ApplicationEventHandler = std::function<bool(TApplicationEvent event, QObject* context)>;

// The platform's application life-cycle event service.
class ApplicationEventService
{
public:
    virtual ~ApplicationEventService() = default;
    virtual void SetApplicationEventHandler(const ApplicationEventHandler& handler) = 0;
};

// The service where the platform offers one; a desktop offers none and gets nothing.
ApplicationEventService* QueryApplicationEventService();
