#include "session/TransferWatch.h"

#include "link/ReplyDocument.h"
#include "session/Session.h"

bool StatusEndsTransfer(const QString& status)
{
    for (const char* word : {"Finished", "Ready", "Canceled", "Saved"}) {
        if (status.contains(QLatin1String(word), Qt::CaseSensitive))
            return true;
    }
    return false;
}

void Session::WatchTransfer()
{
    StopNotifyPolling();
    http_get(QStringLiteral("command=notify"));
    PollNotification();
    StartNotifyPolling();
}

void Session::StartNotifyPolling()
{
    m_state.NotifyPollCount = 0;
    m_notificationTimer.start();
}

void Session::StopNotifyPolling()
{
    m_notificationTimer.stop();
}

bool Session::PollNotification()
{
    m_state.NotifyPollCount += 1;
    if (m_state.NotifyPollCount > m_timings.notifyPollLimit) {
        enable_buttons();
        SetStatus(QStringLiteral("---"));
        return false;
    }
    const QString status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    const bool ended = StatusEndsTransfer(status);
    SetStatus(status);
    if (ended) {
        enable_buttons();
        return false;
    }
    return true;
}

void Session::NotificationTimerTimer()
{
    m_notificationTimer.stop();
    http_get(QStringLiteral("command=notify"));
    // Re-armed only after this tick's work, so the next poll comes a full interval after this one was handled.
    if (PollNotification())
        m_notificationTimer.start();
}
