#include "session/TransferWatch.h"

TransferEnd TransferEndOf(const QString& status)
{
    if (status.contains(QLatin1String("Canceled"), Qt::CaseSensitive))
        return TransferEnd::Cancelled;
    for (const char* word : {"Finished", "Ready", "Saved"}) {
        if (status.contains(QLatin1String(word), Qt::CaseSensitive))
            return TransferEnd::Done;
    }
    return TransferEnd::Running;
}

TransferWatch::TransferWatch(int intervalMs, int pollLimit, std::function<void()> tick,
                             std::function<void(TransferEnd)> ended)
    : m_pollLimit(pollLimit), m_ended(std::move(ended))
{
    m_timer.setObjectName(QStringLiteral("NotificationTimer"));
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
}

void TransferWatch::start()
{
    m_polls = 0;
    m_end = TransferEnd::Running;
    m_running = true;
    m_timer.start();
}

void TransferWatch::endUnlessInStep()
{
    if (m_steps == 0)
        finish(TransferEnd::Unfinished);
}

bool TransferWatch::countPoll()
{
    m_polls += 1;
    return m_polls <= m_pollLimit;
}

void TransferWatch::stepDone(TransferEnd end)
{
    if (end == TransferEnd::Running)
        m_timer.start();
    else
        finish(end);
}

void TransferWatch::finish(TransferEnd end)
{
    if (!m_running)
        return;
    m_running = false;
    m_end = end;
    m_ended(end);
}
