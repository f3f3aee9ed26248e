#pragma once

#include <QString>

#include <exception>

// The message of any error that reached a handler.
QString ErrorMessage(const std::exception& error);

// What the labels show for a failed exchange: "Server Not Found", the cancel's own message, or "Error: " and the
// message.
QString ExchangeFailureReport(const std::exception& error);

// The command runner's report, which also names an undecodable reply as "Bad File Format".
QString RunnerFailureReport(const std::exception& error);
