/*
 * Qt Test cases that drive the main form's page actions, either against a fake HTTP server or with
 * commands answered directly. Each test builds a WindowFixture, connects it to a FakeServer when
 * requests matter, then clicks buttons or taps list rows. It then checks the request lines the
 * server saw, the labels, the page index and the FolderTimer. The two helpers feed a folder
 * listing to the form and click a row at its place on screen. Between them the tests cover busy
 * refusal, reset reconnecting, the file name prompt, deferred folder taps, the sliding tab control
 * and failed folder commands.
 */
#include "link/HttpClient.h"
#include "session/Listings.h"
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/SlidingTabControl.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Two folders and one file, so rows 0 and 1 are JOBS and OLD and row 2 is O1000.NC, as the tap
// tests below rely on; Mask=* is what later requests carry as mask=*.
const QByteArray kListing = CrLf("[Brevant]\nStatus=Ready\nPath=C:\\NC\nFolderCount=2\nFolder0=JOBS\nFolder1=OLD\n"
                                 "Mask=*\nFileCount=1\nFile0=O1000.NC;(120) 5/1/24; 9:30\n");

// The listing reaches the form as the answer to one Folders command, not through the server, so
// the server's request count stays at zero after it.
void ShowListing(WindowFixture& window, const QByteArray& reply)
{
    AnswerOnce(*window.form, CommandType::Folders, reply);
}

// Clicks the viewport at the centre of the row's rectangle, so the tap goes through the view's
// mouse handling rather than a direct call to FileListViewItemClick; the form must be shown and
// exposed for the rectangle to match what is drawn.
void TapRow(TMainForm& form, int row)
{
    const QRect area =
        Child<FileRowsView>(form, "FileListView")->visualRect(Child<FileListModel>(form, "FileListRows")->index(row));
    QTest::mouseClick(Child<FileRowsView>(form, "FileListView")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      area.center());
}

} // namespace

class TestPageActions : public QObject
{
    Q_OBJECT

private slots:
    void commandRefusedWhileBusy();
    void resetRenewsClient_data();
    void resetRenewsClient();
    void fileNameDialog_data();
    void fileNameDialog();
    void fileNameCancelled();
    void emptyFileNameThroughTheRealDialog();
    void viewWithoutFileDoesNothing();
    void folderTapIsDeferred();
    void twoQuickTapsGiveOneCommand();
    void placeholderRowGoesUp_data();
    void placeholderRowGoesUp();
    void fileTapChoosesFile();
    void viewDuringTheSlideShowsTheViewPage();
    void folderNamedLikeTheViewCommandOpens();
    void folderButtonsUsableAfterFailure_data();
    void folderButtonsUsableAfterFailure();
};

void TestPageActions::commandRefusedWhileBusy()
{
    FakeServer server;
    WindowFixture window;
    window.connectTo(server);
    window.setMachines({QStringLiteral("A"), QStringLiteral("B")}, -1);
    window.startWatch(CrLf("[Brevant]\nStatus=Sending O1000\nMode=1\n"));

    bool watchStopped = false;
    // Both actions run while a command is in progress: neither may reach the server, yet the
    // status click still stops the watch timer.
    window.duringACommand([&] {
        window.form->StatusButtonClick(Child<QPushButton>(*window.form, "StatusButton"));
        watchStopped = !window.form->session().notificationTimer().isActive();
        Child<QComboBox>(*window.form, "MachineComboBox")->setCurrentIndex(1);
    });

    QCOMPARE(server.requestCount(), 0);
    QVERIFY(watchStopped);
}

