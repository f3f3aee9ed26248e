#include "session/TransferWatch.h"

#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "session/Session.h"
#include "session/SessionView.h"

#include <utility>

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

void Session::ReportTransferEnd(TransferEnd end)
{
    m_transferEnd = end;
    // The watch polls once more after a first poll that already saw the end; the end is reported once.
    if (!std::exchange(m_transferEndReported, true))
        m_view.transferEnded(end, m_lastStatus);
}

void Session::WatchTransfer()
{
    StopNotifyPolling();
    m_transferEndReported = false;
    m_transferEnd = TransferEnd::Running;
    // A poll the operator gave up with Esc ends the command there; one given up for another command leaves the watch
    // to that command.
    if (exchange(kNotifyCommand, RequestKind::Poll) == Exchange::Abandoned ||
        m_lastFailure.kind == FailureKind::Cancelled)
        return;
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
    // A poll of the timer's that is still waiting would start the timer again when its reply came.
    AbandonPoll(RequestKind::BackgroundPoll);
}

bool Session::PollNotification()
{
    m_state.NotifyPollCount += 1;
    if (m_state.NotifyPollCount > m_timings.notifyPollLimit) {
        enable_buttons();
        SetStatus(QStringLiteral("---"));
        ReportTransferEnd(TransferEnd::Unfinished);
        return false;
    }
    const QString status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    const TransferEnd end = TransferEndOf(status);
    SetStatus(status);
    if (end != TransferEnd::Running) {
        enable_buttons();
        ReportTransferEnd(end);
        return false;
    }
    return true;
}

void Session::NotificationTimerTimer()
{
    // A tick while another request waits (a folder tap's command, which leaves the watch running) polls at the next.
    if (m_inFlight)
        return;
    m_notificationTimer.stop();
    // Given up for an operator's command: that command decides what becomes of the watch.
    if (exchange(kNotifyCommand, RequestKind::BackgroundPoll) == Exchange::Abandoned)
        return;
    // Re-armed only after this tick's work, so the next poll comes a full interval after this one was handled.
    if (PollNotification())
        m_notificationTimer.start();
}
