#include "link/HttpClient.h"

#include "link/FarolinError.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

// The pre-request callback (7.80) tells a read time-out from a connect time-out, and the protocol string (7.85)
// keeps requests to http and https; an older libcurl has neither.
#if LIBCURL_VERSION_NUM < 0x075500
#error "libcurl 7.85 or later is required"
#endif

namespace {

using Clock = std::chrono::steady_clock;

void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Sets options one after the other and keeps libcurl's answer to the first one it refused; later ones are skipped.
// A libcurl older than the one built against answers an option it does not know with an error instead of ignoring it.
class OptionSetter
{
public:
    explicit OptionSetter(CURL* curl) : m_curl(curl) {}

    template <typename Value> void set(CURLoption option, Value value)
    {
        if (m_failure == CURLE_OK)
            m_failure = curl_easy_setopt(m_curl, option, value);
    }
    CURLcode failure() const { return m_failure; }

private:
    CURL* m_curl;
    CURLcode m_failure = CURLE_OK;
};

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
    const std::lock_guard<std::mutex> lock(m_multiLock);
    if (m_multi && m_curl)
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_curl));
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
    if (m_multi)
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_curl = nullptr;
    m_multi = nullptr;
    m_connected = false;
}

void HttpClient::wakeUp()
{
    const std::lock_guard<std::mutex> lock(m_multiLock);
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

int HttpClient::perform(const std::atomic<bool>* stop)
{
    auto* multi = static_cast<CURLM*>(m_multi);
    auto* curl = static_cast<CURL*>(m_curl);
    const auto stopped = [stop] { return stop && stop->load(); };
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    const auto removed = qScopeGuard([&] { curl_multi_remove_handle(multi, curl); });
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                return message->data.result;
        }
        if (stopped())
            return CURLE_ABORTED_BY_CALLBACK;
        // The time-outs are libcurl's own; the wait only bounds how long a time-out may go unnoticed.
        if (curl_multi_poll(multi, nullptr, 0, 100, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
        if (stopped())
            return CURLE_ABORTED_BY_CALLBACK;
    }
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
        return QCoreApplication::translate("HttpClient", "Read timed out.");
    if (code == CURLE_OPERATION_TIMEDOUT)
        return connected ? QCoreApplication::translate("HttpClient", "Read timed out.")
                         : QCoreApplication::translate("HttpClient", "Connect timed out.");
    if (tooLarge)
        return QCoreApplication::translate("HttpClient", "Reply larger than %1 bytes; the rest was not read.")
            .arg(kMaxBodyBytes);
    if (secure && IsTlsUnavailable(code))
        return QCoreApplication::translate("HttpClient", "Could not load SSL library.");
    if (code == CURLE_COULDNT_CONNECT) {
        long osError = 0;
        curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_OS_ERRNO, &osError);
        if (osError != 0)
            return QCoreApplication::translate("HttpClient", "Socket Error # %1\n%2.")
                .arg(osError)
                .arg(QString::fromLocal8Bit(std::strerror(static_cast<int>(osError))));
    }
    const QString detail = QString::fromUtf8(errorText).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
}

