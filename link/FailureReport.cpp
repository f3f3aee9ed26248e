#include "link/FailureReport.h"

#include "link/FarolinError.h"

namespace {

FarolinError::Kind KindOf(const std::exception& error)
{
    const auto* known = dynamic_cast<const FarolinError*>(&error);
    return known ? known->kind() : FarolinError::Kind::Other;
}

} // namespace

bool MeansServerNotFound(const std::exception& error)
{
    return KindOf(error) == FarolinError::Kind::ConnectTimedOut ||
           ErrorMessage(error).contains(QLatin1String("not implemented"), Qt::CaseSensitive);
}

QString ErrorMessage(const std::exception& error)
{
    if (const auto* known = dynamic_cast<const FarolinError*>(&error))
        return known->message();
    return QString::fromLocal8Bit(error.what());
}

QString ExchangeFailureReport(const std::exception& error)
{
    if (KindOf(error) == FarolinError::Kind::Cancelled)
        return ErrorMessage(error);
    return MeansServerNotFound(error) ? QStringLiteral("Server Not Found")
                                      : QStringLiteral("Error: ") + ErrorMessage(error);
}

QString RunnerFailureReport(const std::exception& error)
{
    if (KindOf(error) == FarolinError::Kind::Undecodable)
        return QStringLiteral("Bad File Format");
    return ExchangeFailureReport(error);
}
