#include "support/Child.h"
#include "support/RequestCommand.h"
#include "support/WindowFixture.h"
#include "ui/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Far below the 25 s a call that waits for its answer waits when none comes.
constexpr qint64 kAtOnceMs = 5000;

struct ShownNotification {
    QString signature;
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

QMutex g_capturedLock;
QStringList g_captured;

// Qt's D-Bus thread prints too, so the handler takes the lock.
void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker locker(&g_capturedLock);
    g_captured << text;
}

// Everything printed through Qt's message handling while it lives, from any thread.
class MessageCapture
{
public:
    MessageCapture()
    {
        QMutexLocker locker(&g_capturedLock);
        g_captured.clear();
        m_previous = qInstallMessageHandler(Capture);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages() const
    {
        QMutexLocker locker(&g_capturedLock);
        return g_captured;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// The desktop's notification service. It is on a connection of its own, so the notifier reaches it through the bus
// as it would another process; it answers on this thread, so only when the test lets the event loop run.
class FakeNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    FakeNotifications() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name))
    {
        m_registered =
            m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(kService);
    }
    ~FakeNotifications() override
    {
        m_bus.unregisterService(kService);
        m_bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(m_name);
    }

    // False when the bus is missing or the name is someone else's, as on a desktop's own bus.
    bool isRegistered() const { return m_registered; }

    const QList<ShownNotification>& shown() const { return m_shown; }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        m_shown << ShownNotification{message().signature(), appName, replacesId, appIcon, summary, body, actions, hints,
                                     expireTimeout};
        return static_cast<uint>(m_shown.size());
    }

private:
    const QString m_name = QStringLiteral("fake-notifications");
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<ShownNotification> m_shown;
};

class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private slots:
    void notify_reachesTheServiceWithoutWaitingForIt();
    void notify_afterTheServiceLeft_printsNothing();
    void notify_withoutSessionBus_printsNothing();
    void transferEnd_notifiedWhenTheWindowIsNotInFront_data();
    void transferEnd_notifiedWhenTheWindowIsNotInFront();
    void transferEnd_notifiedOnceAtTheEndOfASendAfterTheLimit();
};

void TestDesktopNotifier::notify_reachesTheServiceWithoutWaitingForIt()
{
    FakeNotifications service;
    QVERIFY2(service.isRegistered(), "needs a session bus of its own: run it under dbus-run-session");
    DesktopNotifier notifier;

    QElapsedTimer clock;
    clock.start();
    notifier.notify(QStringLiteral("Farolin"), QStringLiteral("Finished\nVMC-500"));
    QVERIFY2(clock.elapsed() < kAtOnceMs, qPrintable(QString::number(clock.elapsed()) + " ms"));
    // The service has not run yet: a notify() that waited for its answer would have let it run or timed out.
    QVERIFY(service.shown().isEmpty());

    QTRY_COMPARE(service.shown().size(), 1);
    const ShownNotification& shown = service.shown().first();
    // What the Notify method of a real service takes; one other type and it refuses the call.
    QCOMPARE(shown.signature, QStringLiteral("susssasa{sv}i"));
    QCOMPARE(shown.appName, QStringLiteral("Farolin"));
    QCOMPARE(shown.replacesId, 0u);
    QCOMPARE(shown.appIcon, QStringLiteral("farolin"));
    QCOMPARE(shown.summary, QStringLiteral("Farolin"));
    QCOMPARE(shown.body, QStringLiteral("Finished\nVMC-500"));
    QCOMPARE(shown.actions, QStringList());
    QCOMPARE(shown.hints, QVariantMap());
    QCOMPARE(shown.expireTimeout, -1);
}

