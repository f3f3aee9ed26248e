/*
 * Tests how the main form's session watches a transfer after Send or Receive, against a FakeServer
 * that answers each request with a status body. TransferEndOf is checked directly against a table
 * of status texts. The other tests run the session's notification timer, which keeps sending
 * notify polls until one of these happens: an end word arrives, the poll limit is reached, the
 * status button is clicked, or the server is gone and the limit runs out. Two tests build a real
 * shown window, to check that a modal dialog does not halt the watch and that slow painting does
 * not cause an extra poll.
 */
#include "session/TransferWatch.h"
#include "support/Child.h"
#include "support/RequestCommand.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

// Builds a reply body of one bracketed section with Status and Mode keys on CRLF-ended lines, the
// form the session reads a transfer's status and server mode from.
QByteArray StatusReply(const QString& status, int mode)
{
    return QStringLiteral("[Brevant]\r\nStatus=%1\r\nMode=%2\r\n").arg(status).arg(mode).toUtf8();
}

// Counts only the requests whose command word is Notify, so the Send, Receive and Status requests
// around a watch are left out of the poll count.
int NotifyCount(const FakeServer& server)
{
    int count = 0;
    for (const QString& line : server.requestLines())
        count += RequestCommand(line) == CommandWord::Notify ? 1 : 0;
    return count;
}

// A machine and a file chosen, so that Send and Receive go out.
void ChooseMachineAndFile(WindowFixture& window, const FakeServer& server, const QString& file)
{
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    window.form->session().ChooseFilePath(file);
}

} // namespace

// Registering TransferEnd as a metatype lets it be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(TransferEnd)

class TestTransferWatch : public QObject
{
    Q_OBJECT

private slots:
    void endWords_data();
    void endWords();
    void watchEndsOnEndWord();
    void firstPollEndingStillStartsTimer();
    void limitEndsWatch();
    void unreachableServerShowsPreviousStatus();
    void statusClickStopsWatch();
    void dialogOpenedDuringAPollLetsTheWatchGoOn();
    void slowPaintingAfterAPollSendsNoSecondPoll();
};

void TestTransferWatch::endWords_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<TransferEnd>("end");
    QTest::newRow("Finished Sending") << "Finished Sending" << TransferEnd::Done;
    QTest::newRow("Ready") << "Ready" << TransferEnd::Done;
    QTest::newRow("Canceled") << "Canceled" << TransferEnd::Cancelled;
    QTest::newRow("a cancel outweighs an end word") << "Send Canceled: Ready for next" << TransferEnd::Cancelled;
    QTest::newRow("inside a longer text") << "File Saved as O1000" << TransferEnd::Done;
    QTest::newRow("lower case does not end") << "finished sending" << TransferEnd::Running;
    QTest::newRow("progress") << "Sending O1000 40%" << TransferEnd::Running;
}

void TestTransferWatch::endWords()
{
    QFETCH(QString, status);
    QFETCH(TransferEnd, end);
    // The rows show that matching is case sensitive and finds a word inside a longer text, and
    // that a cancel word wins over an end word in the same status.
    QCOMPARE(TransferEndOf(status), end);
}

void TestTransferWatch::watchEndsOnEndWord()
{
    FakeServer server;
    // Queued bodies are served in order, and the default reply follows once they run out. Send
    // takes "Sending O1000", the first three polls take 10%, 40% and 80%, and every later poll
    // gets "Finished Sending".
    server.enqueueBody(StatusReply(QStringLiteral("Sending O1000"), 1));
    for (int percent : {10, 40, 80})
        server.enqueueBody(StatusReply(QStringLiteral("Sending O1000 %1%").arg(percent), 1));
    server.setDefaultReply(FakeServer::Reply::Body(StatusReply(QStringLiteral("Finished Sending"), 2)));
    WindowFixture window;
    ChooseMachineAndFile(window, server, QStringLiteral("C:\\NC\\O1000.NC"));

    window.form->session().MyCommand(CommandType::Send);
    QVERIFY(window.form->session().notificationTimer().isActive());
    // Entry 0 is the send request, so the first notify poll has already gone out by the time
    // MyCommand returns.
    QCOMPARE(server.requestLines().at(1).left(21), QStringLiteral("GET /?command=notify&"));

    QTRY_COMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));
    QTRY_VERIFY(!window.form->session().notificationTimer().isActive());
    // Three progress polls plus the one that read "Finished Sending" give four, so the watch sends
    // no poll after the end word.
    QCOMPARE(NotifyCount(server), 4);
    // Mode 2 from the final reply is kept as the server mode.
    QCOMPARE(window.form->session().serverMode(), 2);
    QVERIFY(ButtonsUsable(*window.form));
}

