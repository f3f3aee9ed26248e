#pragma once

#include "link/HttpClient.h"
#include "session/Failure.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class RequestThread;

// The line to the server: the HTTP client, the request under way and what went wrong in the last exchange. A request
// runs on a thread of its own while the thread that asked for it goes on handling its events, so a second request can
// be asked for meanwhile; one request at a time is kept here. A request someone waits for refuses a second one, unless
// it is a poll, which gives way to it since the watch polls again; a poll that nobody waits for is given up for any
// other request.
class ServerExchange
{
public:
    // Who waits for a request: a command, or the first poll of a transfer watch.
    enum class Waiter { Command, Poll };

    // waitingChanged is told when a request that someone waits for starts (true) and ends (false).
    ServerExchange(const HttpTimeouts& timeouts, std::function<void(bool)> waitingChanged);
    ~ServerExchange();
    ServerExchange(const ServerExchange&) = delete;
    ServerExchange& operator=(const ServerExchange&) = delete;

    // Runs one request while this thread's events go on and gives its body; nothing when it was a poll given up for
    // another request. Throws the request's failure, and a FarolinError when a command's request is already under way.
    std::optional<QByteArray> fetch(const QString& url, Waiter waiter);
    // Gives up the request waited for, if any: it fails as cancelled.
    void cancel();

    // Starts a poll that nobody waits for. ended is called from this thread's event loop once the poll has ended,
    // with the request to take its outcome from; a poll given up before (by another request or stopPoll) never ends.
    void startPoll(const QString& url, std::function<void(RequestThread&)> ended);
    void stopPoll();
    // A request under way: one waited for, or a poll.
    bool requestUnderWay() const { return m_inFlight || m_poll; }

    // A fresh client, for a server that no longer takes the old one.
    void renewClient();
    // Closes the connection the client keeps to the server; it is connected after an exchange until then.
    void disconnect();
    bool connected() const;

    // What went wrong in the last exchange that failed since the last successful one; None after a success.
    const Failure& lastFailure() const { return m_lastFailure; }
    void setFailure(Failure failure) { m_lastFailure = std::move(failure); }

private:
    struct InFlight;

    std::function<void(bool)> m_waitingChanged;
    HttpTimeouts m_timeouts;
    std::unique_ptr<HttpClient> m_client;
    // The poll under way; it goes before the client it uses.
    std::unique_ptr<RequestThread> m_poll;
    // The request waited for, on the stack of the call that waits.
    InFlight* m_inFlight = nullptr;
    Failure m_lastFailure;
};
