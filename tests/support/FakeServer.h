#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>

// A scripted HTTP server for tests: listens on 127.0.0.1 at an ephemeral port, serves from its own thread, records
// every request line as received, and answers each request with the next scripted reply (or the default one).
class FakeServer
{
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        int stallMs = 0;          // wait this long before answering at all
        int trickleMs = 0;        // send the body one byte at a time with this pause after each byte
        int stallAfterBytes = -1; // with stallMs: send this many body bytes first, then stall
        QByteArray contentType = "text/plain";

        // A 200 reply with this body.
        static Reply Body(const QByteArray& body) { return Reply{200, body, {}, 0, 0, -1}; }
        // A reply with this status and body, at once.
        static Reply WithStatus(int status, const QByteArray& body = QByteArray())
        {
            return Reply{status, body, {}, 0, 0, -1};
        }
        // A 200 reply that waits before it answers, or sends afterBytes body bytes first and then waits.
        static Reply Stalled(const QByteArray& body, int stallMs, int afterBytes = -1)
        {
            return Reply{200, body, {}, stallMs, 0, afterBytes};
        }
        // Accepts the request and never answers it, until the server stops.
        static Reply Silent() { return Stalled(QByteArray(), std::numeric_limits<int>::max()); }
        // A 200 reply whose body comes one byte at a time with this pause after each byte.
        static Reply Trickled(const QByteArray& body, int pauseMs) { return Reply{200, body, {}, 0, pauseMs, -1}; }
        // The same reply with one more header.
        Reply withHeader(const QByteArray& name, const QByteArray& value) const
        {
            Reply reply = *this;
            reply.headers.append({name, value});
            return reply;
        }
    };

    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

    void enqueue(const Reply& reply);
    void enqueueBody(const QByteArray& body) { enqueue(Reply::Body(body)); }
    void setDefaultReply(const Reply& reply);
    // Answers every request from the given function instead of the script; it sees the request target.
    void setResponder(std::function<Reply(const QString& target)> responder);

    QStringList requestLines() const;
    QString lastRequestLine() const;
    int requestCount() const;
    // How many client connections the requests came over.
    int connectionCount() const;
    QString lastUserAgent() const;
    void clearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A QByteArray from text typed with "\n" line ends, sent with CR LF as the server does.
QByteArray CrLf(const char* text);
