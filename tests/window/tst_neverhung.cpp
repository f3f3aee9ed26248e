// The window while the network fails it: it keeps painting and answering during every wait for the server, the
// operator can give a wait up, a click during a hung poll is acted on at once, and closing the window ends the
// program at once.
#include "support/Child.h"
#include "support/RequestCommand.h"
#include "support/SilentListener.h"
#include "support/WindowFixture.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The program's own time-outs; only the page slides are cut short.
Timings RealTimeouts()
{
    // A default Timings keeps every wait at its real length; zero slide time makes page changes
    // immediate, so only network waits shape the times measured below.
    Timings timings;
    timings.slideMs = 0;
    return timings;
}

// Ticks every 50 ms on the window's thread and notes the longest gap between two ticks, what the pointer looked like
// and whether the window painted: what the desktop sees of a window that answers.
class Heartbeat : public QObject
{
public:
    // Installs itself as an application-wide event filter to count this window's paints. The clock
    // starts before the first tick so the first gap is measured from construction. Ticks fire only
    // when the window's thread returns to its event loop, so a long gap means the window was
    // blocked.
    explicit Heartbeat(QWidget* window) : m_window(window)
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // restart() returns the milliseconds since the previous tick and resets the clock;
            // with a 50 ms interval, gaps near 50 mean the loop was free.
            m_longestGapMs = std::max(m_longestGapMs, m_sinceLast.restart());
            ++m_ticks;
            // Once seen during any tick, the busy pointer stays recorded even after the cursor
            // goes back to the arrow.
            m_busyPointerSeen = m_busyPointerSeen || m_window->cursor().shape() == Qt::BusyCursor;
            // Requests a repaint on every tick so that paints are due throughout the wait and the
            // filter can count them.
            m_window->update();
        });
        QCoreApplication::instance()->installEventFilter(this);
        m_sinceLast.start();
        m_timer.start();
    }

    qint64 longestGapMs() const { return m_longestGapMs; }
    int ticks() const { return m_ticks; }
    int paints() const { return m_paints; }
    bool busyPointerSeen() const { return m_busyPointerSeen; }

protected:
    // Counts paint events for any widget inside the watched window and returns false, so each
    // event is still delivered normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            ++m_paints;
        return false;
    }

private:
    QWidget* m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longestGapMs = 0;
    int m_ticks = 0;
    int m_paints = 0;
    bool m_busyPointerSeen = false;
};

// Posts the press and release instead of sending them, so they are handled only when the event
// loop next runs. A click made during a wait therefore shows whether that wait keeps processing
// input.
void PostClick(QPushButton* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, {}));
}

} // namespace

class TestNeverHung : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowAnswersThroughTheWholeWait_data();
    void windowAnswersThroughTheWholeWait();
    void escapeGivesTheCommandUp_data();
    void escapeGivesTheCommandUp();
    void clickDuringAHungPollIsActedOnAtOnce();
    void closingTheWindowDuringAWaitEndsTheProgram();
};

// Runs after each test and waits until no top-level window is left, so a window from one test
// cannot receive the next test's events.
void TestNeverHung::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Two ways to hang: a server that takes the request and stays silent until the read time-out, and
// a listener that never accepts, which gives the not-found report.
void TestNeverHung::windowAnswersThroughTheWholeWait_data()
{
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("report");
    QTest::newRow("a server that accepts and never answers") << true << "*Error: Read timed out.";
    QTest::newRow("a connection that is never accepted") << false << "*Server Not Found";
}

// The click returns once the command is over, so waited covers the whole wait, which must last at
// least 6.5 s at real time-outs. Throughout, the gap between ticks must stay within 250 ms, ticks
// must reach half the 50 ms rate (70 for a 7000 ms wait), and paints must occur.
void TestNeverHung::windowAnswersThroughTheWholeWait()
{
    QFETCH(bool, accepts);
    QFETCH(QString, report);
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Silent());
    std::unique_ptr<SilentListener> unanswered;
    WindowFixture window(RealTimeouts());
    TMainForm& form = *window.form;
    window.connectTo(server);
    // In the never-accepted case the port field points at the silent listener instead of the fake
    // server, which then receives no request.
    if (!accepts) {
        unanswered = std::make_unique<SilentListener>();
        Child<QLineEdit>(form, "PortNumber")->setText(QString::number(unanswered->port()));
    }
    ShowActive(form);

    Heartbeat heartbeat(&form);
    QElapsedTimer waited;
    waited.start();
    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    const qint64 waitedMs = waited.elapsed();

    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), report);
    QVERIFY2(waitedMs >= 6500, qPrintable(QString::number(waitedMs)));
    QVERIFY2(heartbeat.longestGapMs() <= 250, qPrintable(QString::number(heartbeat.longestGapMs())));
    QVERIFY2(heartbeat.ticks() >= waitedMs / 50 / 2, qPrintable(QString::number(heartbeat.ticks())));
    QVERIFY(heartbeat.paints() > 0);
    // The busy pointer must have shown during the wait and must be back to the arrow once it ends.
    QVERIFY(heartbeat.busyPointerSeen());
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(server.requestCount(), accepts ? 1 : 0);
    QVERIFY(ButtonsUsable(form));
}

// hangsAt names the request on which the server goes silent: Status hangs on its only request, and
// Send on the first notify poll after its send request is answered.
void TestNeverHung::escapeGivesTheCommandUp_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("hangsAt");
    QTest::newRow("Status") << "StatusButton"
                            << "status";
    QTest::newRow("the first poll of a Send") << "SendButton"
                                              << "notify";
}