void TestTransferWatch::firstPollEndingStillStartsTimer()
{
    FakeServer server;
    server.enqueueBody(StatusReply(QStringLiteral("Receiving"), 1));
    server.setDefaultReply(FakeServer::Reply::Body(StatusReply(QStringLiteral("Finished Receiving"), 2)));
    WindowFixture window;
    ChooseMachineAndFile(window, server, QStringLiteral("C:\\NC\\NEW.NC"));

    window.form->session().MyCommand(CommandType::Receive);
    // The timer is running even though the first poll has already read an end word.
    QVERIFY(window.form->session().notificationTimer().isActive());
    // A second poll still goes out after that first end word, and only then does the timer stop.
    QTRY_COMPARE(NotifyCount(server), 2);
    QTRY_VERIFY(!window.form->session().notificationTimer().isActive());
}

void TestTransferWatch::limitEndsWatch()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body(StatusReply(QStringLiteral("Sending O1000"), 1)));
    WindowFixture window;
    ChooseMachineAndFile(window, server, QStringLiteral("C:\\NC\\O1000.NC"));

    window.form->session().MyCommand(CommandType::Send);
    // Long timeout, because every poll gets a non-ending status and the watch only ends by using
    // up its poll limit.
    QTRY_VERIFY_WITH_TIMEOUT(!window.form->session().notificationTimer().isActive(), 10000);
    // Hitting the limit leaves "---" on the label rather than the last status.
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("---"));
    QCOMPARE(NotifyCount(server), 22);
    QVERIFY(ButtonsUsable(*window.form));

    // The count is only reset after the first poll, so the next transfer's first poll is already past the limit.
    window.form->session().MyCommand(CommandType::Send);
    // The second Send adds exactly one poll, the one made inside MyCommand.
    QCOMPARE(NotifyCount(server), 23);
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Sending O1000"));
}

void TestTransferWatch::unreachableServerShowsPreviousStatus()
{
    Timings timings = ShortTimings();
    // A limit of 3 keeps the watch short once the server is gone.
    timings.notifyPollLimit = 3;
    // Long enough between ticks to see each status before the next poll replaces it.
    timings.notifyIntervalMs = 300;
    // Held in a unique_ptr so the server can be destroyed partway through the test while the
    // window lives on.
    auto server = std::make_unique<FakeServer>();
    server->enqueueBody(StatusReply(QStringLiteral("Sending O1000"), 1));
    // This body answers the first notify poll, which goes out inside MyCommand.
    server->enqueueBody(StatusReply(QStringLiteral("Sending O1000 5%"), 1));
    WindowFixture window(timings);
    ChooseMachineAndFile(window, *server, QStringLiteral("C:\\NC\\O1000.NC"));
    window.form->session().MyCommand(CommandType::Send);
    // Closing the client's kept connection first lets the server stop at once.
    window.form->session().DisconnectHttpClient();
    server.reset();

    // The next tick's poll fails; the watch goes on with the last status on show, until its limit.
    const QTimer& timer = window.form->session().notificationTimer();
    // The spy only counts ticks from this point on, which are all after the server was destroyed.
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 1);
    QVERIFY(timer.isActive());
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Sending O1000 5%"));
    QTRY_VERIFY(!timer.isActive());
    // Running out the limit with failed polls ends the same way as limitEndsWatch, with "---" on
    // the label.
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("---"));
}

void TestTransferWatch::statusClickStopsWatch()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body(StatusReply(QStringLiteral("Sending O1000"), 1)));
    WindowFixture window;
    ChooseMachineAndFile(window, server, QStringLiteral("C:\\NC\\O1000.NC"));
    window.form->session().MyCommand(CommandType::Send);
    QVERIFY(window.form->session().notificationTimer().isActive());

    // The slot is called directly, without a mouse click. It stops the timer at once and sends a
    // status request.
    window.form->StatusButtonClick(Child<QPushButton>(*window.form, "StatusButton"));
    QVERIFY(!window.form->session().notificationTimer().isActive());
    QVERIFY(server.lastRequestLine().startsWith(QStringLiteral("GET /?command=status&")));
}

