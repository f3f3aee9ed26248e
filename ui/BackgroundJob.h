#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// One piece of work at a time off the window's thread. Starting another asks the one running to stop and waits for
// it; so does the destructor, so work that posts its result to its owner (QMetaObject::invokeMethod on the owner,
// queued) never outlives it. The work looks at its stop flag now and then and returns early once it is set.
class BackgroundJob
{
public:
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    BackgroundJob() = default;
    ~BackgroundJob() { stop(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void start(Work work);
    // Asks the work to stop and waits for it.
    void stop();

private:
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_stop;
};
