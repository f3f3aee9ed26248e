/*
 * Drives a Session with no window against a scripted FakeServer and checks three things: the
 * request lines the server received, the calls recorded on a RecordingView, and the state the
 * session keeps afterwards. Each test queues the reply bodies in the order its commands will ask
 * for them. It builds a Headless pair and runs commands. Earlier exchanges that only set up state
 * are dropped with clearRequests() and view.take() before the command under test. The last test
 * reads the server settings from an ini file in a temporary folder instead of talking to a server.
 */
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "session/Listings.h"
#include "session/Session.h"
#include "support/FakeServer.h"
#include "support/RecordingView.h"
#include "support/SessionProbe.h"
#include "support/ShortTimings.h"
#include "support/SilentListener.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A status reply naming two machines. CurrentMachine is written in lower case, yet
// statusFillsMachines expects MILL1 at index 1 to be selected, so the session must match it
// against Machine1 without regard to case.
const QByteArray kMachines = CrLf("[Brevant]\nStatus=Ready\nMode=2\nMachineCount=2\nMachine0=LATHE\nMachine1=MILL1\n"
                                  "CurrentMachine=mill1\nDefaultExt=.NC\n");
// A home listing with one folder and two files. File0 carries a detail after the ';', which
// becomes that row's detail "(120) 5/1/24"; File1 has none.
const QByteArray kHome = CrLf("[Brevant]\nStatus=Ready\nMode=2\nPath=C:\\NC\nFolderCount=1\nFolder0=JOBS\nMask=*.NC\n"
                              "FileCount=2\nFile0=O1000.NC;(120) 5/1/24\nFile1=O2000.NC\n");
// A listing with no FolderCount or FileCount. The session turns it into the single kNoSubfolders
// placeholder row.
const QByteArray kEmptyFolder = CrLf("[Brevant]\nStatus=Ready\nMode=2\nPath=C:\\NC\\JOBS\nMask=*.NC\n");

// Builds a minimal reply with CRLF line ends already in place, so it skips CrLf. For example,
// StatusReply("Ready", 2) gives "[Brevant]\r\nStatus=Ready\r\nMode=2\r\n".
QByteArray StatusReply(const QString& status, int mode)
{
    return QStringLiteral("[Brevant]\r\nStatus=%1\r\nMode=%2\r\n").arg(status).arg(mode).toUtf8();
}

// Overload for the plain rows vector that RecordingView keeps.
QStringList Texts(const QVector<ListRow>& rows)
{
    QStringList texts;
    for (const ListRow& row : rows)
        texts.append(row.text);
    return texts;
}

// Overload for the session's ListRows, which is read by index rather than iterated.
QStringList Texts(const ListRows& rows)
{
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i)
        texts.append(rows.text(i));
    return texts;
}

// A session with no window, pointed at a scripted server.
struct Headless {
    // Members are built in the order they are declared, so view exists before session takes a
    // reference to it. In reverse, session is destroyed before view.
    explicit Headless(const FakeServer& server) : session(view, ShortTimings(), &view)
    {
        // attach comes after the Session is built, because the view needs the finished session.
        view.attach(session);
        session.setServer(server.address(), QString::number(server.port()));
    }

    RecordingView view;
    Session session;
};

} // namespace

// Needed so that FailureKind can serve as a QTest data column in failingExchange_data.
Q_DECLARE_METATYPE(FailureKind)

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statusFillsMachines();
    void refusedMachinePickGoesBackToTheServersMachine();
    void browseDownAndUp();
    void viewShowsProgram_data();
    void viewShowsProgram();
    void sendWatchedToTheEnd();
    void failingExchange_data();
    void failingExchange();
    void noAddressSendsNothing();
    void oneRequestAtATime();
    void settingsFileGivesTheServer();
};

// QTEST_GUILESS_MAIN gives a plain QCoreApplication, and this checks that no GUI application was
// created.
void TestSession::initTestCase()
{
    // A session needs no display at all.
    QVERIFY(QCoreApplication::instance()->inherits("QCoreApplication"));
    QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
}

