#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>

struct HttpTimeouts {
    int connectMs = 7000;
    // No byte for this long ends the exchange.
    int readMs = 7000;
    // One exchange as a whole never lasts longer than this, so a server that trickles bytes cannot hold the
    // window frozen for ever.
    int totalMs = 60000;
};

// The one HTTP client; get() blocks the thread that calls it, which is never the window's (see RequestThread).
// Failures are thrown as FarolinError with the messages the program shows and their kind: "Connect timed out."
// (ConnectTimedOut), the reply's status line for an error status (HttpStatus), and as Network "Read timed out.", a
// socket error text for a refused or unreachable connection, "Could not load SSL library." when TLS is unavailable,
// "Could not set up the request ..." when the libcurl at hand refuses an option; a request given up through its stop
// flag throws Cancelled. It goes to the server directly whatever proxy the environment names, and speaks HTTP/1.1 on
// every scheme.
class HttpClient
{
public:
    static constexpr qint64 kMaxBodyBytes = qint64(64) * 1024 * 1024;

    explicit HttpClient(const HttpTimeouts& timeouts = HttpTimeouts());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setUserAgent(const QString& userAgent) { m_userAgent = userAgent; }
    const HttpTimeouts& timeouts() const { return m_timeouts; }

    // GET the URL and return the whole body. Backslashes before the "?" are sent as "/"; nothing is encoded. The
    // request ends with a Cancelled failure as soon as stop is set and wakeUp() called.
    QByteArray get(const QString& url, const std::atomic<bool>* stop = nullptr);
    // From any thread: makes the request under way look at its stop flag now rather than at its next poll.
    void wakeUp();

    bool isConnected() const { return m_connected; }
    void disconnect();

    // The request target with its backslashes before the query turned into slashes.
    static QString NormaliseUrl(const QString& url);

private:
    struct Transfer;
    static size_t onHeader(char* data, size_t size, size_t count, void* transfer);
    static size_t onBody(char* data, size_t size, size_t count, void* transfer);
    static int onProgress(void* transfer, long long, long long, long long, long long);
    static int onPrerequest(void* transfer, char*, char*, int, int);

    QString failureMessage(int curlCode, bool connected, bool readTimedOut, bool tooLarge, bool secure,
                           const char* errorText) const;

    // Runs the transfer of the easy handle until it ends, or until stop is set.
    int perform(const std::atomic<bool>* stop);

    void* m_curl = nullptr;
    // The easy handle runs inside a multi handle, whose wait another thread can wake at once; it also keeps the
    // connection. The lock keeps a wake-up off a handle that is being dropped.
    void* m_multi = nullptr;
    std::mutex m_multiLock;
    HttpTimeouts m_timeouts;
    QString m_userAgent;
    bool m_connected = false;
};
