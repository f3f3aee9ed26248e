#pragma once

#include <QString>

#include <functional>

class QObject;

// The platform services the program relies on that a Linux desktop does not have in the same form.

// A named marker that tells that a copy of the program runs: a shared lock on the file of that name in the user's
// runtime folder, held from start-up until the process ends. The system lets go of the lock when the process ends,
// also when it crashes, and each user has a folder of their own, so no copy ever stands in the way of another one.
// Every copy holds it at once and nothing in the program examines it; a tool that needs to know whether a copy runs
// asks for the lock exclusively. The last copy to end cleanly takes the file away.
class RunningCopyMarker
{
public:
    explicit RunningCopyMarker(const QString& name, const QString& folder = RuntimeFolder());
    ~RunningCopyMarker();
    RunningCopyMarker(const RunningCopyMarker&) = delete;
    RunningCopyMarker& operator=(const RunningCopyMarker&) = delete;

    // Whether this copy holds the marker; nothing in the program acts on it.
    bool isHeld() const { return m_file >= 0; }
    const QString& fileName() const { return m_fileName; }

    // The user's runtime folder, where the program's marker lies; empty when the system names none.
    static QString RuntimeFolder();

private:
    QString m_fileName;
    int m_file = -1;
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
