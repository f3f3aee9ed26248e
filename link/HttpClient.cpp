#include "link/HttpClient.h"

#include "link/FarolinError.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTlsUnavailable(CURLcode code)
{
    return code == CURLE_SSL_ENGINE_INITFAILED || code == CURLE_SSL_ENGINE_NOTFOUND || code == CURLE_NOT_BUILT_IN ||
           code == CURLE_UNSUPPORTED_PROTOCOL;
}

} // namespace

struct HttpClient::Transfer {
    QByteArray body;
    QByteArray statusLine;
    Clock::time_point lastActivity;
    int readMs = 0;
    bool connected = false;
    bool readTimedOut = false;
    bool tooLarge = false;
    bool closeAfter = false;
};

HttpClient::HttpClient(const HttpTimeouts& timeouts) : m_timeouts(timeouts)
{
    InitialiseCurlOnce();
}

HttpClient::~HttpClient()
{
    disconnect();
}

void HttpClient::disconnect()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
    m_curl = nullptr;
    m_connected = false;
}

QString HttpClient::NormaliseUrl(const QString& url)
{
    QString normalised = url;
    const qsizetype query = normalised.indexOf(u'?');
    const qsizetype end = query < 0 ? normalised.size() : query;
    for (qsizetype i = 0; i < end; ++i) {
        if (normalised.at(i) == u'\\')
            normalised[i] = u'/';
    }
    return normalised;
}

size_t HttpClient::onHeader(char* data, size_t size, size_t count, void* userdata)
{
    auto* transfer = static_cast<Transfer*>(userdata);
    const size_t bytes = size * count;
    transfer->lastActivity = Clock::now();
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(bytes)).trimmed();
    if (line.startsWith("HTTP/")) {
        transfer->statusLine = line;
        transfer->closeAfter = false;
    } else if (line.toLower().startsWith("connection:") && line.toLower().contains("close")) {
        transfer->closeAfter = true;
    }
    return bytes;
}

size_t HttpClient::onBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* transfer = static_cast<Transfer*>(userdata);
    const size_t bytes = size * count;
    transfer->lastActivity = Clock::now();
    if (transfer->body.size() + static_cast<qint64>(bytes) > kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

int HttpClient::onPrerequest(void* userdata, char*, char*, int, int)
{
    auto* transfer = static_cast<Transfer*>(userdata);
    transfer->connected = true;
    transfer->lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

int HttpClient::onProgress(void* userdata, long long, long long, long long, long long)
{
    auto* transfer = static_cast<Transfer*>(userdata);
    if (!transfer->connected)
        return 0;
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - transfer->lastActivity);
    if (idle.count() >= transfer->readMs) {
        transfer->readTimedOut = true;
        return 1;
    }
    return 0;
}

QString HttpClient::failureMessage(int curlCode, bool connected, bool readTimedOut, bool tooLarge, bool secure,
                                   const char* errorText) const
{
    const auto code = static_cast<CURLcode>(curlCode);
    if (readTimedOut)
        return QStringLiteral("Read timed out.");
    if (code == CURLE_OPERATION_TIMEDOUT)
        return connected ? QStringLiteral("Read timed out.") : QStringLiteral("Connect timed out.");
    if (tooLarge)
        return QStringLiteral("Reply larger than %1 bytes; the rest was not read.").arg(kMaxBodyBytes);
    if (secure && IsTlsUnavailable(code))
        return QStringLiteral("Could not load SSL library.");
    if (code == CURLE_COULDNT_CONNECT) {
        long osError = 0;
        curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_OS_ERRNO, &osError);
        if (osError != 0)
            return QStringLiteral("Socket Error # %1\n%2.")
                .arg(osError)
                .arg(QString::fromLocal8Bit(std::strerror(static_cast<int>(osError))));
    }
    const QString detail = QString::fromUtf8(errorText).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
}

QByteArray HttpClient::get(const QString& url)
{
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl)
        throw FarolinError(QStringLiteral("Could not create the HTTP client"), FarolinError::Kind::Network);

    Transfer transfer;
    transfer.readMs = m_timeouts.readMs;
    transfer.lastActivity = Clock::now();
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray target = NormaliseUrl(url).toUtf8();
    const QByteArray agent = m_userAgent.toUtf8();

    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.isEmpty() ? nullptr : agent.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeouts.connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeouts.totalMs));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &HttpClient::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpClient::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &HttpClient::onPrerequest);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpClient::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    // Nothing of this call may outlive it inside the reused handle.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);

    if (code != CURLE_OK) {
        const QString message = failureMessage(code, transfer.connected, transfer.readTimedOut, transfer.tooLarge,
                                               target.startsWith("https:"), errorText);
        const bool connectTimedOut =
            code == CURLE_OPERATION_TIMEDOUT && !transfer.connected && !transfer.readTimedOut;
        // A connection that failed half-way is in no state to carry the next request.
        disconnect();
        throw FarolinError(message, connectTimedOut ? FarolinError::Kind::ConnectTimedOut : FarolinError::Kind::Network);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_connected = !transfer.closeAfter;
    if (status >= 300 || status < 100)
        throw FarolinError(transfer.statusLine.isEmpty() ? QStringLiteral("HTTP status %1").arg(status)
                                                         : QString::fromLatin1(transfer.statusLine),
                           FarolinError::Kind::HttpStatus);
    return transfer.body;
}
