#pragma once

#include <QString>

class TMainForm;

// True when a status text reports the end of a transfer; the words match with their exact letter case.
bool StatusEndsTransfer(const QString& status);

void StartNotifyPolling(TMainForm& form);
void StopNotifyPolling(TMainForm& form);
// One poll step on the reply the document holds; true while the watch goes on.
bool PollNotification(TMainForm& form);
