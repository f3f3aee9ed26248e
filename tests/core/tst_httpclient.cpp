#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "support/FakeServer.h"
#include "support/SilentListener.h"
#include "support/TlsPeer.h"

#include <QtTest>

#include <map>
#include <optional>

namespace {

QString FailureOf(HttpClient& client, const QString& url)
{
    try {
        client.get(url);
    } catch (const FarolinError& error) {
        return error.message();
    }
    return QStringLiteral("(no failure)");
}

QByteArray BodyOrFailure(HttpClient& client, const QString& url)
{
    try {
        return client.get(url);
    } catch (const FarolinError& error) {
        return "failure: " + error.message().toUtf8();
    }
}

HttpTimeouts Short()
{
    HttpTimeouts timeouts;
    timeouts.connectMs = 400;
    timeouts.readMs = 400;
    timeouts.totalMs = 5000;
    return timeouts;
}

// A loopback port where nothing listens.
int DeadPort()
{
    const FakeServer gone;
    return gone.port();
}

// Sets environment variables for its lifetime and puts back what was there before.
class EnvironmentOverride
{
public:
    void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (m_saved.find(name) == m_saved.end())
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentOverride()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace

class TestHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void sendsPathAndQueryUnchanged();
    void backslashesBeforeQueryOnly_data();
    void backslashesBeforeQueryOnly();
    void reusesClientAcrossRequests();
    void errorStatusGivesStatusLine_data();
    void errorStatusGivesStatusLine();
    void refusedConnection();
    void connectTimeout();
    void readTimeout();
    void proxyVariablesAreIgnored_data();
    void proxyVariablesAreIgnored();
    void httpsAsksForHttp11Only();
};

void TestHttpClient::sendsPathAndQueryUnchanged()
{
    FakeServer server;
    server.enqueueBody("[Brevant]\r\nStatus=Ready\r\n");
    HttpClient client;
    client.setUserAgent(QStringLiteral("Agent/1.0"));
    const QByteArray body =
        client.get(QStringLiteral("http://127.0.0.1:%1/?command=send&mask=*.NC&filename=C%3A%5CX").arg(server.port()));
    QCOMPARE(body, QByteArray("[Brevant]\r\nStatus=Ready\r\n"));
    QCOMPARE(server.lastRequestLine(), QStringLiteral("GET /?command=send&mask=*.NC&filename=C%3A%5CX"));
    QCOMPARE(server.lastUserAgent(), QStringLiteral("Agent/1.0"));
}

void TestHttpClient::backslashesBeforeQueryOnly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("path") << "http://h:80\\?command=status"
                          << "http://h:80/?command=status";
    QTest::newRow("query keeps") << "http://h:80/?a=\\b"
                                 << "http://h:80/?a=\\b";
    QTest::newRow("no query") << "http://h\\x\\"
                              << "http://h/x/";
}

void TestHttpClient::backslashesBeforeQueryOnly()
{
    QFETCH(QString, url);
    QFETCH(QString, normalised);
    QCOMPARE(HttpClient::NormaliseUrl(url), normalised);
}

void TestHttpClient::reusesClientAcrossRequests()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body("ok"));
    HttpClient client;
    const QString url = QStringLiteral("http://127.0.0.1:%1\\?command=status").arg(server.port());
    QCOMPARE(client.get(url), QByteArray("ok"));
    QVERIFY(client.isConnected());
    QCOMPARE(client.get(url), QByteArray("ok"));
    client.disconnect();
    QVERIFY(!client.isConnected());
    QCOMPARE(client.get(url), QByteArray("ok"));
    QCOMPARE(server.requestLines(), QStringList(3, QStringLiteral("GET /?command=status")));
}

void TestHttpClient::errorStatusGivesStatusLine_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("400") << 400 << "HTTP/1.1 400 Bad Request";
    QTest::newRow("404") << 404 << "HTTP/1.1 404 Not Found";
    QTest::newRow("500") << 500 << "HTTP/1.1 500 Internal Server Error";
    QTest::newRow("redirect not followed") << 302 << "HTTP/1.1 302 Found";
}