void TestPageActions::resetRenewsClient_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("rejectedBefore"); // an exchange was rejected with 400 before the status was shown
    QTest::addColumn<bool>("renewed");
    // A status starting with the HTTP 400 error text, or one holding socket error 65, renews the
    // client; the lowercase "400 bad request" does not, and neither does a timeout.
    QTest::newRow("rejected request") << "*Error: HTTP/1.1 400 Bad Request" << false << true;
    QTest::newRow("error 65") << "Socket Error #65 somewhere" << false << true;
    QTest::newRow("other error") << "*Error: Read timed out." << false << false;
    QTest::newRow("other case does not count") << "400 bad request" << false << false;
    // Only the status on show counts: a poll's status replaced the failure of the rejected exchange.
    QTest::newRow("rejected before, a status since") << "Sending O1000" << true << false;
}

void TestPageActions::resetRenewsClient()
{
    QFETCH(QString, status);
    QFETCH(bool, rejectedBefore);
    QFETCH(bool, renewed);
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\n"));
    WindowFixture window;
    window.connectTo(server);
    // Sends one request that the server rejects with 400 and checks the session recorded that
    // status, before a later status replaces it on screen.
    if (rejectedBefore) {
        server.enqueue(FakeServer::Reply::WithStatus(400));
        QVERIFY(!window.form->session().SendRequest(CommandType::Status));
        QCOMPARE(window.form->session().lastFailure().httpStatus, 400);
    }
    // The status on show comes from the server, over a connection the client keeps: whether the reset goes out on
    // the same client or on a fresh one shows in the connections.
    server.enqueueBody(QStringLiteral("[Brevant]\r\nStatus=%1\r\n").arg(status).toUtf8());
    // The connection count is taken after the status is shown, so the comparison below counts only
    // what the reset itself opened.
    window.form->session().MyCommand(CommandType::Status);
    const int connections = server.connectionCount();

    window.form->ResetButtonClick();

    // The server's default reply of Status=Ready answers the reset, which is why the label reads
    // Ready in every row.
    QCOMPARE(server.lastRequestLine(), QStringLiteral("GET /?command=reset&version=1&machine=&mask=&filename="));
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Ready"));
    // A renewed client opens exactly one new connection: the "error 65" row expects connections +
    // 1, while "other error" expects the same count.
    QCOMPARE(server.connectionCount(), connections + (renewed ? 1 : 0));
}

void TestPageActions::fileNameDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("stored");
    // Stored name is the path, a backslash and the typed text; the default extension is appended
    // as given only when no dot follows the last backslash or colon. "O2000" with "NC" gives
    // C:\NC\O2000NC, and "A.B:C" with "*" gives C:\NC\A.B:C*, since its dot lies before the colon.
    QTest::newRow("no extension, dotted default") << "O2000"
                                                  << ".NC"
                                                  << "C:\\NC\\O2000.NC";
    QTest::newRow("no extension, bare default runs on") << "O2000"
                                                        << "NC"
                                                        << "C:\\NC\\O2000NC";
    QTest::newRow("has extension") << "O2000.TAP"
                                   << ".NC"
                                   << "C:\\NC\\O2000.TAP";
    QTest::newRow("ends in a dot") << "O2000."
                                   << ".NC"
                                   << "C:\\NC\\O2000.";
    QTest::newRow("dot only in a folder part") << "SUB.D\\O2"
                                               << ".NC"
                                               << "C:\\NC\\SUB.D\\O2.NC";
    QTest::newRow("dot before a drive colon") << "A.B:C"
                                              << "*"
                                              << "C:\\NC\\A.B:C*";
    QTest::newRow("empty entry") << ""
                                 << ".NC"
                                 << "C:\\NC\\.NC";
}

