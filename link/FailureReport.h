#pragma once

#include <QString>

#include <exception>

// The message of any error that reached a handler.
QString ErrorMessage(const std::exception& error);

// A connect time-out, or a failure whose message says "not implemented" (in exactly that letter case, as a server that
// does not know the request words it): either way there is no Brevant at the address.
bool MeansServerNotFound(const std::exception& error);

// What the labels show for a failed exchange: "Server Not Found", the cancel's own message, or "Error: " and the
// message.
QString ExchangeFailureReport(const std::exception& error);

// The command runner's report, which also names an undecodable reply as "Bad File Format".
QString RunnerFailureReport(const std::exception& error);