void TestHttpClient::errorStatusGivesStatusLine()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    FakeServer server;
    server.enqueue(
        FakeServer::Reply::WithStatus(status, "body").withHeader("Location", "http://127.0.0.1:1/elsewhere"));
    HttpClient client;
    QCOMPARE(FailureOf(client, QStringLiteral("http://127.0.0.1:%1/?command=x").arg(server.port())), message);
    QCOMPARE(server.requestCount(), 1);
}

void TestHttpClient::refusedConnection()
{
    int port = 0;
    {
        FakeServer gone;
        port = gone.port();
    }
    HttpClient client(Short());
    const QString message = FailureOf(client, QStringLiteral("http://127.0.0.1:%1/?command=status").arg(port));
    QVERIFY2(message.startsWith(QStringLiteral("Socket Error # ")) && message.contains(QStringLiteral("refused")),
             qPrintable(message));
}

void TestHttpClient::connectTimeout()
{
    SilentListener listener;
    HttpClient client(Short());
    const QString message = FailureOf(client, QStringLiteral("http://127.0.0.1:%1/").arg(listener.port()));
    QCOMPARE(message, QStringLiteral("Connect timed out."));
}

void TestHttpClient::readTimeout()
{
    FakeServer server;
    server.enqueue(FakeServer::Reply::Stalled("late", 5000));
    HttpClient client(Short());
    QCOMPARE(FailureOf(client, QStringLiteral("http://127.0.0.1:%1/").arg(server.port())),
             QStringLiteral("Read timed out."));
}

void TestHttpClient::proxyVariablesAreIgnored_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<bool>("secure");
    QTest::newRow("http_proxy") << QByteArray("http_proxy") << false;
    QTest::newRow("ALL_PROXY") << QByteArray("ALL_PROXY") << false;
    QTest::newRow("all_proxy") << QByteArray("all_proxy") << false;
    QTest::newRow("https_proxy") << QByteArray("https_proxy") << true;
    QTest::newRow("HTTPS_PROXY") << QByteArray("HTTPS_PROXY") << true;
    QTest::newRow("ALL_PROXY, https") << QByteArray("ALL_PROXY") << true;
}

void TestHttpClient::proxyVariablesAreIgnored()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, secure);
    EnvironmentOverride environment;
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy", "NO_PROXY", "no_proxy"})
        environment.set(name, std::nullopt);
    environment.set(variable.constData(), "http://127.0.0.1:" + QByteArray::number(DeadPort()));

    HttpClient client(Short());
    if (secure) {
        // The peer's certificate is its own, so the request fails after the handshake; the hello shows it came.
        const TlsPeer peer;
        const QString message =
            FailureOf(client, QStringLiteral("https://127.0.0.1:%1/?command=status").arg(peer.port()));
        QVERIFY2(peer.helloCount() > 0, qPrintable(message));
    } else {
        FakeServer server;
        server.enqueueBody("[Brevant]\r\nStatus=Ready\r\n");
        QCOMPARE(BodyOrFailure(client, QStringLiteral("http://127.0.0.1:%1/?command=status").arg(server.port())),
                 QByteArray("[Brevant]\r\nStatus=Ready\r\n"));
        QCOMPARE(server.requestLines(), QStringList{QStringLiteral("GET /?command=status")});
    }
}

void TestHttpClient::httpsAsksForHttp11Only()
{
    // Over HTTP/2 a status line carries no reason phrase, and the failure texts are the status line, so the client
    // must never offer it; over TLS the offer is made in the hello.
    const TlsPeer peer;
    HttpClient client(Short());
    const QString message = FailureOf(client, QStringLiteral("https://127.0.0.1:%1/?command=status").arg(peer.port()));
    QVERIFY2(peer.helloCount() > 0, qPrintable(message));
    QStringList offered = peer.offeredProtocols();
    offered.removeDuplicates();
    QCOMPARE(offered, QStringList{QStringLiteral("http/1.1")});
}

QTEST_APPLESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