void TestPageActions::fileNameDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, defaultExt);
    QFETCH(QString, stored);
    WindowFixture window;
    // The path and the default extension both come from answered commands, so no server is needed.
    AnswerOnce(*window.form, CommandType::Folders, "[Brevant]\r\nPath=C:\\NC\r\n");
    AnswerOnce(*window.form, CommandType::Status, ("[Brevant]\r\nDefaultExt=" + defaultExt + "\r\n").toUtf8());
    // The fake prompt will report the dialog as accepted with the typed text.
    window.prompt.answers.enqueue({true, typed});

    QTest::mouseClick(Child<QPushButton>(*window.form, "FileNameButton"), Qt::LeftButton);

    // The fake prompt records three parts joined by '|'; the real-dialog test below confirms the
    // label and the empty initial text.
    QCOMPARE(window.prompt.queries, QStringList{QStringLiteral("Filename|Filename to use in current path|")});
    QCOMPARE(window.form->session().fileName(), stored);
    QCOMPARE(Child<QLabel>(*window.form, "FilenameLabel")->text(), PathForDisplay(stored));
}

void TestPageActions::fileNameCancelled()
{
    WindowFixture window;
    window.form->session().ChooseFilePath(QStringLiteral("C:\\NC\\O1.NC"));
    // A cancelled prompt must keep the stored name; its text is never used.
    window.prompt.answers.enqueue({false, QStringLiteral("ignored")});
    window.form->FileNameButtonClick();
    QCOMPARE(window.form->session().fileName(), QStringLiteral("C:\\NC\\O1.NC"));
    QCOMPARE(Child<QLabel>(*window.form, "FilenameLabel")->text(), QStringLiteral("---"));
}

void TestPageActions::emptyFileNameThroughTheRealDialog()
{
    // Cleared settings and the real QInputDialog instead of the fixture's prompt, so the label and
    // initial text are those of the dialog the user sees.
    TestSettingsFolder::clear();
    TMainForm form(UserFilesFolder(), nullptr, ShortTimings());
    AnswerOnce(form, CommandType::Folders, "[Brevant]\r\nPath=C:\\NC\r\n");
    AnswerOnce(form, CommandType::Status, "[Brevant]\r\nDefaultExt=.NC\r\n");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString shownLabel;
    QString shownText = QStringLiteral("<no dialog>");
    // The click below blocks in the modal dialog until it closes, so a timer polls every 10 ms for
    // the dialog, records what it shows and presses Return to accept the empty entry.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &form, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before pressing Return so that no later modal dialog is answered as well.
        answer.stop();
        shownLabel = dialog->labelText();
        shownText = dialog->textValue();
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    answer.start();

    QTest::mouseClick(Child<QPushButton>(form, "FileNameButton"), Qt::LeftButton);

    QCOMPARE(shownLabel, QStringLiteral("Filename to use in current path"));
    QCOMPARE(shownText, QString());
    // Empty entry still gets the default extension, matching the "empty entry" row of
    // fileNameDialog.
    QCOMPARE(form.session().fileName(), QStringLiteral("C:\\NC\\.NC"));
    QCOMPARE(Child<QLabel>(form, "FilenameLabel")->text(), QStringLiteral("C:\\ NC\\ .NC"));
}

void TestPageActions::viewWithoutFileDoesNothing()
{
    FakeServer server;
    WindowFixture window;
    window.connectTo(server);
    // No file has been chosen, so View sends nothing, leaves page 0 and keeps the "---" label.
    QTest::mouseClick(Child<QPushButton>(*window.form, "ViewFileButton"), Qt::LeftButton);
    QCOMPARE(server.requestCount(), 0);
    QCOMPARE(window.form->pageIndex(), 0);
    QCOMPARE(Child<QLabel>(*window.form, "ViewLabel")->text(), QStringLiteral("---"));
}

void TestPageActions::folderTapIsDeferred()
{
    FakeServer server;
    // This queued listing is the reply to the downlevel request the tap eventually sends.
    server.enqueueBody(kListing);
    WindowFixture window;
    window.connectTo(server);
    window.form->setPageIndex(3);
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    ShowListing(window, kListing);

    // Row 0 is the JOBS folder.
    TapRow(*window.form, 0);

    // The tap records the folder and starts FolderTimer at once, but the request waits until the
    // timer fires, which the QTRY below waits for.
    QCOMPARE(SessionProbe::state(window.form->session()).DownFolder, QStringLiteral("JOBS"));
    QVERIFY(Child<QTimer>(*window.form, "FolderTimer")->isActive());
    QCOMPARE(server.requestCount(), 0);
    QTRY_COMPARE(server.requestCount(), 1);
    QCOMPARE(server.lastRequestLine(),
             QStringLiteral("GET /?command=downlevel&downfolder=JOBS&version=1&machine=&mask=*&filename="));
    QTRY_VERIFY(!Child<QTimer>(*window.form, "FolderTimer")->isActive());
}