void TestSession::statusFillsMachines()
{
    FakeServer server;
    // The folder and mask come from an earlier listing, whose reply has no mode.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nPath=C:\\NC\nMask=*.NC\n"));
    server.enqueueBody(kMachines);
    Headless headless(server);
    headless.session.CommandClick(CommandType::Folders);
    server.clearRequests();
    // take() with no argument empties the record, so only the status command's calls are compared.
    // Passing true also keeps the "paint" markers.
    headless.view.take();

    headless.session.CommandClick(CommandType::Status);

    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=status&version=1&machine=&mask=*.NC&filename=")});
    // Every step in its order, with the points where the window paints.
    QCOMPARE(headless.view.take(true), (QStringList{
                                           "status Checking Status... (red)",
                                           "paint",
                                           "lock",
                                           "status Connecting... (red)",
                                           "paint",
                                           "unlock",
                                           "status Ready (lime)",
                                           "paint",
                                           "machines LATHE,MILL1 [1]",
                                           "path C:\\ NC\\ *.NC",
                                           "paint",
                                           "status Ready (lime)",
                                           "paint",
                                       }));
    // The kMachines reply has been turned into the machine list, the selection, DefaultExt and the
    // last status. A fully good exchange leaves no failure and releases busy.
    QCOMPARE(headless.session.machines(), (QStringList{"LATHE", "MILL1"}));
    QCOMPARE(headless.session.GetSelectedMachine(), QStringLiteral("MILL1"));
    QCOMPARE(SessionProbe::state(headless.session).DefaultExt, QStringLiteral(".NC"));
    QCOMPARE(headless.session.lastStatus(), QStringLiteral("Ready"));
    QCOMPARE(headless.session.lastFailure().kind, FailureKind::None);
    QVERIFY(!headless.session.busy());
}

void TestSession::refusedMachinePickGoesBackToTheServersMachine()
{
    FakeServer server;
    server.enqueueBody(kMachines);
    // The second reply answers the Machine command with HTTP 500.
    server.enqueue(FakeServer::Reply::WithStatus(500));
    Headless headless(server);
    Session& session = headless.session;
    session.CommandClick(CommandType::Status);
    QCOMPARE(session.selectedMachineIndex(), 1);

    // A pick that the server never took: the machine command fails, and the server still works with MILL1.
    session.MachinePicked(0);
    session.CommandClick(CommandType::Machine);
    QCOMPARE(server.requestCount(), 2);
    QVERIFY(server.lastRequestLine().startsWith(QStringLiteral("GET /?command=machine&version=1&machine=LATHE&")));
    QCOMPARE(session.lastFailure().kind, FailureKind::HttpError);
    QCOMPARE(session.lastFailure().httpStatus, 500);
    // After the failed command the local pick of LATHE stays selected. The server's own machine is
    // only restored through RevertMachinePick below.
    QCOMPARE(session.GetSelectedMachine(), QStringLiteral("LATHE"));

    // While a command holds the session a pick is refused, and the selection goes back to the server's machine,
    // not to the last pick.
    // The command that holds it is a Status, whose request is under way when the pick comes.
    server.enqueueBody(kMachines);
    int reverted = -1;
    QString selected;
    // onceWaiting runs a single time while the Status request waits for its reply, so the pick and
    // the Machine command arrive while the session is busy.
    headless.view.onceWaiting = [&] {
        QVERIFY(session.busy());
        session.MachinePicked(0);
        session.CommandClick(CommandType::Machine);
        reverted = session.RevertMachinePick();
        selected = session.GetSelectedMachine();
    };
    session.CommandClick(CommandType::Status);
    // Three requests in all: the Machine command issued inside the wait sent nothing.
    QCOMPARE(server.requestCount(), 3);
    QVERIFY(server.lastRequestLine().startsWith(QStringLiteral("GET /?command=status&")));
    // RevertMachinePick returns the server's machine index 1 (MILL1), not the 0 just picked.
    QCOMPARE(reverted, 1);
    QCOMPARE(selected, QStringLiteral("MILL1"));
}

