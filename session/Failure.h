#pragma once

#include <QString>

#include <exception>

// What an exchange that went wrong was, from the socket to the reply's contents, so that a caller tells a refusal
// from an unreachable server without reading any text.
enum class FailureKind {
    None,
    NoAddress,  // no server address to send to
    NotSent,    // the request was not made: another one under way, or it could not be set up here
    NotReached, // no connection, a time-out, a connection broken off, no TLS
    HttpError,  // the server answered with an error status
    BadReply,   // the server answered with something that is not its kind of reply
    CutShort,   // the reply ends before the entries its own counts promise
    EmptyReply, // a reply without a byte
    Refused,    // the server answered in its own form and refused
    Cancelled,  // the operator gave the request up
};

struct Failure {
    FailureKind kind = FailureKind::None;
    // The server's status code for an HttpError, else 0.
    int httpStatus = 0;
    // What happened, in words: the error's own message, or the server's status text for a refusal.
    QString message;

    bool ok() const { return kind == FailureKind::None; }
};

// The failure an exchange's error stands for. A connect time-out, or a message that says "not implemented" (in exactly
// that letter case, as a server that does not know the request words it), means there is no Brevant at the address:
// "Server Not Found".
Failure FailureOf(const std::exception& error);

// What the status and path labels show for a failed exchange: the cancel's own message, "Server Not Found", or
// "Error: " and the message.
QString FailureReport(const std::exception& error);
