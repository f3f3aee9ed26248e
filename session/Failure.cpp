#include "session/Failure.h"

#include "link/FarolinError.h"

#include <QCoreApplication>

namespace {

FarolinError::Kind ErrorKind(const std::exception& error)
{
    const auto* known = dynamic_cast<const FarolinError*>(&error);
    return known ? known->kind() : FarolinError::Kind::Other;
}

bool MeansServerNotFound(const std::exception& error)
{
    return ErrorKind(error) == FarolinError::Kind::ConnectTimedOut ||
           ErrorMessage(error).contains(QLatin1String("not implemented"), Qt::CaseSensitive);
}

} // namespace

Failure FailureOf(const std::exception& error)
{
    const auto* known = dynamic_cast<const FarolinError*>(&error);
    const QString message =
        MeansServerNotFound(error) ? QCoreApplication::translate("Failure", "Server Not Found") : ErrorMessage(error);
    if (!known)
        return {FailureKind::NotSent, 0, message};
    switch (known->kind()) {
    case FarolinError::Kind::Other:
    case FarolinError::Kind::Setup:
        return {FailureKind::NotSent, 0, message};
    case FarolinError::Kind::ConnectTimedOut:
        return {FailureKind::NotReached, 0, message};
    case FarolinError::Kind::Network:
        return {FailureKind::NotReached, 0, message};
    case FarolinError::Kind::HttpStatus:
        return {FailureKind::HttpError, known->httpStatus(), message};
    case FarolinError::Kind::TooLarge:
    case FarolinError::Kind::Undecodable:
        return {FailureKind::BadReply, 0, message};
    case FarolinError::Kind::Cancelled:
        return {FailureKind::Cancelled, 0, message};
    }
    return {FailureKind::NotSent, 0, message};
}

QString FailureReport(const std::exception& error)
{
    if (ErrorKind(error) == FarolinError::Kind::Cancelled)
        return ErrorMessage(error);
    return MeansServerNotFound(error) ? QCoreApplication::translate("Failure", "Server Not Found")
                                      : QCoreApplication::translate("Failure", "Error: %1").arg(ErrorMessage(error));
}
