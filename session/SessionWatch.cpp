// The session's steps around a transfer watch: the first poll, the polls of the timer's ticks, and what each shows.
#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "link/ReplyDocument.h"
#include "link/RequestThread.h"
#include "link/ServerNames.h"
#include "session/CommandTable.h"
#include "session/Session.h"

void Session::WatchTransfer()
{
    StopNotifyPolling();
    // A poll the operator gave up with Esc ends the command there; one given up for another command leaves the watch
    // to that command.
    if (exchange(kPollRequest, RequestKind::Poll) == Exchange::Abandoned ||
        m_exchange.lastFailure().kind == FailureKind::Cancelled)
        return;
    // This first poll only shows the status: it may still see the end of the last transfer, or the limit the last
    // watch reached, and the watch starts all the same.
    PollNotification();
    m_watch.start();
}

void Session::StopNotifyPolling()
{
    m_watch.stopTimer();
    // A poll of the timer's that is still under way would start the timer again when its reply came.
    m_exchange.stopPoll();
    // Inside a poll step the step itself decides whether the watch goes on.
    m_watch.endUnlessInStep();
}

TransferEnd Session::PollNotification()
{
    if (!m_watch.countPoll()) {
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
    // One request at a time: a tick that comes while a command's request or the last poll is still under way is passed
    // over. The last poll is under way until its reply has been handled: showing it paints, and a tick that came
    // meanwhile would send a poll that the reply's end of the watch then drops, after the server had counted it.
    if (m_exchange.requestUnderWay() || m_watch.inStep())
        return;
    // Nobody waits for this poll: its reply is taken up from the event loop, so that a dialog opened meanwhile, with
    // a loop of its own, holds nothing up. The timer runs on and is started afresh when the reply has been handled.
    const std::optional<QString> url = RequestUrl(kPollRequest);
    if (!url) {
        FinishPollStep([] { return Exchange::Failed; });
        return;
    }
    m_exchange.startPoll(*url, [this](RequestThread& request) {
        FinishPollStep([this, &request] { return TakeReply(kPollRequest.reply, request.result()); });
    });
}

void Session::FinishPollStep(const std::function<Exchange()>& reply)
{
    const TransferWatch::Step step(m_watch);
    try {
        reply();
    } catch (const std::exception& error) {
        TakeFailure(error);
    }
    m_watch.stepDone(PollNotification());
}