void TestPageActions::twoQuickTapsGiveOneCommand()
{
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body(kListing));
    Timings slowTimer = ShortTimings();
    // At 200 ms both taps fall within one timer interval, so the second tap replaces the first
    // rather than adding a request.
    slowTimer.folderTimerMs = 200;
    WindowFixture window(slowTimer);
    window.connectTo(server);
    ShowListing(window, kListing);

    window.form->FileListViewItemClick(0);
    window.form->FileListViewItemClick(1);

    QTRY_COMPARE(server.requestCount(), 1);
    QTRY_VERIFY(!Child<QTimer>(*window.form, "FolderTimer")->isActive());
    // Only the later tap's folder, OLD from row 1, goes out.
    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=downlevel&downfolder=OLD&version=1&machine=&mask=*&filename=")});
}

void TestPageActions::placeholderRowGoesUp_data()
{
    QTest::addColumn<QByteArray>("reply");
    // In both rows, tapping row 0 sends uplevel, even when the listing names a real folder with
    // the placeholder's text.
    QTest::newRow("empty folder") << QByteArray("[Brevant]\nPath=C:\\NC\\EMPTY\n");
    QTest::newRow("a folder named like the placeholder")
        << QByteArray("[Brevant]\nPath=C:\\NC\nFolderCount=1\nFolder0=No Subfolders\n");
}

void TestPageActions::placeholderRowGoesUp()
{
    QFETCH(QByteArray, reply);
    FakeServer server;
    server.enqueueBody(kListing);
    WindowFixture window;
    window.connectTo(server);
    ShowListing(window, reply);

    window.form->FileListViewItemClick(0);

    QTRY_COMPARE(server.requestCount(), 1);
    QCOMPARE(server.lastRequestLine(), QStringLiteral("GET /?command=uplevel&version=1&machine=&mask=*&filename="));
    // kListing answers the uplevel, giving its two folders and one file as three rows.
    QTRY_COMPARE(Child<FileListModel>(*window.form, "FileListRows")->rowCount(), 3);
}

void TestPageActions::fileTapChoosesFile()
{
    FakeServer server;
    WindowFixture window;
    window.connectTo(server);
    ShowListing(window, kListing);
    window.form->setPageIndex(3);

    // Row 2 is the file: it becomes the chosen file and the form returns to page 0 without
    // starting FolderTimer or sending any request.
    window.form->FileListViewItemClick(2);

    QCOMPARE(SessionProbe::state(window.form->session()).DownFolder, QStringLiteral("O1000.NC"));
    QCOMPARE(window.form->session().fileName(), QStringLiteral("C:\\NC\\O1000.NC"));
    QCOMPARE(Child<QLabel>(*window.form, "FilenameLabel")->text(), QStringLiteral("C:\\ NC\\ O1000.NC"));
    QTRY_COMPARE(window.form->pageIndex(), 0);
    QVERIFY(!Child<QTimer>(*window.form, "FolderTimer")->isActive());
    QCOMPARE(server.requestCount(), 0);
}

