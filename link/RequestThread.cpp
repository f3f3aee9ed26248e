#include "link/RequestThread.h"

#include "link/FarolinError.h"
#include "link/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

RequestThread::RequestThread(HttpClient& client, const QString& url, std::function<void()> ended)
    : m_client(client), m_ended(std::move(ended))
{
    m_thread = std::thread([this, url] {
        try {
            m_body = m_client.get(url, &m_stop);
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_done = true;
        // Dropped unheard when the request is destroyed first: the receiver goes with it.
        QMetaObject::invokeMethod(
            &m_receiver, [this] { finish(); }, Qt::QueuedConnection);
    });
}

RequestThread::~RequestThread()
{
    // A request given up is not reported as ended.
    m_ended = nullptr;
    cancel();
}

void RequestThread::cancel()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    m_client.wakeUp();
    m_thread.join();
    if (m_loop)
        m_loop->quit();
}

void RequestThread::finish()
{
    if (m_loop)
        m_loop->quit();
    if (m_ended && !m_stop)
        std::exchange(m_ended, nullptr)();
}

QByteArray RequestThread::wait()
{
    if (!m_done && m_thread.joinable()) {
        QEventLoop loop;
        m_loop = &loop;
        const auto forget = qScopeGuard([this] { m_loop = nullptr; });
        // The word may have come before the loop was there to hear it.
        if (!m_done)
            loop.exec();
        // The application ends every event loop when it quits; a request still under way is given up then.
        if (!m_done) {
            m_stop = true;
            m_client.wakeUp();
        }
    }
    return result();
}

QByteArray RequestThread::result()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_stop)
        throw FarolinError(QCoreApplication::translate("HttpClient", "Cancelled by the operator"),
                           FarolinError::Kind::Cancelled);
    if (m_failure)
        std::rethrow_exception(m_failure);
    return m_body;
}
