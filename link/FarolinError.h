#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// A failure with the message the program shows, and the kind that tells the program what happened.
class FarolinError : public std::runtime_error
{
public:
    enum class Kind {
        Other,           // nothing was sent: another request under way, say
        Setup,           // the request could not be set up here; nothing reached the server
        ConnectTimedOut, // no connection within the connect time-out: the server was not found
        Network,         // refused, unreachable, a read time-out, a broken connection, no TLS
        HttpStatus,      // the server answered with an error status
        TooLarge,        // the server answered with more than the client takes
        Undecodable,     // a reply that cannot be decoded
        Cancelled,       // the request was given up before it ended
    };

    explicit FarolinError(const QString& message, Kind kind = Kind::Other, int httpStatus = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind), m_httpStatus(httpStatus)
    {
    }

    const QString& message() const { return m_message; }
    Kind kind() const { return m_kind; }
    // The server's status code for an HttpStatus failure, else 0.
    int httpStatus() const { return m_httpStatus; }

private:
    QString m_message;
    Kind m_kind;
    int m_httpStatus;
};

// The message of any error that reached a handler: a FarolinError's own, or what any other error says of itself.
inline QString ErrorMessage(const std::exception& error)
{
    if (const auto* known = dynamic_cast<const FarolinError*>(&error))
        return known->message();
    return QString::fromLocal8Bit(error.what());
}
