#include "link/RequestThread.h"

#include "link/FarolinError.h"
#include "link/HttpClient.h"

#include <QEventLoop>
#include <QScopeGuard>

RequestThread::RequestThread(HttpClient& client, const QString& url) : m_client(client)
{
    m_thread = std::thread([this, url] {
        try {
            m_body = m_client.get(url, &m_stop);
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_ended = true;
        QMetaObject::invokeMethod(
            &m_receiver, [this] { finish(); }, Qt::QueuedConnection);
    });
}

RequestThread::~RequestThread()
{
    cancel();
}

void RequestThread::cancel()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    m_client.wakeUp();
    m_thread.join();
    finish();
}

void RequestThread::finish()
{
    if (m_loop)
        m_loop->quit();
}

QByteArray RequestThread::wait()
{
    if (!m_ended && m_thread.joinable()) {
        QEventLoop loop;
        m_loop = &loop;
        const auto forget = qScopeGuard([this] { m_loop = nullptr; });
        // The word may have come before the loop was there to hear it.
        if (!m_ended)
            loop.exec();
        // The application ends every event loop when it quits; a request still under way is given up then.
        if (!m_ended) {
            m_stop = true;
            m_client.wakeUp();
        }
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_stop)
        throw FarolinError(QStringLiteral("Cancelled by the operator"), FarolinError::Kind::Cancelled);
    if (m_failure)
        std::rethrow_exception(m_failure);
    return m_body;
}
