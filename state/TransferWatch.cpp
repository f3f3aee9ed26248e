#include "state/TransferWatch.h"

#include "link/ReplyDocument.h"
#include "ui/MainForm.h"

#include <QTimer>

bool StatusEndsTransfer(const QString& status)
{
    for (const char* word : {"Finished", "Ready", "Canceled", "Saved"}) {
        if (status.contains(QLatin1String(word), Qt::CaseSensitive))
            return true;
    }
    return false;
}

void StartNotifyPolling(TMainForm& form)
{
    form.state().NotifyPollCount = 0;
    form.NotificationTimer->start();
}

void StopNotifyPolling(TMainForm& form)
{
    form.NotificationTimer->stop();
}

bool PollNotification(TMainForm& form)
{
    WorkingState& state = form.state();
    state.NotifyPollCount += 1;
    if (state.NotifyPollCount > form.timings().notifyPollLimit) {
        form.enable_buttons();
        form.SetStatus(QStringLiteral("---"));
        return false;
    }
    const QString status = ReadServerStatus(state.ReplyDocument, state.ServerMode);
    const bool ended = StatusEndsTransfer(status);
    form.SetStatus(status);
    if (ended) {
        form.enable_buttons();
        return false;
    }
    return true;
}

void TMainForm::NotificationTimerTimer()
{
    NotificationTimer->stop();
    http_get(QStringLiteral("command=notify"));
    // Re-armed only after this tick's work, so the next poll comes a full interval after this one was handled.
    if (PollNotification(*this))
        NotificationTimer->start();
}