void TestTransferWatch::dialogOpenedDuringAPollLetsTheWatchGoOn()
{
    Timings timings = ShortTimings();
    timings.notifyPollLimit = 1000;
    // Clears stored settings so that the form built below starts from a known state.
    TestSettingsFolder::clear();
    // The program's own dialogs.
    TMainForm form(UserFilesFolder(), nullptr, timings);
    FakeServer server;
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(server.address());
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    // Answers the form's status request with one machine, so a machine is chosen before the send.
    AnswerOnce(form, CommandType::Status, "[Brevant]\r\nMachineCount=1\r\nMachine0=MILL1\r\nCurrentMachine=MILL1\r\n");
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    ShowActive(form);
    // Atomic because the server's responder and the form's watch timer both read and bump this
    // count.
    std::atomic<int> notifies{0};
    TMainForm* target = &form;
    // Every non-notify request gets a plain "Sending O1000", so the transfer never ends.
    server.setResponder([&](const QString& requestTarget) {
        if (RequestCommand(requestTarget) != CommandWord::Notify)
            return FakeServer::Reply::Body(StatusReply(QStringLiteral("Sending O1000"), 1));
        // The operator opens the file-name dialog while this poll waits for its reply.
        if (++notifies == 3)
            QMetaObject::invokeMethod(
                target, [target] { ClickThroughTheWindow(Child<QPushButton>(*target, "FileNameButton")); },
                Qt::QueuedConnection);
        // Each notify reply is held back 100 ms, so the third poll is still waiting when the
        // queued click opens the dialog.
        return FakeServer::Reply::Stalled(StatusReply(QStringLiteral("Sending O1000"), 1), 100);
    });
    // Counts the polls while the dialog is open, and closes it after five of them or three seconds.
    int atOpen = -1;
    // Both stay at -1 until the dialog is first seen and then closed, and the QTRY below waits on
    // the second one.
    int whileOpen = -1;
    QElapsedTimer open;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The first tick that finds the dialog records the poll count at that moment and starts
        // the three-second clock.
        if (atOpen < 0) {
            atOpen = notifies;
            open.start();
            return;
        }
        // Five polls counted from when the dialog was seen prove the timer keeps running under the
        // modal loop. The three-second cap keeps the dialog from staying open forever if the timer
        // has stalled.
        if (notifies - atOpen >= 5 || open.elapsed() > 3000) {
            whileOpen = notifies - atOpen;
            watch.stop();
            dialog->reject();
        }
    });
    watch.start();

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(whileOpen >= 0, 10000);
    // The message shows how many polls were counted while the dialog was open.
    QVERIFY2(whileOpen >= 5, qPrintable(QString::number(whileOpen)));
    // The watch is still running after the dialog closes, and its status is unchanged.
    QVERIFY(form.session().watching());
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Sending O1000"));
}

void TestTransferWatch::slowPaintingAfterAPollSendsNoSecondPoll()
{
    // A machine that takes longer to paint the status than the watch's interval: the tick that comes while a poll's
    // status is being painted polls nothing, since that poll's step is not over.
    Timings timings = ShortTimings();
    // A 5 ms interval is far shorter than the 30 ms each repaint below takes, so ticks are sure to
    // fall during painting.
    timings.notifyIntervalMs = 5;
    FakeServer server;
    std::atomic<int> notifies{0};
    server.setResponder([&](const QString& target) {
        if (RequestCommand(target) != CommandWord::Notify)
            return FakeServer::Reply::Body(StatusReply(QStringLiteral("Sending O1000"), 1));
        // The first poll reads 10% and the second reads "Finished Sending", so a third notify
        // could only come from a tick that polled during painting.
        return FakeServer::Reply::Body(++notifies == 1 ? StatusReply(QStringLiteral("Sending O1000 10%"), 1)
                                                       : StatusReply(QStringLiteral("Finished Sending"), 2));
    });
    WindowFixture window(timings);
    TMainForm& form = *window.form;
    ChooseMachineAndFile(window, server, QStringLiteral("C:\\NC\\O1000.NC"));
    ShowActive(form);
    // Busy-waits 30 ms on each update request sent to the form. It returns false, so the repaint
    // still happens after the delay.
    struct SlowPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest) {
                QElapsedTimer painting;
                painting.start();
                while (painting.elapsed() < 30) {
                }
            }
            return false;
        }
    } slowPaint;
    form.installEventFilter(&slowPaint);

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);
    QTRY_VERIFY(!form.session().watching());

    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));
    // Exactly two polls: the ticks that came during painting sent nothing.
    QCOMPARE(NotifyCount(server), 2);
}

QTEST_MAIN(TestTransferWatch)
#include "tst_transferwatch.moc"