void TestSession::browseDownAndUp()
{
    FakeServer server;
    // Three replies, one each for the home, downlevel and uplevel requests.
    server.enqueueBody(kHome);
    server.enqueueBody(kEmptyFolder);
    server.enqueueBody(kHome);
    Headless headless(server);
    Session& session = headless.session;

    session.CommandClick(CommandType::HomeFolder);
    QCOMPARE(headless.view.take(), (QStringList{
                                       "clear rows",
                                       "path Connecting...",
                                       "lock",
                                       "status Connecting... (red)",
                                       "path Ready",
                                       "unlock",
                                       "status Ready (lime)",
                                       "path Loading...",
                                       "rows +1",
                                       "rows +2",
                                       "path C:\\ NC\\ *.NC",
                                       "listing done",
                                       "status Ready (lime)",
                                   }));
    // Folders come first, then files in reply order. The folder row is flagged, and the file row
    // keeps its detail.
    QCOMPARE(Texts(session.rows()), (QStringList{"JOBS", "O1000.NC", "O2000.NC"}));
    QVERIFY(session.rows().at(0).folder);
    QCOMPARE(session.rows().at(1).detail, QStringLiteral("(120) 5/1/24"));
    QCOMPARE(Texts(headless.view.rows), Texts(session.rows()));

    // A file row becomes the chosen file; a folder row's command is left to the caller.
    QCOMPARE(session.RowTapped(1), Session::TappedRow::File);
    QCOMPARE(session.fileName(), QStringLiteral("C:\\NC\\O1000.NC"));
    QCOMPARE(session.RowTapped(0), Session::TappedRow::Folder);
    // Tapping a folder row sends nothing by itself; the request goes out only in OpenTappedFolder.
    QCOMPARE(server.requestCount(), 1);
    // Index 3 lies past the three rows, so it reports None.
    QCOMPARE(session.RowTapped(3), Session::TappedRow::None);
    session.OpenTappedFolder();
    // The downlevel request still carries the chosen file, percent-encoded: ':' as %3A and '\' as
    // %5C.
    QCOMPARE(server.lastRequestLine(),
             QStringLiteral("GET /?command=downlevel&downfolder=JOBS&version=1&machine=&mask=*.NC&filename="
                            "C%3A%5CNC%5CO1000.NC"));
    QCOMPARE(Texts(session.rows()), QStringList{kNoSubfolders});
    // The entered folder is appended with a trailing backslash.
    QCOMPARE(session.currentPath(), QStringLiteral("C:\\NC\\JOBS\\"));

    // The placeholder row of a folder without subfolders goes up instead.
    QCOMPARE(session.RowTapped(0), Session::TappedRow::Folder);
    session.OpenTappedFolder();
    QVERIFY(server.lastRequestLine().startsWith(QStringLiteral("GET /?command=uplevel&")));
    QCOMPARE(Texts(session.rows()), (QStringList{"JOBS", "O1000.NC", "O2000.NC"}));
}

void TestSession::viewShowsProgram_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<bool>("shown");
    // The body opens with a blank line, a name and an escaped path. Only the lines after these are
    // expected as the program. The single byte \x80 must come out as €, so the body is not read as
    // UTF-8.
    QTest::newRow("program") << QByteArray("\r\nO1\r\nC:\\\\NC\\\\O1.NC\r\nG0 X0 \x80\r\nM30\r\n")
                             << QStringList{QString::fromUtf8("G0 X0 €"), QStringLiteral("M30")} << true;
    // An empty body shows no program and ends as an EmptyReply failure.
    QTest::newRow("empty reply") << QByteArray() << QStringList{} << false;
}