void TestDesktopNotifier::notify_afterTheServiceLeft_printsNothing()
{
    {
        FakeNotifications service;
        QVERIFY2(service.isRegistered(), "needs a session bus of its own: run it under dbus-run-session");
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(!bus.interface()->isServiceRegistered(kService).value());
    DesktopNotifier notifier;
    MessageCapture capture;

    QElapsedTimer clock;
    clock.start();
    notifier.notify(QStringLiteral("Farolin"), QStringLiteral("Finished\nVMC-500"));
    QVERIFY2(clock.elapsed() < kAtOnceMs, qPrintable(QString::number(clock.elapsed()) + " ms"));

    // The bus answers a connection's calls in order and the answers reach this thread in order: once this call has
    // been refused, so has the notifier's, and whatever it would print about that is printed.
    QDBusPendingCallWatcher probe(bus.asyncCall(QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"))));
    QSignalSpy refused(&probe, &QDBusPendingCallWatcher::finished);
    QTRY_COMPARE(refused.count(), 1);
    QVERIFY(probe.isError());
    QCOMPARE(capture.messages(), QStringList());
}

void TestDesktopNotifier::notify_withoutSessionBus_printsNothing()
{
    MessageCapture capture;
    // Captured from before this test first looks for the bus, so that what Qt prints about a missing one counts too.
    if (QDBusConnection::sessionBus().isConnected())
        QSKIP("needs a process without a session bus, as tst_desktopnotifier_nobus runs it");
    DesktopNotifier notifier;

    QElapsedTimer clock;
    clock.start();
    notifier.notify(QStringLiteral("Farolin"), QStringLiteral("Finished\nVMC-500"));
    QVERIFY2(clock.elapsed() < kAtOnceMs, qPrintable(QString::number(clock.elapsed()) + " ms"));
    // Whatever notify() left for the event loop has its turn before the check.
    QCoreApplication::processEvents();
    QCOMPARE(capture.messages(), QStringList());
}

void TestDesktopNotifier::transferEnd_notifiedWhenTheWindowIsNotInFront_data()
{
    QTest::addColumn<bool>("inFront");
    QTest::newRow("another window in front") << false;
    QTest::newRow("the window in front") << true;
}

void TestDesktopNotifier::transferEnd_notifiedWhenTheWindowIsNotInFront()
{
    QFETCH(bool, inFront);
    FakeNotifications service;
    QVERIFY2(service.isRegistered(), "needs a session bus of its own: run it under dbus-run-session");
    FakeServer server;
    server.setResponder([](const QString& target) {
        return FakeServer::Reply::Body(RequestCommand(target) == CommandWord::Send
                                           ? CrLf("[Brevant]\nStatus=Sending O1000\nMode=1\n")
                                           : CrLf("[Brevant]\nStatus=Finished Sending\nMode=2\n"));
    });
    WindowFixture window;
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget other;
    QWidget* front = &form;
    if (!inFront) {
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        front = &other;
    }
    front->activateWindow();
    QTRY_VERIFY(front->isActiveWindow());

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);
    QTRY_VERIFY(!form.session().notificationTimer().isActive());
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));

    // A last notification of the test's own: the bus keeps one connection's calls in order, so once it is there, any
    // the window sent before it is there too.
    DesktopNotifier().notify(QStringLiteral("test"), QStringLiteral("last"));
    QTRY_VERIFY(!service.shown().isEmpty() && service.shown().constLast().body == QLatin1String("last"));
    QStringList bodies;
    for (const ShownNotification& shown : service.shown())
        bodies.append(shown.summary + u':' + shown.body);
    const QStringList expected =
        inFront ? QStringList{"test:last"} : QStringList{"Farolin:Finished Sending\nMILL1", "test:last"};
    QCOMPARE(bodies.join(u'|'), expected.join(u'|'));
}

void TestDesktopNotifier::transferEnd_notifiedOnceAtTheEndOfASendAfterTheLimit()
{
    FakeNotifications service;
    QVERIFY2(service.isRegistered(), "needs a session bus of its own: run it under dbus-run-session");
    // The first transfer never ends. The second one ends at the first tick of its watch, whose reply the server
    // holds back until the test has looked at what was shown before.
    std::atomic<bool> secondSend{false};
    std::atomic<int> secondPolls{0};
    std::atomic<bool> released{false};
    FakeServer server;
    // Before the server goes, which waits for the reply it holds back.
    const auto release = qScopeGuard([&] { released = true; });
    server.setResponder([&](const QString& target) {
        const QString command = RequestCommand(target);
        if (command == CommandWord::Send)
            return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Sending O1000\nMode=1\n"));
        if (secondSend && ++secondPolls > 1) {
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Finished Sending\nMode=2\n"));
        }
        return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Sending O1000 50%\nMode=1\n"));
    });
    Timings timings = ShortTimings();
    timings.notifyPollLimit = 2;
    timings.http.readMs = 5000;
    WindowFixture window(timings);
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    form.show();
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    // What the service has shown, up to a notification of the test's own: the bus keeps one connection's calls in
    // order, so any the window sent before it is there too.
    int marks = 0;
    const auto shownUpToAMark = [&]() -> QStringList {
        const QString mark = QStringLiteral("mark %1").arg(++marks);
        DesktopNotifier().notify(QStringLiteral("test"), mark);
        if (!QTest::qWaitFor([&] { return !service.shown().isEmpty() && service.shown().constLast().body == mark; }))
            return {QStringLiteral("no %1 within the wait").arg(mark)};
        QStringList bodies;
        for (const ShownNotification& shown : service.shown())
            bodies.append(shown.summary + u':' + shown.body);
        return bodies;
    };

    Child<QPushButton>(form, "SendButton")->click();
    QTRY_VERIFY(!form.session().watching());
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("---"));
    QCOMPARE(shownUpToAMark(), (QStringList{"Farolin:---\nMILL1", "test:mark 1"}));

    // The next send's first poll is past the limit already; that is not the end of the new transfer.
    secondSend = true;
    Child<QPushButton>(form, "SendButton")->click();
    QVERIFY(form.session().watching());
    QCOMPARE(shownUpToAMark(), (QStringList{"Farolin:---\nMILL1", "test:mark 1", "test:mark 2"}));
    released = true;
    QTRY_VERIFY(!form.session().watching());
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));
    QCOMPARE(shownUpToAMark(), (QStringList{"Farolin:---\nMILL1", "test:mark 1", "test:mark 2",
                                            "Farolin:Finished Sending\nMILL1", "test:mark 3"}));
}

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
