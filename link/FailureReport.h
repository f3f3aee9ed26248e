#pragma once

#include <QString>

#include <exception>

// The message of any error that reached a handler.
QString ErrorMessage(const std::exception& error);

// A connect time-out, or a client failure that says "not implemented", means the server was not found.
bool MeansServerNotFound(const QString& message);

// What the labels show for a failed exchange: "Server Not Found", or "Error: " and the message.
QString ExchangeFailureReport(const QString& message);

// The command runner's report, which also names an undecodable reply as "Bad File Format".
QString RunnerFailureReport(const QString& message);