void TestSession::viewShowsProgram()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, program);
    QFETCH(bool, shown);
    FakeServer server;
    // A status reply with no mode. It is checked below as still held after the view reply.
    server.enqueueBody("[Brevant]\r\nStatus=Ready\r\n");
    server.enqueueBody(body);
    Headless headless(server);
    headless.session.CommandClick(CommandType::Status);
    headless.session.ChooseFilePath(QStringLiteral("C:\\NC\\O1.NC"));
    headless.view.take();

    headless.session.CommandClick(CommandType::ViewFile);

    // mask= is empty because no listing has set one in this test.
    QCOMPARE(server.lastRequestLine(),
             QStringLiteral("GET /?command=viewfile&version=1&machine=&mask=&filename=C%3A%5CNC%5CO1.NC"));
    QCOMPARE(headless.view.program, program);
    const QStringList calls = headless.view.take();
    // The view label first shows Connecting... and only names the file when a program is shown.
    QCOMPARE(calls.first(), QStringLiteral("view label Connecting..."));
    QCOMPARE(calls.contains(QStringLiteral("view ready")), shown);
    QCOMPARE(calls.contains(QStringLiteral("view label C:\\ NC\\ O1.NC")), shown);
    // The view reply never replaces the reply document.
    int mode = 0;
    QCOMPARE(ReadServerStatus(SessionProbe::state(headless.session).ReplyDocument, mode), QStringLiteral("Ready"));
    QCOMPARE(headless.session.lastFailure().kind, shown ? FailureKind::None : FailureKind::EmptyReply);
}

void TestSession::sendWatchedToTheEnd()
{
    FakeServer server;
    // This status reply fills MILL1 as the machine that later requests carry.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nMachineCount=2\nMachine0=LATHE\nMachine1=MILL1\n"
                            "CurrentMachine=MILL1\n"));
    server.enqueueBody(StatusReply(QStringLiteral("Sending O1000"), 1));
    for (int percent : {10, 60})
        server.enqueueBody(StatusReply(QStringLiteral("Sending O1000 %1%").arg(percent), 1));
    // Once the queue runs out, every further request gets Finished Sending with mode 2.
    server.setDefaultReply(FakeServer::Reply::Body(StatusReply(QStringLiteral("Finished Sending"), 2)));
    Headless headless(server);
    Session& session = headless.session;
    session.CommandClick(CommandType::Status);
    session.ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    server.clearRequests();
    headless.view.take();
    headless.view.statuses.clear();

    session.CommandClick(CommandType::Send);
    // Send returns with the watch timer still running. The polls happen on later ticks, until the
    // Finished Sending reply stops the timer.
    QVERIFY(session.notificationTimer().isActive());
    QTRY_VERIFY(!session.notificationTimer().isActive());

    const QString suffix = QStringLiteral("&version=1&machine=MILL1&mask=&filename=C%3A%5CNC%5CO1000.NC");
    // One send and then three notify polls, each answered in turn by 10%, 60% and the default
    // reply.
    QCOMPARE(server.requestLines(), (QStringList{"GET /?command=send" + suffix, "GET /?command=notify" + suffix,
                                                 "GET /?command=notify" + suffix, "GET /?command=notify" + suffix}));
    QCOMPARE(headless.view.statuses, (QStringList{"Connecting...", "Sending O1000", "Sending O1000 10%",
                                                  "Sending O1000 10%", "Sending O1000 60%", "Finished Sending"}));
    // The transfer's end unlocks the view after the final status, and endedTransfers records it
    // once.
    QCOMPARE(headless.view.take().last(2), (QStringList{"status Finished Sending (lime)", "unlock"}));
    QCOMPARE(session.lastStatus(), QStringLiteral("Finished Sending"));
    QCOMPARE(headless.view.endedTransfers, QStringList{QStringLiteral("Finished Sending")});
    QVERIFY(!session.busy());
}

