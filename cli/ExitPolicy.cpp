#include "cli/ExitPolicy.h"

#include <QCoreApplication>

namespace {

// A message the session already worded, passed on as it is.
RunEnd Passed(ExitStatus status, const QString& message)
{
    return {status, message, message};
}

// A message of this file, marked with QT_TRANSLATE_NOOP so that the English stays at hand for --json.
RunEnd Worded(ExitStatus status, const char* text)
{
    return {status, QCoreApplication::translate("ExitPolicy", text), QString::fromLatin1(text)};
}

// The same with one detail in place of its %1.
RunEnd Worded(ExitStatus status, const char* pattern, const QString& detail)
{
    return {status, QCoreApplication::translate("ExitPolicy", pattern).arg(detail),
            QString::fromLatin1(pattern).arg(detail)};
}

} // namespace

RunEnd EndForFailure(const Failure& failure)
{
    const QString& message = failure.message;
    switch (failure.kind) {
    case FailureKind::None:
        return {};
    case FailureKind::NoAddress:
        return Passed(ExitStatus::Usage, message);
    case FailureKind::NotSent:
        return Worded(ExitStatus::Refused, QT_TRANSLATE_NOOP("ExitPolicy", "the request could not be made: %1"),
                      message);
    case FailureKind::NotReached:
        return Worded(ExitStatus::Unreachable, QT_TRANSLATE_NOOP("ExitPolicy", "cannot reach the server: %1"), message);
    case FailureKind::HttpError:
        return Worded(ExitStatus::Unreachable, QT_TRANSLATE_NOOP("ExitPolicy", "the server answered with an error: %1"),
                      message);
    case FailureKind::BadReply:
        return Worded(ExitStatus::Refused, QT_TRANSLATE_NOOP("ExitPolicy", "the server's reply could not be used: %1"),
                      message);
    case FailureKind::CutShort:
        return Passed(ExitStatus::Refused, message);
    case FailureKind::EmptyReply:
        return Worded(ExitStatus::Refused, QT_TRANSLATE_NOOP("ExitPolicy", "the server sent an empty reply"));
    case FailureKind::Refused:
        return Worded(ExitStatus::Refused, QT_TRANSLATE_NOOP("ExitPolicy", "the server refused: %1"), message);
    case FailureKind::Cancelled:
        return Passed(ExitStatus::Interrupted, message);
    }
    return Passed(ExitStatus::Refused, message);
}

RunEnd EndForTransfer(TransferEnd end, const QString& status, int pollLimit)
{
    switch (end) {
    case TransferEnd::Done:
    case TransferEnd::Running:
        return {};
    case TransferEnd::Cancelled:
        //: %1 is the server's status as it reported the cancel.
        return Worded(ExitStatus::Refused, QT_TRANSLATE_NOOP("ExitPolicy", "the transfer was cancelled: %1"), status);
    case TransferEnd::Unfinished:
        //: %1 is how many times the server was asked for the transfer's progress.
        return Worded(ExitStatus::Refused,
                      QT_TRANSLATE_NOOP("ExitPolicy", "no end of the transfer was reported after %1 polls"),
                      QString::number(pollLimit));
    }
    return {};
}