void TestPageActions::viewDuringTheSlideShowsTheViewPage()
{
    FakeServer server;
    server.enqueueBody("O1000\r\nC:\\\\NC\\\\O1000.NC\r\nG0 X0\r\n");
    Timings timings = ShortTimings();
    // The default slide time is restored so that the slide back to page 0 is still running when
    // View is clicked.
    timings.slideMs = Timings().slideMs;
    WindowFixture window(timings);
    TMainForm& form = *window.form;
    window.connectTo(server);
    form.setPageIndex(3);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ShowListing(window, kListing);

    TapRow(form, 2);
    QVERIFY(Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    // View clicked mid-slide sends its request at once; the slide must then end on page 4 with
    // only the view tab shown, at the origin.
    QTest::mouseClick(Child<QPushButton>(form, "ViewFileButton"), Qt::LeftButton);

    QCOMPARE(server.requestCount(), 1);
    QTRY_VERIFY(!Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    QCOMPARE(form.pageIndex(), 4);
    QVERIFY(Child<QWidget>(form, "ViewTab")->isVisible());
    QCOMPARE(Child<QWidget>(form, "ViewTab")->pos(), QPoint(0, 0));
    QVERIFY(!Child<QWidget>(form, "MainTab")->isVisible());
    QVERIFY(!Child<QWidget>(form, "FolderTab")->isVisible());
    QCOMPARE(Child<QLabel>(form, "ViewLabel")->text(), QStringLiteral("C:\\ NC\\ O1000.NC"));

    // The page actions work again afterwards.
    QTest::mouseClick(Child<QPushButton>(form, "ViewBackButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 0);
    QTRY_VERIFY(!Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    QCOMPARE(Child<QWidget>(form, "MainTab")->pos(), QPoint(0, 0));
    QVERIFY(!Child<QWidget>(form, "ViewTab")->isVisible());
}

void TestPageActions::folderNamedLikeTheViewCommandOpens()
{
    FakeServer server;
    // Listing of the opened folder: no folders and one file.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nPath=C:\\NC\\viewfile_old\nMask=*\nFileCount=1\n"
                            "File0=O3000.NC;(10) 1/1/20; 7:00\n"));
    WindowFixture window;
    TMainForm& form = *window.form;
    window.connectTo(server);
    form.setPageIndex(3);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ShowListing(window, CrLf("[Brevant]\nStatus=Ready\nPath=C:\\NC\nFolderCount=1\nFolder0=viewfile_old\n"
                             "Mask=*\n"));

    // Row 0 is the folder viewfile_old; it must open as a folder even though its name looks like a
    // view command.
    TapRow(form, 0);

    QTRY_COMPARE(Child<QLabel>(form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ viewfile_old\\ *"));
    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=downlevel&downfolder=viewfile_old&version=1&machine=&mask=*"
                                        "&filename=")});
    // No folders in this reply, yet two rows: the file sits in row 1.
    QCOMPARE(Child<FileListModel>(form, "FileListRows")->rowCount(), 2);
    QCOMPARE(Child<FileListModel>(form, "FileListRows")->row(1).text, QStringLiteral("O3000.NC"));
    // The view label and page stay as they were, so no view was started.
    QCOMPARE(Child<QLabel>(form, "ViewLabel")->text(), QStringLiteral("---"));
    QCOMPARE(form.pageIndex(), 3);
}

void TestPageActions::folderButtonsUsableAfterFailure_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Up Level") << "UpLevelButton";
    QTest::newRow("Home") << "HomeFolderButton";
    QTest::newRow("Refresh") << "RefreshFoldersButton";
}

void TestPageActions::folderButtonsUsableAfterFailure()
{
    QFETCH(QString, button);
    FakeServer server;
    // Every button gets one 500 reply; after it the path label shows the error and the buttons
    // must still accept clicks.
    server.enqueue(FakeServer::Reply::WithStatus(500));
    WindowFixture window;
    window.connectTo(server);

    // findChild, because the button name comes from the data column.
    window.form->findChild<QPushButton*>(button)->click();

    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(),
             QStringLiteral("*Error: HTTP/1.1 500 Internal Server Error"));
    QVERIFY(ButtonsUsable(*window.form));
}

QTEST_MAIN(TestPageActions)
#include "tst_pageactions.moc"
