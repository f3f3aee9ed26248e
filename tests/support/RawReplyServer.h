#pragma once

#include <QByteArray>

#include <atomic>
#include <thread>

// A loopback server that answers every request with the same bytes, written as given, and closes the connection:
// for a status line that a well-behaved HTTP server would never send, such as a reason phrase in other letter case.
class RawReplyServer
{
public:
    explicit RawReplyServer(const QByteArray& response);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    int port() const { return m_port; }
    int requestCount() const { return m_requests; }

private:
    void serve();

    QByteArray m_response;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};