QByteArray HttpClient::get(const QString& url, const std::atomic<bool>* stop)
{
    if (!m_multi) {
        const std::lock_guard<std::mutex> lock(m_multiLock);
        m_multi = curl_multi_init();
    }
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl || !m_multi)
        throw FarolinError(QCoreApplication::translate("HttpClient", "Could not create the HTTP client"),
                           FarolinError::Kind::Setup);

    Transfer transfer;
    transfer.readMs = m_timeouts.readMs;
    transfer.lastActivity = Clock::now();
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray target = NormaliseUrl(url).toUtf8();
    const QByteArray agent = m_userAgent.toUtf8();

    // No proxy whatever http_proxy, https_proxy, ALL_PROXY or NO_PROXY say: the server is on the local network, and
    // a desktop's proxy would only answer with its own errors. HTTP/1.1 on every scheme, since an HTTP/2 status line
    // has no reason phrase and the failure texts are the status line.
    OptionSetter options(curl);
    options.set(CURLOPT_URL, target.constData());
    options.set(CURLOPT_PROTOCOLS_STR, "http,https");
    options.set(CURLOPT_PROXY, "");
    options.set(CURLOPT_NOPROXY, "*");
    options.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    options.set(CURLOPT_PATH_AS_IS, 1L);
    options.set(CURLOPT_HTTPGET, 1L);
    options.set(CURLOPT_NOSIGNAL, 1L);
    options.set(CURLOPT_USERAGENT, agent.isEmpty() ? nullptr : agent.constData());
    options.set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeouts.connectMs));
    options.set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeouts.totalMs));
    options.set(CURLOPT_ERRORBUFFER, errorText);
    options.set(CURLOPT_HEADERFUNCTION, &HttpClient::onHeader);
    options.set(CURLOPT_HEADERDATA, &transfer);
    options.set(CURLOPT_WRITEFUNCTION, &HttpClient::onBody);
    options.set(CURLOPT_WRITEDATA, &transfer);
    options.set(CURLOPT_PREREQFUNCTION, &HttpClient::onPrerequest);
    options.set(CURLOPT_PREREQDATA, &transfer);
    options.set(CURLOPT_XFERINFOFUNCTION, &HttpClient::onProgress);
    options.set(CURLOPT_XFERINFODATA, &transfer);
    options.set(CURLOPT_NOPROGRESS, 0L);
    // Run only when every option took: without the pre-request callback a read time-out would pass for a connect
    // time-out, and without the proxy options the request could go anywhere.
    const CURLcode code = options.failure() == CURLE_OK ? static_cast<CURLcode>(perform(stop)) : CURLE_OK;
    const bool cancelled = options.failure() == CURLE_OK && stop && stop->load();
    // Nothing of this call may outlive it inside the reused handle; a handle that does not let go is dropped.
    OptionSetter release(curl);
    release.set(CURLOPT_ERRORBUFFER, nullptr);
    release.set(CURLOPT_HEADERDATA, nullptr);
    release.set(CURLOPT_WRITEDATA, nullptr);
    release.set(CURLOPT_PREREQDATA, nullptr);
    release.set(CURLOPT_XFERINFODATA, nullptr);
    const auto dropStuckHandle = qScopeGuard([this, &release] {
        if (release.failure() != CURLE_OK)
            disconnect();
    });
    if (options.failure() != CURLE_OK) {
        disconnect();
        throw FarolinError(QCoreApplication::translate("HttpClient", "Could not set up the request (libcurl %1): %2")
                               .arg(QString::fromLatin1(curl_version_info(CURLVERSION_NOW)->version),
                                    QString::fromUtf8(curl_easy_strerror(options.failure()))),
                           FarolinError::Kind::Setup);
    }

    if (cancelled) {
        // A connection left half-way through a request is in no state to carry the next one.
        disconnect();
        throw FarolinError(QCoreApplication::translate("HttpClient", "Cancelled by the operator"),
                           FarolinError::Kind::Cancelled);
    }
    if (code != CURLE_OK) {
        const QString message = failureMessage(code, transfer.connected, transfer.readTimedOut, transfer.tooLarge,
                                               target.startsWith("https:"), errorText);
        const bool connectTimedOut = code == CURLE_OPERATION_TIMEDOUT && !transfer.connected && !transfer.readTimedOut;
        // A connection that failed half-way is in no state to carry the next request.
        disconnect();
        const FarolinError::Kind kind = transfer.tooLarge ? FarolinError::Kind::TooLarge
                                        : connectTimedOut ? FarolinError::Kind::ConnectTimedOut
                                                          : FarolinError::Kind::Network;
        throw FarolinError(message, kind);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_connected = !transfer.closeAfter;
    if (status >= 300 || status < 100)
        throw FarolinError(transfer.statusLine.isEmpty()
                               ? QCoreApplication::translate("HttpClient", "HTTP status %1").arg(status)
                               : QString::fromLatin1(transfer.statusLine),
                           FarolinError::Kind::HttpStatus, int(status));
    return transfer.body;
}
