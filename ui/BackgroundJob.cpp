#include "ui/BackgroundJob.h"

void BackgroundJob::start(Work work)
{
    stop();
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([stop = m_stop, work = std::move(work)] { work(*stop); });
}

void BackgroundJob::stop()
{
    if (m_stop)
        m_stop->store(true);
    if (m_thread.joinable())
        m_thread.join();
}
