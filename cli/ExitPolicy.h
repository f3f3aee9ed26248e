#pragma once

#include "cli/ExitStatus.h"
#include "session/Failure.h"
#include "session/TransferWatch.h"

#include <QString>

// How a run ends: its exit status, and what standard error is told (nothing when it is done). The message is for
// people, in their language; englishMessage is the same in English, for --json, which scripts read.
struct RunEnd {
    ExitStatus status = ExitStatus::Done;
    QString message;
    QString englishMessage;
};

// The end of a run whose exchange failed, by the failure's kind alone: 3 only when the server was not reached or
// answered with an HTTP error, 1 when it answered with something it should not have, 130 for Ctrl+C.
RunEnd EndForFailure(const Failure& failure);

// The end of a followed transfer: done, cancelled, or given up after the watch's polls.
RunEnd EndForTransfer(TransferEnd end, const QString& status, int pollLimit);
