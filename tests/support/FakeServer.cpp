#include "support/FakeServer.h"

#include <httplib.h>

#include <QSet>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct FakeServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::deque<Reply> script;
    Reply defaultReply;
    std::function<Reply(const QString&)> responder;
    QStringList requestLines;
    QSet<int> remotePorts;
    QString userAgent;

    // Sleeps, but wakes at once when the server is being stopped.
    bool pause(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return !stopping.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopped; });
    }

    Reply next(const httplib::Request& request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const QString target = QString::fromStdString(request.target);
        requestLines.append(QString::fromStdString(request.method) + u' ' + target);
        userAgent = QString::fromStdString(request.get_header_value("User-Agent"));
        remotePorts.insert(request.remote_port);
        if (responder)
            return responder(target);
        if (script.empty())
            return defaultReply;
        Reply reply = script.front();
        script.pop_front();
        return reply;
    }

    void serve(const httplib::Request& request, httplib::Response& response)
    {
        const Reply reply = next(request);
        for (const auto& [name, value] : reply.headers)
            response.set_header(name.toStdString(), value.toStdString());
        response.status = reply.status;
        if (reply.stallMs > 0 && reply.stallAfterBytes < 0 && !pause(reply.stallMs))
            return;
        const std::string body = reply.body.toStdString();
        if (reply.trickleMs <= 0 && reply.stallAfterBytes < 0) {
            response.set_content(body, reply.contentType.toStdString());
            return;
        }
        response.set_content_provider(
            body.size(), reply.contentType.toStdString(),
            [this, body, reply](size_t offset, size_t, httplib::DataSink& sink) {
                if (reply.stallAfterBytes >= 0 && offset == static_cast<size_t>(reply.stallAfterBytes) &&
                    !pause(reply.stallMs))
                    return false;
                const size_t count = reply.trickleMs > 0 ? 1
                                     : reply.stallAfterBytes >= 0 && offset < size_t(reply.stallAfterBytes)
                                         ? size_t(reply.stallAfterBytes) - offset
                                         : body.size() - offset;
                if (!sink.write(body.data() + offset, count))
                    return false;
                return reply.trickleMs <= 0 || pause(reply.trickleMs);
            });
    }
};

FakeServer::FakeServer() : m_impl(std::make_unique<Impl>())
{
    m_impl->server.set_keep_alive_max_count(1000);
    // Stopping waits for each open connection to go idle for this long, and a test's server often stops while the
    // window it served still holds its connection: five seconds a test, by default. A test's requests come well
    // within two seconds of each other, so the connection is still kept between them.
    m_impl->server.set_keep_alive_timeout(2);
    m_impl->server.set_tcp_nodelay(true);
    m_impl->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        m_impl->serve(request, response);
    });
    m_impl->port = m_impl->server.bind_to_any_port("127.0.0.1");
    m_impl->thread = std::thread([this] { m_impl->server.listen_after_bind(); });
    // Stopping a server whose accept loop has not begun yet would leave that loop running for ever.
    while (!m_impl->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeServer::~FakeServer()
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->stopped = true;
    }
    m_impl->stopping.notify_all();
    m_impl->server.stop();
    m_impl->thread.join();
}

int FakeServer::port() const
{
    return m_impl->port;
}

void FakeServer::enqueue(const Reply& reply)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->script.push_back(reply);
}

void FakeServer::setDefaultReply(const Reply& reply)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->defaultReply = reply;
}

void FakeServer::setResponder(std::function<Reply(const QString&)> responder)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->responder = std::move(responder);
}

QStringList FakeServer::requestLines() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requestLines;
}

QString FakeServer::lastRequestLine() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requestLines.isEmpty() ? QString() : m_impl->requestLines.last();
}

int FakeServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return static_cast<int>(m_impl->requestLines.size());
}

int FakeServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return static_cast<int>(m_impl->remotePorts.size());
}

QString FakeServer::lastUserAgent() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->userAgent;
}

void FakeServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->requestLines.clear();
    m_impl->remotePorts.clear();
}

QByteArray CrLf(const char* text)
{
    QByteArray bytes(text);
    return bytes.replace("\n", "\r\n");
}