void TestSession::failingExchange_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("report");
    QTest::addColumn<FailureKind>("kind");
    // Each row names a scenario and the exact report expected on both the status and the path
    // line; every report starts with '*'.
    QTest::newRow("refused") << "refused"
                             << "*Error: Socket Error # 111\nConnection refused." << FailureKind::NotReached;
    QTest::newRow("connect time-out") << "silent"
                                      << "*Server Not Found" << FailureKind::NotReached;
    QTest::newRow("rejected") << "400"
                              << "*Error: HTTP/1.1 400 Bad Request" << FailureKind::HttpError;
    // Here the reply is a BOM followed by a byte that is not valid UTF-8.
    QTest::newRow("undecodable") << "badutf8"
                                 << "*Error: No mapping for the Unicode character exists in the target multi-byte "
                                    "code page"
                                 << FailureKind::BadReply;
}

void TestSession::failingExchange()
{
    QFETCH(QString, scenario);
    QFETCH(QString, report);
    QFETCH(FailureKind, kind);
    FakeServer server;
    SilentListener silent;
    // The last good reply, a listing without a mode.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nPath=C:\\NC\nFolderCount=1\nFolder0=JOBS\n"));
    // Only the 400 and badutf8 scenarios need a second scripted reply. The other two point the
    // session at a different port.
    if (scenario == QLatin1String("400"))
        server.enqueue(FakeServer::Reply::WithStatus(400));
    else if (scenario == QLatin1String("badutf8"))
        server.enqueueBody("\xEF\xBB\xBF[Brevant]\r\nStatus=\xFF\r\n");
    Headless headless(server);
    headless.session.CommandClick(CommandType::Folders);
    headless.view.take();
    if (scenario == QLatin1String("silent")) {
        // The session is pointed at the port of a listener that is expected never to answer, so
        // the connection times out.
        headless.session.setServer(QStringLiteral("127.0.0.1"), QString::number(silent.port()));
    } else if (scenario == QLatin1String("refused")) {
        // gone is destroyed at the end of this block, before the command runs against its address.
        FakeServer gone;
        headless.session.setServer(gone.address(), QString::number(gone.port()));
    }

    headless.session.CommandClick(CommandType::Folders);

    // The rows are cleared before the request, and the failure report replaces the path text
    // before the final unlock.
    QCOMPARE(headless.view.take(),
             (QStringList{"clear rows", "lock", "path Connecting...", "lock", "status Connecting... (red)", "unlock",
                          "status " + report + " (red)", "path " + report, "unlock"}));
    QCOMPARE(headless.session.lastStatus(), report);
    QCOMPARE(headless.session.lastFailure().kind, kind);
    QVERIFY(headless.session.rows().isEmpty());
    QVERIFY(!headless.session.busy());
    // The last good reply still answers.
    int mode = 0;
    QCOMPARE(ReadServerStatus(SessionProbe::state(headless.session).ReplyDocument, mode), QStringLiteral("Ready"));

    // The next good exchange clears the failure.
    server.enqueueBody(kHome);
    // Pointing the session back at the scripted server checks that one good exchange clears the
    // failure kind.
    headless.session.setServer(server.address(), QString::number(server.port()));
    headless.session.CommandClick(CommandType::Folders);
    QCOMPARE(headless.session.lastFailure().kind, FailureKind::None);
    QCOMPARE(headless.session.lastStatus(), QStringLiteral("Ready"));
}

