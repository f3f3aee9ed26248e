// The line to the server on its own: one request at a time, a poll that gives way to the request someone waits for,
// the operator's cancel, the watch's polls that nobody waits for, and the client kept or renewed.
#include "link/FarolinError.h"
#include "link/RequestThread.h"
#include "session/ServerExchange.h"
#include "support/FakeServer.h"

#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

HttpTimeouts ShortHttpTimeouts()
{
    HttpTimeouts timeouts;
    timeouts.connectMs = 2000;
    timeouts.readMs = 2000;
    timeouts.totalMs = 5000;
    return timeouts;
}

QString UrlOf(const FakeServer& server, const QString& command)
{
    return QStringLiteral("http://%1:%2/?command=%3").arg(server.address()).arg(server.port()).arg(command);
}

// The exchange with the times a test can wait for, and what it told of the requests waited for.
struct Line {
    QList<bool> waiting;
    ServerExchange exchange{ShortHttpTimeouts(), [this](bool now) { waiting.append(now); }};
};

// Runs the step from the event loop while the request under way is waited for.
void DuringTheRequest(std::function<void()> step)
{
    QTimer::singleShot(20, std::move(step));
}

} // namespace

Q_DECLARE_METATYPE(ServerExchange::Waiter)

class TestServerExchange : public QObject
{
    Q_OBJECT

private slots:
    void secondRequestWhileOneIsWaitedFor_data();
    void secondRequestWhileOneIsWaitedFor();
    void cancelFailsTheRequestAsCancelled();
    void pollEndsFromTheEventLoop();
    void pollGivenUpNeverEnds_data();
    void pollGivenUpNeverEnds();
    void clientKeptUntilRenewedOrDisconnected();
};

void TestServerExchange::secondRequestWhileOneIsWaitedFor_data()
{
    QTest::addColumn<ServerExchange::Waiter>("first");
    QTest::addColumn<bool>("secondRuns");
    // A command's request refuses a second one; a poll gives way to it, since the watch polls again.
    QTest::newRow("under a command") << ServerExchange::Waiter::Command << false;
    QTest::newRow("under a first poll") << ServerExchange::Waiter::Poll << true;
}

void TestServerExchange::secondRequestWhileOneIsWaitedFor()
{
    QFETCH(ServerExchange::Waiter, first);
    QFETCH(bool, secondRuns);
    FakeServer server;
    server.enqueue(FakeServer::Reply::Stalled("[Brevant]\r\nStatus=First\r\n", 300));
    server.enqueueBody("[Brevant]\r\nStatus=Second\r\n");
    Line line;
    std::optional<QByteArray> second;
    bool secondRefused = false;
    DuringTheRequest([&] {
        QVERIFY(line.exchange.requestUnderWay());
        try {
            second = line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command);
        } catch (const FarolinError& error) {
            secondRefused = error.message().contains(QStringLiteral("already under way"));
        }
    });

    const std::optional<QByteArray> firstBody = line.exchange.fetch(UrlOf(server, QStringLiteral("notify")), first);

    QCOMPARE(secondRefused, !secondRuns);
    QCOMPARE(second.has_value(), secondRuns);
    if (secondRuns) {
        QCOMPARE(*second, QByteArray("[Brevant]\r\nStatus=Second\r\n"));
        // The poll given up has no body, and no failure: the watch polls again.
        QVERIFY(!firstBody);
    } else {
        QCOMPARE(*firstBody, QByteArray("[Brevant]\r\nStatus=First\r\n"));
        QCOMPARE(server.requestCount(), 1);
    }
    QVERIFY(!line.exchange.requestUnderWay());
    // Told once for each request waited for, in order, and not waiting at the end.
    QCOMPARE(line.waiting, secondRuns ? (QList<bool>{true, true, false, false}) : (QList<bool>{true, false}));
}

void TestServerExchange::cancelFailsTheRequestAsCancelled()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Silent());
    Line line;
    DuringTheRequest([&] { line.exchange.cancel(); });
    QElapsedTimer clock;
    clock.start();
    try {
        line.exchange.fetch(UrlOf(server, QStringLiteral("send")), ServerExchange::Waiter::Command);
        QFAIL("a cancelled request gave a body");
    } catch (const FarolinError& error) {
        QCOMPARE(error.kind(), FarolinError::Kind::Cancelled);
    }
    // Given up at once, well before the read time-out.
    QVERIFY(clock.elapsed() < 1500);
    QVERIFY(!line.exchange.requestUnderWay());
}

void TestServerExchange::pollEndsFromTheEventLoop()
{
    FakeServer server;
    server.enqueueBody("[Brevant]\r\nStatus=Sending O1000 10%\r\n");
    Line line;
    QByteArray polled;
    bool underWayWhenEnded = true;
    line.exchange.startPoll(UrlOf(server, QStringLiteral("notify")), [&](RequestThread& request) {
        underWayWhenEnded = line.exchange.requestUnderWay();
        polled = request.result();
    });
    QVERIFY(line.exchange.requestUnderWay());

    QTRY_COMPARE(polled, QByteArray("[Brevant]\r\nStatus=Sending O1000 10%\r\n"));
    // Nobody waits for a poll, and it is no longer under way when its end is told.
    QVERIFY(line.waiting.isEmpty());
    QVERIFY(!underWayWhenEnded);
}

void TestServerExchange::pollGivenUpNeverEnds_data()
{
    QTest::addColumn<bool>("byAnotherRequest");
    QTest::newRow("stopped") << false;
    QTest::newRow("given up for a command") << true;
}

void TestServerExchange::pollGivenUpNeverEnds()
{
    QFETCH(bool, byAnotherRequest);
    const QByteArray later = "[Brevant]\r\nStatus=Later\r\n";
    FakeServer server;
    server.enqueue(FakeServer::Reply::Stalled("[Brevant]\r\nStatus=Polled\r\n", 200));
    server.setDefaultReply(FakeServer::Reply::Stalled(later, 300));
    Line line;
    bool ended = false;
    line.exchange.startPoll(UrlOf(server, QStringLiteral("notify")), [&](RequestThread&) { ended = true; });
    QTRY_COMPARE(server.requestCount(), 1);

    if (byAnotherRequest)
        QCOMPARE(*line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command), later);
    else
        line.exchange.stopPoll();
    QVERIFY(!line.exchange.requestUnderWay());
    // A later request waits longer than the poll's reply took, with this thread's events running: the poll's end is
    // never told.
    QCOMPARE(*line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command), later);
    QVERIFY(!ended);
}

void TestServerExchange::clientKeptUntilRenewedOrDisconnected()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\n"));
    Line line;
    QVERIFY(!line.exchange.connected());
    line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command);
    line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command);
    QVERIFY(line.exchange.connected());
    QCOMPARE(server.connectionCount(), 1);

    line.exchange.renewClient();
    QVERIFY(!line.exchange.connected());
    line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command);
    QCOMPARE(server.connectionCount(), 2);

    line.exchange.disconnect();
    QVERIFY(!line.exchange.connected());
    line.exchange.fetch(UrlOf(server, QStringLiteral("status")), ServerExchange::Waiter::Command);
    QCOMPARE(server.connectionCount(), 3);
}

QTEST_GUILESS_MAIN(TestServerExchange)
#include "tst_serverexchange.moc"
