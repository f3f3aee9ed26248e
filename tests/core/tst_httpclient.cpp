#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "support/FakeServer.h"
#include "support/SilentListener.h"

#include <QtTest>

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

HttpTimeouts Short()
{
    HttpTimeouts timeouts;
    timeouts.connectMs = 400;
    timeouts.readMs = 400;
    timeouts.totalMs = 5000;
    return timeouts;
}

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
    server.enqueue(FakeServer::Reply::WithStatus(status, "body").withHeader("Location", "http://127.0.0.1:1/elsewhere"));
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

QTEST_APPLESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