void TestSession::oneRequestAtATime()
{
    // Events run while a request waits. Whatever they ask of the session then, no second request starts: a second
    // command's exchange is refused, and a tick of the watch's timer leaves its poll to the next tick.
    FakeServer server;
    // Answers the watch's first poll. Every later request gets kHome, held back by the stall, so
    // the Folders request stays waiting.
    server.enqueueBody(StatusReply(QStringLiteral("Sending O1000"), 1));
    server.setDefaultReply(FakeServer::Reply::Stalled(kHome, 500));
    Headless headless(server);
    Session& session = headless.session;
    // A watch runs: its first poll has been answered, and its timer goes on.
    session.WatchTransfer();
    QVERIFY(session.notificationTimer().isActive());
    bool nestedRefused = false;
    // Inside the wait the watch timer must tick at least once and stay active. A direct
    // SendRequest must return false.
    headless.view.onceWaiting = [&] {
        QVERIFY(SessionProbe::requestUnderWay(session));
        QVERIFY(headless.view.waiting);
        // The watch's own timer ticks while the request waits.
        QSignalSpy ticks(&session.notificationTimer(), &QTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 1);
        QVERIFY(session.notificationTimer().isActive());
        nestedRefused = !session.SendRequest(CommandType::Status);
    };

    session.MyCommand(CommandType::Folders);

    QVERIFY(nestedRefused);
    // Two requests: the watch's first poll and the Folders command. The timer ticks during the
    // wait sent no poll.
    QCOMPARE(server.requestCount(), 2);
    QVERIFY(server.lastRequestLine().startsWith(QStringLiteral("GET /?command=folders&")));
    // The refused nested request shows this status.
    QVERIFY(headless.view.statuses.contains(QStringLiteral("*Error: A request to the server is already under way")));
    QVERIFY(!SessionProbe::requestUnderWay(session));
    QVERIFY(!headless.view.waiting);
}

void TestSession::noAddressSendsNothing()
{
    // A machine and a file are chosen, from a server the session then no longer knows.
    FakeServer server;
    // This reply provides the machine MILL1, and a file is then chosen, so the only thing the Send
    // lacks is an address.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nMachineCount=1\nMachine0=MILL1\nCurrentMachine=MILL1\n"));
    Headless headless(server);
    Session& session = headless.session;
    RecordingView& view = headless.view;
    session.CommandClick(CommandType::Status);
    session.ChooseFilePath(QStringLiteral("C:\\NC\\O1.NC"));
    // An empty address with a valid port.
    session.setServer(QString(), QStringLiteral("80"));
    view.take();

    session.CommandClick(CommandType::Send);

    // The command still locks the view and shows Connecting... before it reports the missing
    // address and unlocks.
    QCOMPARE(view.take(), (QStringList{"lock", "status Connecting... (red)", "status Need IP Address in Settings (red)",
                                       "path Need IP Address in Settings", "unlock"}));
    QCOMPARE(session.lastFailure().kind, FailureKind::NoAddress);
    // The failed Send starts no watch. Only the earlier status request reached the server.
    QVERIFY(!session.notificationTimer().isActive());
    QCOMPARE(server.requestCount(), 1);
}

void TestSession::settingsFileGivesTheServer()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Farolin.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // FileMask is written as ".NC" and is expected back as "*.NC". The address list holds only the
    // address already in use.
    file.write("[Farolin]\nIPAddress=10.0.0.7\nPort=8080\nFileMask=.NC\n[IPAddressList]\nAddress0=10.0.0.7\n");
    file.close();
    const QByteArray before = [&file] {
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    file.close();

    RecordingView view;
    Session session(view, ShortTimings(), &view);
    view.attach(session);
    // The folder path is given with a trailing slash; the settings file is looked up inside it.
    session.setUserFilesPath(folder.path() + u'/');
    session.LoadSettings();

    QCOMPARE(session.address(), QStringLiteral("10.0.0.7"));
    QCOMPARE(session.port(), QStringLiteral("8080"));
    // The address history starts with kDemonstrationHost, ahead of the address read from the file.
    QCOMPARE(session.addressHistory(), (QStringList{kDemonstrationHost, "10.0.0.7"}));
    QCOMPARE(session.fileMask(), QStringLiteral("*.NC"));
    // After a plain load, the settings report no change of address.
    QVERIFY(!SessionProbe::settings(session).addressChanged());
    // Reading the settings writes nothing.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes must be identical to those captured before LoadSettings.
    QCOMPARE(file.readAll(), before);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
