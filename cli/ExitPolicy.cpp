#include "cli/ExitPolicy.h"

RunEnd EndForFailure(const Failure& failure)
{
    const QString& message = failure.message;
    switch (failure.kind) {
    case FailureKind::None:
        return {};
    case FailureKind::NoAddress:
        return {ExitStatus::Usage, message};
    case FailureKind::NotSent:
        return {ExitStatus::Refused, QStringLiteral("the request could not be made: ") + message};
    case FailureKind::NotReached:
        return {ExitStatus::Unreachable, QStringLiteral("cannot reach the server: ") + message};
    case FailureKind::HttpError:
        return {ExitStatus::Unreachable, QStringLiteral("the server answered with an error: ") + message};
    case FailureKind::BadReply:
        return {ExitStatus::Refused, QStringLiteral("the server's reply could not be used: ") + message};
    case FailureKind::CutShort:
        return {ExitStatus::Refused, message};
    case FailureKind::EmptyReply:
        return {ExitStatus::Refused, QStringLiteral("the server sent an empty reply")};
    case FailureKind::Refused:
        return {ExitStatus::Refused, QStringLiteral("the server refused: ") + message};
    case FailureKind::Cancelled:
        return {ExitStatus::Interrupted, message};
    }
    return {ExitStatus::Refused, message};
}

RunEnd EndForTransfer(TransferEnd end, const QString& status, int pollLimit)
{
    switch (end) {
    case TransferEnd::Done:
    case TransferEnd::Running:
        return {};
    case TransferEnd::Cancelled:
        return {ExitStatus::Refused, QStringLiteral("the transfer was cancelled: ") + status};
    case TransferEnd::Unfinished:
        return {ExitStatus::Refused,
                QStringLiteral("no end of the transfer was reported after %1 polls").arg(pollLimit)};
    }
    return {};
}
