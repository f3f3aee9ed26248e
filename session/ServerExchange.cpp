/*
 * Runs one HTTP request at a time for the session through a shared HttpClient. fetch keeps its
 * request in an InFlight record on its own stack, with m_inFlight pointing to it while it waits. A
 * poll started by startPoll is owned through m_poll instead. A new fetch drops any such poll, and
 * cancels a poll that someone waits for. The waiting callback brackets every fetch.
 */
#include "session/ServerExchange.h"

#include "link/FarolinError.h"
#include "link/RequestThread.h"
#include "link/ServerNames.h"

#include <QCoreApplication>
#include <QScopeGuard>

// Lives on fetch's stack frame; abandoned marks a waited-for poll that gave way, so its
// cancellation is no error.
struct ServerExchange::InFlight {
    RequestThread& request;
    Waiter waiter;
    bool abandoned = false;
};

ServerExchange::ServerExchange(const HttpTimeouts& timeouts, std::function<void(bool)> waitingChanged)
    : m_waitingChanged(std::move(waitingChanged)), m_timeouts(timeouts),
      m_client(std::make_unique<HttpClient>(timeouts))
{
}

ServerExchange::~ServerExchange() = default;

std::optional<QByteArray> ServerExchange::fetch(const QString& url, Waiter waiter)
{
    // A command under way refuses the new request outright; a waited-for poll is cancelled and its
    // fetch returns nothing.
    if (m_inFlight && m_inFlight->waiter == Waiter::Command)
        throw FarolinError(
            QCoreApplication::translate("ServerExchange", "A request to the server is already under way"));
    if (m_inFlight) {
        m_inFlight->abandoned = true;
        m_inFlight->request.cancel();
    }
    // Destroying the unwatched poll means its ended callback never runs.
    m_poll.reset();
    m_client->setUserAgent(kUserAgent);
    RequestThread request(*m_client, url);
    InFlight inFlight{request, waiter};
    // The guard clears this pointer and reports the end whether the wait returns or throws.
    m_inFlight = &inFlight;
    m_waitingChanged(true);
    const auto ended = qScopeGuard([this] {
        m_inFlight = nullptr;
        m_waitingChanged(false);
    });
    try {
        return request.wait();
    } catch (const FarolinError& error) {
        // Only a cancellation caused by giving way is swallowed; one from cancel() still throws.
        if (inFlight.abandoned && error.kind() == FarolinError::Kind::Cancelled)
            return std::nullopt;
        throw;
    }
}

void ServerExchange::cancel()
{
    if (m_inFlight)
        m_inFlight->request.cancel();
}

void ServerExchange::startPoll(const QString& url, std::function<void(RequestThread&)> ended)
{
    m_client->setUserAgent(kUserAgent);
    m_poll = std::make_unique<RequestThread>(*m_client, url, [this, ended = std::move(ended)] {
        // Moved out first so that ended can start the next poll; the ended request lives until
        // ended returns.
        const std::unique_ptr<RequestThread> request = std::move(m_poll);
        ended(*request);
    });
}

void ServerExchange::stopPoll()
{
    m_poll.reset();
}

void ServerExchange::renewClient()
{
    // The poll goes before the client it uses.
    m_poll.reset();
    m_client.reset();
    m_client = std::make_unique<HttpClient>(m_timeouts);
}

void ServerExchange::disconnect()
{
    if (m_client->isConnected())
        m_client->disconnect();
}

bool ServerExchange::connected() const
{
    return m_client->isConnected();
}