void TestNeverHung::escapeGivesTheCommandUp()
{
    QFETCH(QString, pressed);
    QFETCH(QString, hangsAt);
    FakeServer server;
    WindowFixture window(RealTimeouts());
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    ShowActive(form);
    auto* button = form.findChild<QPushButton*>(pressed);
    QElapsedTimer sinceEscape;
    std::atomic<bool> escaped{false};
    TMainForm* target = &form;
    // Other commands get a Starting reply in Mode=1. The matching request gets no answer, and an
    // Escape click is queued to the form so it arrives while the window waits on that request.
    server.setResponder([&](const QString& requestTarget) {
        if (RequestCommand(requestTarget) != hangsAt)
            return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Starting\nMode=1\n"));
        // Esc as the operator presses it, while the window waits for this very request; the clock runs from the
        // moment the key is on its way.
        sinceEscape.start();
        QMetaObject::invokeMethod(
            target,
            [&] {
                escaped = true;
                // The key goes to whichever widget has focus, as a real key press would.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            },
            Qt::QueuedConnection);
        return FakeServer::Reply::Silent();
    });

    QTest::mouseClick(button, Qt::LeftButton);

    // escaped proves the queued Escape ran during the wait, and the 250 ms limit shows the wait
    // ended at once rather than at its time-out.
    QVERIFY(escaped);
    QVERIFY2(sinceEscape.elapsed() <= 250, qPrintable(QString::number(sinceEscape.elapsed())));
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("*Cancelled by the operator"));
    QCOMPARE(Child<QLabel>(form, "PathLabel")->text(), QStringLiteral("*Cancelled by the operator"));
    // The after-steps did not run: the machine list is the one from before.
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->count(), 1);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!form.session().notificationTimer().isActive());
    QVERIFY(ButtonsUsable(form));
    // Status sends one request; Send sends its own request and then the hung notify, making two.
    QCOMPARE(server.requestCount(), hangsAt == CommandWord::Status ? 1 : 2);

    // The next command goes out as always.
    server.setResponder([](const QString&) { return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Ready\n")); });
    // With a responder that answers at once, a Status after the cancel must go out normally and
    // show Ready.
    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Ready"));
}

// A 20 ms poll interval makes the watch start polling quickly. The first notify answers Sending,
// and the second hangs and posts a click on Status. The status request must reach the server
// within 250 ms of that click, and the server must see exactly send, notify, notify, status.
void TestNeverHung::clickDuringAHungPollIsActedOnAtOnce()
{
    FakeServer server;
    Timings timings = RealTimeouts();
    timings.notifyIntervalMs = 20;
    WindowFixture window(timings);
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    ShowActive(form);
    std::atomic<int> notifies{0};
    QElapsedTimer sinceClick;
    std::atomic<qint64> statusAfterMs{-1};
    QPushButton* statusButton = Child<QPushButton>(form, "StatusButton");
    server.setResponder([&](const QString& target) {
        const QString command = RequestCommand(target);
        if (command == CommandWord::Send)
            return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Starting\nMode=1\n"));
        if (command == CommandWord::Notify && ++notifies == 1)
            return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Sending\nMode=1\n"));
        if (command == CommandWord::Notify) {
            // The watch's poll hangs; the operator clicks Status meanwhile.
            sinceClick.start();
            QMetaObject::invokeMethod(
                statusButton, [statusButton] { PostClick(statusButton); }, Qt::QueuedConnection);
            return FakeServer::Reply::Silent();
        }
        // Any command other than send and notify is the Status from the click, so its delay since
        // the click is recorded here.
        statusAfterMs = sinceClick.elapsed();
        return FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Ready\nMode=2\n"));
    });

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);
    QTRY_COMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Ready"));

    QVERIFY2(statusAfterMs >= 0 && statusAfterMs <= 250, qPrintable(QString::number(statusAfterMs)));
    const QStringList commands{"send", "notify", "notify", "status"};
    QStringList sent;
    for (const QString& line : server.requestLines())
        sent.append(RequestCommand(line));
    QCOMPARE(sent, commands);
    // The click ended the watch: no poll follows.
    QVERIFY(!form.session().notificationTimer().isActive());
    QVERIFY(ButtonsUsable(form));
}

// Copies the settings file first so it can be compared afterward. The only request's responder
// queues a close of the form. The application must then return 0 within a second, with the window
// hidden, one request sent and the settings file unchanged.
void TestNeverHung::closingTheWindowDuringAWaitEndsTheProgram()
{
    FakeServer server;
    WindowFixture window(RealTimeouts());
    TMainForm& form = *window.form;
    window.connectTo(server);
    QFile settings(form.session().SettingsFileName());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray saved = settings.readAll();
    settings.close();
    ShowActive(form);
    QElapsedTimer sinceClose;
    TMainForm* target = &form;
    server.setResponder([&](const QString&) {
        sinceClose.start();
        QMetaObject::invokeMethod(
            target, [target] { target->close(); }, Qt::QueuedConnection);
        return FakeServer::Reply::Silent();
    });

    // As the program runs: its event loop until the last window closes, the Status click inside it.
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton); });
    // exec() returns only once the last window has closed, so if closing did not end the wait this
    // call would not return.
    QCOMPARE(QApplication::exec(), 0);

    // A valid clock shows the responder ran, so the close really came during a wait for the
    // server.
    QVERIFY(sinceClose.isValid());
    QVERIFY2(sinceClose.elapsed() <= 1000, qPrintable(QString::number(sinceClose.elapsed())));
    QVERIFY(!form.isVisible());
    QCOMPARE(server.requestCount(), 1);
    // Nothing more is saved than the address history the fixture's address already put there.
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), saved);
}

QTEST_MAIN(TestNeverHung)
#include "tst_neverhung.moc"
