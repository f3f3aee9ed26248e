#pragma once

#include <QString>

#include <stdexcept>

// A failure with the message the program shows, and the kind that tells the program what happened.
class FarolinError : public std::runtime_error
{
public:
    enum class Kind {
        Other,
        ConnectTimedOut, // no connection within the connect time-out: the server was not found
        Network,         // refused, unreachable, a read time-out, a broken or oversized reply, no TLS
        HttpStatus,      // the server answered with an error status
        Undecodable,     // a reply that cannot be decoded
        Cancelled,       // the request was given up before it ended
    };

    explicit FarolinError(const QString& message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind)
    {
    }

    const QString& message() const { return m_message; }
    Kind kind() const { return m_kind; }

private:
    QString m_message;
    Kind m_kind;
};
