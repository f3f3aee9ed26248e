#include "link/FailureReport.h"

#include "link/FarolinError.h"

QString ErrorMessage(const std::exception& error)
{
    if (const auto* known = dynamic_cast<const FarolinError*>(&error))
        return known->message();
    return QString::fromLocal8Bit(error.what());
}

bool MeansServerNotFound(const QString& message)
{
    return message.contains(QStringLiteral("Connect timed out")) || message.contains(QStringLiteral("not implemented"));
}

QString ExchangeFailureReport(const QString& message)
{
    return MeansServerNotFound(message) ? QStringLiteral("Server Not Found") : QStringLiteral("Error: ") + message;
}

QString RunnerFailureReport(const QString& message)
{
    if (!MeansServerNotFound(message) && message.contains(QStringLiteral("No mapping")))
        return QStringLiteral("Bad File Format");
    return ExchangeFailureReport(message);
}
