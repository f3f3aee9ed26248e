#include "session/TransferWatch.h"

#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "link/ReplyDocument.h"
#include "link/RequestThread.h"
#include "link/ServerNames.h"
#include "session/Session.h"
#include "session/SessionView.h"

#include <QScopeGuard>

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

void Session::WatchTransfer()
{
    StopNotifyPolling();
    // A poll the operator gave up with Esc ends the command there; one given up for another command leaves the watch
    // to that command.
    if (exchange(kNotifyCommand, RequestKind::Poll) == Exchange::Abandoned ||
        m_lastFailure.kind == FailureKind::Cancelled)
        return;
    // This first poll only shows the status: it may still see the end of the last transfer, or the limit the last
    // watch reached, and the watch starts all the same.
    PollNotification();
    StartNotifyPolling();
}

void Session::StartNotifyPolling()
{
    m_state.NotifyPollCount = 0;
    m_transferEnd = TransferEnd::Running;
    m_watchRunning = true;
    m_notificationTimer.start();
}

void Session::StopNotifyPolling()
{
    m_notificationTimer.stop();
    // A poll of the timer's that is still under way would start the timer again when its reply came.
    m_backgroundPoll.reset();
    // Inside a poll step the step itself decides whether the watch goes on.
    if (m_pollSteps == 0)
        EndWatch(TransferEnd::Unfinished);
}

void Session::EndWatch(TransferEnd end)
{
    if (!m_watchRunning)
        return;
    m_watchRunning = false;
    m_transferEnd = end;
    m_view.transferEnded(end, m_lastStatus);
}

TransferEnd Session::PollNotification()
{
    m_state.NotifyPollCount += 1;
    if (m_state.NotifyPollCount > m_timings.notifyPollLimit) {
        enable_buttons();
        SetStatus(QStringLiteral("---"));
        return TransferEnd::Unfinished;
    }
    const QString status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    const TransferEnd end = TransferEndOf(status);
    SetStatus(status);
    if (end != TransferEnd::Running)
        enable_buttons();
    return end;
}

void Session::NotificationTimerTimer()
{
    // One request at a time: while a command's request or the last poll is still under way, or the last poll's step
    // still paints, the next tick polls.
    if (m_inFlight || m_backgroundPoll || m_pollSteps > 0)
        return;
    // Nobody waits for this poll: its reply is taken up from the event loop, so that a dialog opened meanwhile, with
    // a loop of its own, holds nothing up. The timer runs on and is started afresh when the reply has been handled.
    const std::optional<QString> url = RequestUrl(kNotifyCommand);
    if (!url) {
        FinishPollStep([] { return Exchange::Failed; });
        return;
    }
    m_httpClient->setUserAgent(kUserAgent);
    m_backgroundPoll = std::make_unique<RequestThread>(*m_httpClient, *url, [this] {
        const std::unique_ptr<RequestThread> request = std::move(m_backgroundPoll);
        FinishPollStep([this, &request] { return TakeReply(kNotifyCommand, request->result()); });
    });
}

void Session::FinishPollStep(const std::function<Exchange()>& reply)
{
    ++m_pollSteps;
    const auto stepDone = qScopeGuard([this] { --m_pollSteps; });
    try {
        reply();
    } catch (const std::exception& error) {
        TakeFailure(error);
    }
    const TransferEnd end = PollNotification();
    if (end == TransferEnd::Running)
        // The next poll comes a full interval after this one was handled.
        m_notificationTimer.start();
    else
        EndWatch(end);
}
