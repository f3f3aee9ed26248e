// Starts the real brevant-sim on an ephemeral port, on a copy of the demo workshop, and talks raw HTTP to it.

#include "ReplyKeys.h"

#include "sim/FolderCopy.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// Runs one simulator process for the whole test case on a temporary copy of the demo workshop, and
// the slots talk to it in declaration order, which is the order QtTest runs them. The server keeps
// its current machine, folder and mask between requests, so later slots rely on earlier ones
// leaving it in the MILL home folder with mask *.NC.
class TestSimServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void statusNamesTheDemoMachines();
    void browsingFolders();
    void viewSendsTheProgram();
    void sendRunsToFinished();
    void receiveCreatesTheFile();
    void escapesAreRefused();
    void busyLineAndReset();
    void unknownCommandIsBadRequest();
    void droppedLineOption();
    void answersWithoutServing_data();
    void answersWithoutServing();
    void manyClientsAtOnce();
    void oneLogLinePerRequest();
    void demoCopyHoldsTheLargeProgram();

private:
    // The zero status and false wellFormed stay as they are when no HTTP reply came back at all,
    // such as on a refused connection or a timeout, so a dead server shows up as failed
    // comparisons.
    struct Answer {
        int status = 0;
        QByteArray body;
        QMap<QString, QString> keys;
        bool wellFormed = false;
    };
    // Every request made through get is counted, even one that fails, and oneLogLinePerRequest
    // compares that count with the server's log.
    Answer get(const QByteArray& query)
    {
        ++m_requests;
        return fetch(m_port, query);
    }
    // Static and uncounted, so it can also talk to a second simulator on another port without its
    // requests being expected in this server's log.
    static Answer fetch(int port, const QByteArray& query);
    // Each poll goes through get, so the requests made while a QTRY loop waits on a transfer are
    // counted too.
    QString notifyStatus()
    {
        return get("command=notify&version=1&machine=VMC-500&mask=*.NC&filename=").keys.value("Status");
    }
    // The simulator gets this folder through --root, so the files the tests write, such as
    // O7777.NC, land in the temporary copy.
    QString workshop() const { return m_dir.path() + QStringLiteral("/workshop"); }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_logPath;
    int m_port = 0;
    // Atomic because manyClientsAtOnce calls get from twelve threads at once.
    std::atomic<int> m_requests{0};
};

namespace {

// Gives an empty array when the file cannot be opened, so polling for the log before the process
// has made it simply reads as "nothing yet".
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestSimServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The copy is checked for a program known to be in the demo, so an empty or partial copy fails
    // here and not in a later test.
    QVERIFY(sim::CopyFolder(QStringLiteral(BREVANT_SIM_DEMO_DIR "/workshop"), workshop()));
    QVERIFY(QFile::exists(workshop() + QStringLiteral("/MILL/O1000.NC")));
    m_logPath = m_dir.path() + QStringLiteral("/sim.log");
    // Standard output goes to a file because its first line tells the port and the lines after it
    // are the request log that oneLogLinePerRequest counts.
    m_process.setStandardOutputFile(m_logPath);
    m_process.setStandardErrorFile(m_dir.path() + QStringLiteral("/sim.err"));
    // Port 0 lets the system pick a free port, and a speed of 5 makes the simulated transfers five
    // times shorter, so sends and receives end within the timeouts below.
    m_process.start(QStringLiteral(BREVANT_SIM_PATH),
                    {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--root"), workshop(),
                     QStringLiteral("--machines"), QStringLiteral(BREVANT_SIM_DEMO_DIR "/machines.ini"),
                     QStringLiteral("--speed"), QStringLiteral("5")});
    QVERIFY2(m_process.waitForStarted(5000), qPrintable(m_process.errorString()));

    // The first line tells the port.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(m_logPath).contains('\n') || m_process.state() != QProcess::Running, 10000);
    const QByteArray log = ReadAll(m_logPath);
    const QByteArray firstLine = log.left(log.indexOf('\n'));
    // On failure the message is the simulator's standard error, which holds the reason it did not
    // start.
    QVERIFY2(firstLine.startsWith("listening on 127.0.0.1:"), ReadAll(m_dir.path() + "/sim.err").constData());
    m_port = firstLine.mid(firstLine.lastIndexOf(':') + 1).toInt();
    QVERIFY(m_port > 0);
    // Any warning the simulator writes at startup fails the test.
    QVERIFY(ReadAll(m_dir.path() + "/sim.err").isEmpty());
}

// Skips everything when the process is already gone, such as after a failed start. Otherwise
// terminate asks the simulator to stop, and it has to shut down by itself and exit normally with
// code 0 within 10 seconds.
void TestSimServer::cleanupTestCase()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    QVERIFY(m_process.waitForFinished(10000));
    QCOMPARE(m_process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process.exitCode(), 0);
    // The shipped demo is never touched.
    QVERIFY(!QFile::exists(QStringLiteral(BREVANT_SIM_DEMO_DIR "/workshop/MILL/O7777.NC")));
}

// A new client is made for each call, so nothing is held open between requests and each thread in
// manyClientsAtOnce works with its own client.
TestSimServer::Answer TestSimServer::fetch(int port, const QByteArray& query)
{
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false); // the query goes out exactly as written, "+" and "%" included
    // Both timeouts are 5 seconds, so a server that hangs makes the request fail instead of
    // blocking the test.
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(5, 0);
    Answer answer;
    const auto result = client.Get(("/?" + query).toStdString());
    // Leaves the default Answer: status 0, empty body, no keys, not well formed.
    if (!result)
        return answer;
    answer.status = result->status;
    answer.body = QByteArray::fromStdString(result->body);
    // ReplyKeys reports through the pointer whether the body parsed as key lines.
    answer.keys = ReplyKeys(answer.body, &answer.wellFormed);
    return answer;
}

// Mode is 2 while the line is idle and 1 while a transfer runs, as sendRunsToFinished shows; the
// machines come in the order of the demo's machines.ini.
void TestSimServer::statusNamesTheDemoMachines()
{
    const Answer answer = get("command=status&version=1&machine=&mask=&filename=");
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.wellFormed);
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Ready"));
    QCOMPARE(answer.keys.value("Mode"), QStringLiteral("2"));
    QCOMPARE(answer.keys.value("MachineCount"), QStringLiteral("3"));
    QCOMPARE(answer.keys.value("Machine0"), QStringLiteral("VMC-500"));
    QCOMPARE(answer.keys.value("Machine1"), QStringLiteral("LATHE-250"));
    QCOMPARE(answer.keys.value("Machine2"), QStringLiteral("ROUTER-3"));
    QCOMPARE(answer.keys.value("CurrentMachine"), QStringLiteral("VMC-500"));
    QCOMPARE(answer.keys.value("DefaultExt"), QStringLiteral(".NC"));
}

// Walks from the MILL home folder up to C:\NC, down two levels into ARCHIVE\2023 and back home,
// then changes the mask and sets it back. A file row is "name;(size) m/d/yy; h:mm", and 1265 is
// the size of the demo's O1000.NC.
void TestSimServer::browsingFolders()
{
    Answer answer = get("command=folders&version=1&machine=VMC-500&mask=&filename=");
    QVERIFY(answer.wellFormed);
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC\\MILL"));
    QCOMPARE(answer.keys.value("FolderCount"), QStringLiteral("1"));
    QCOMPARE(answer.keys.value("Folder0"), QStringLiteral("FIXTURES"));
    QCOMPARE(answer.keys.value("Mask"), QStringLiteral("*.NC"));
    QCOMPARE(answer.keys.value("FileCount"), QStringLiteral("3"));
    QCOMPARE(answer.keys.value("Version"), QStringLiteral("1"));
    const QRegularExpression row(QStringLiteral("^O1000\\.NC;\\(1265\\) \\d{1,2}/\\d{1,2}/\\d\\d; \\d{1,2}:\\d\\d$"));
    QVERIFY2(row.match(answer.keys.value("File0")).hasMatch(), qPrintable(answer.keys.value("File0")));

    // From MILL one level up is C:\NC, whose four folders come in name order, ARCHIVE first and
    // ROUTER last.
    answer = get("command=uplevel&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC"));
    QCOMPARE(answer.keys.value("FolderCount"), QStringLiteral("4"));
    QCOMPARE(answer.keys.value("Folder0"), QStringLiteral("ARCHIVE"));
    QCOMPARE(answer.keys.value("Folder3"), QStringLiteral("ROUTER"));

    // The encoded backslash makes "ARCHIVE\2023", so one downlevel goes two folders down.
    answer = get("command=downlevel&downfolder=ARCHIVE%5C2023&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC\\ARCHIVE\\2023"));
    QCOMPARE(answer.keys.value("FileCount"), QStringLiteral("2"));

    // Without a command word the server lists the folder it is in.
    answer = get("&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC\\ARCHIVE\\2023"));

    // homefolder goes back to the current machine's home folder, wherever the listing is.
    answer = get("command=homefolder&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC\\MILL"));

    // search changes the mask in force. The last request puts *.NC back, because the mask stays
    // for every later listing and later tests count *.NC files.
    answer = get("command=search&version=1&machine=VMC-500&mask=*.TXT&filename=");
    QCOMPARE(answer.keys.value("Mask"), QStringLiteral("*.TXT"));
    QCOMPARE(answer.keys.value("FileCount"), QStringLiteral("1"));
    QVERIFY(answer.keys.value("File0").startsWith(QStringLiteral("SETUP.TXT;(")));
    get("command=search&version=1&machine=VMC-500&mask=*.NC&filename=");
}

// The reply is the header line, then the full path with each backslash doubled (each "\\\\" in the
// literal is two backslashes in the body), then the program's bytes as they are, with no key lines
// after them.
void TestSimServer::viewSendsTheProgram()
{
    const Answer answer =
        get("command=viewfile&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5CMILL%5CO1000.NC");
    QCOMPARE(answer.status, 200);
    const QByteArray program = ReadAll(workshop() + QStringLiteral("/MILL/O1000.NC"));
    QVERIFY(!program.isEmpty());
    QCOMPARE(answer.body, QByteArray("[Brevant]\r\nC:\\\\NC\\\\MILL\\\\O1000.NC\r\n") + program);
}

// The send reply shows 0% and Mode 1 at once. Polling then waits for the end of the transfer, and
// a bare notify with no other parameters still gives the idle Mode.
void TestSimServer::sendRunsToFinished()
{
    const Answer answer = get("command=send&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5CMILL%5CO1000.NC");
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Sending O1000.NC 0%"));
    QCOMPARE(answer.keys.value("Mode"), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(notifyStatus(), QStringLiteral("Finished Sending"), 10000);
    QCOMPARE(get("command=notify").keys.value("Mode"), QStringLiteral("2"));
}

// The simulated machine waits before it starts sending, so this test allows 15 seconds, more than
// the send test does.
void TestSimServer::receiveCreatesTheFile()
{
    const QString target = workshop() + QStringLiteral("/MILL/O7777.NC");
    QVERIFY(!QFile::exists(target));
    const Answer answer =
        get("command=receive&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5CMILL%5CO7777.NC");
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Waiting for VMC-500..."));
    QCOMPARE(answer.keys.value("Mode"), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(notifyStatus(), QStringLiteral("Finished Receiving"), 15000);
    QVERIFY(QFile::exists(target));
    // The written program begins with a line naming the machine it came from.
    QVERIFY(ReadAll(target).startsWith("%\r\nO7777 (RECEIVED FROM VMC-500)\r\n"));
    const Answer listing = get("command=folders&version=1&machine=VMC-500&mask=*.NC&filename=");
    // The three demo *.NC programs plus the new one; O7777.NC sorts after the others and so comes
    // back as File3.
    QCOMPARE(listing.keys.value("FileCount"), QStringLiteral("4"));
    QVERIFY(listing.keys.value("File3").startsWith(QStringLiteral("O7777.NC;(")));
}

// Refusals come back as HTTP 200 with the reason in Status, and they leave the current folder at
// MILL.
void TestSimServer::escapesAreRefused()
{
    Answer answer = get("command=downlevel&downfolder=..%5C&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.status, 200);
    QVERIFY2(answer.keys.value("Status").startsWith(QStringLiteral("Refused \"..\\\":")), answer.body.constData());
    QCOMPARE(answer.keys.value("Path"), QStringLiteral("C:\\NC\\MILL"));

    // From MILL, ..\..\sim.log would lead to the temporary folder that holds this test's log; the
    // next checks make sure none of the log's text comes back.
    answer = get("command=viewfile&version=1&machine=VMC-500&mask=*.NC&filename=..%5C..%5Csim.log");
    QCOMPARE(answer.status, 200);
    QVERIFY2(answer.body.contains("\r\nStatus=Refused "), answer.body.constData());
    QVERIFY(!answer.body.contains("listening on"));

    answer = get("command=receive&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5C..%5Cevil.NC");
    QVERIFY2(answer.keys.value("Status").startsWith(QStringLiteral("Receive Canceled: Refused ")),
             answer.body.constData());
    QCOMPARE(answer.keys.value("Mode"), QStringLiteral("2"));
    answer = get("command=receive&version=1&machine=VMC-500&mask=*.NC&filename=D%3A%5Cevil.NC");
    QVERIFY(answer.keys.value("Status").contains(QStringLiteral("drive D:")));
    QVERIFY(!QFile::exists(m_dir.path() + QStringLiteral("/evil.NC")));
    // reset gives Ready here because nothing is running, so the next tests start from the ready
    // status.
    QCOMPARE(get("command=reset").keys.value("Status"), QStringLiteral("Ready"));
}

// Switches to LATHE-250, starts a send and tries a second one while the line is busy. reset then
// cancels the first, and its reply carries the machine keys. Its Canceled status lasts for that
// reply only, and the test switches back to VMC-500 so the later tests are in MILL again.
void TestSimServer::busyLineAndReset()
{
    get("command=machine&version=1&machine=LATHE-250&mask=*.NC&filename=");
    Answer answer = get("command=send&version=1&machine=LATHE-250&mask=*.MIN&filename=C%3A%5CNC%5CLATHE%5CO2000.MIN");
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Sending O2000.MIN 0%"));
    answer = get("command=send&version=1&machine=LATHE-250&mask=*.MIN&filename=C%3A%5CNC%5CLATHE%5CO2001.MIN");
    QVERIFY2(answer.keys.value("Status").contains(QStringLiteral("busy")), answer.body.constData());
    answer = get("command=reset&version=1&machine=LATHE-250&mask=*.MIN&filename=");
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Canceled"));
    QCOMPARE(answer.keys.value("CurrentMachine"), QStringLiteral("LATHE-250"));
    QCOMPARE(answer.keys.value("DefaultExt"), QStringLiteral(".MIN"));
    QCOMPARE(get("command=status").keys.value("Status"), QStringLiteral("Ready"));
    get("command=machine&version=1&machine=VMC-500&mask=*.NC&filename=");
}

// oneLogLinePerRequest looks in the log for the line of this very request and its 400.
void TestSimServer::unknownCommandIsBadRequest()
{
    const Answer answer = get("command=format&version=1&machine=VMC-500&mask=*.NC&filename=");
    QCOMPARE(answer.status, 400);
    QCOMPARE(answer.body, QByteArray("Bad Request"));
}

// 101 is one past the largest accepted percentage, so the simulator exits with code 2 before it
// listens. A second simulator then works on the same workshop; its output is read through the
// pipe, and it is reached with fetch so its requests are not counted against the main server's
// log.
void TestSimServer::droppedLineOption()
{
    QProcess refused;
    refused.start(QStringLiteral(BREVANT_SIM_PATH), {QStringLiteral("--port"), QStringLiteral("0"),
                                                     QStringLiteral("--drop-line-at"), QStringLiteral("101")});
    QVERIFY(refused.waitForFinished(10000));
    QCOMPARE(refused.exitCode(), 2);
    QVERIFY(refused.readAllStandardError().contains("--drop-line-at needs a number from 0 to 100"));

    // A second simulator on the same workshop, whose line drops half way.
    QProcess dropping;
    dropping.start(QStringLiteral(BREVANT_SIM_PATH),
                   {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--root"), workshop(),
                    QStringLiteral("--machines"), QStringLiteral(BREVANT_SIM_DEMO_DIR "/machines.ini"),
                    QStringLiteral("--speed"), QStringLiteral("5"), QStringLiteral("--drop-line-at"),
                    QStringLiteral("50")});
    // canReadLine needs a whole first line; the NotRunning check ends the wait early if the
    // process has already quit.
    QTRY_VERIFY_WITH_TIMEOUT(dropping.canReadLine() || dropping.state() == QProcess::NotRunning, 10000);
    const QByteArray firstLine = dropping.readLine().trimmed();
    QVERIFY2(firstLine.startsWith("listening on 127.0.0.1:"), firstLine.constData());
    const int port = firstLine.mid(firstLine.lastIndexOf(':') + 1).toInt();
    const Answer answer =
        fetch(port, "command=send&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5CMILL%5CO1000.NC");
    QCOMPARE(answer.keys.value("Status"), QStringLiteral("Sending O1000.NC 0%"));
    // With the drop at 50%, the send ends as canceled and the status names the percentage where it
    // stopped.
    QTRY_COMPARE_WITH_TIMEOUT(fetch(port, "command=notify").keys.value("Status"),
                              QStringLiteral("Send Canceled: the line dropped at 50%"), 10000);
    dropping.terminate();
    QVERIFY(dropping.waitForFinished(10000));
    // Like the main server, the second one has to exit with code 0 when terminated.
    QCOMPARE(dropping.exitCode(), 0);
}

// Options that end the program before it listens: it prints what was asked, or why it cannot start, and serves
// nothing.
void TestSimServer::answersWithoutServing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    // Part of standard error; none at all where empty.
    QTest::addColumn<QByteArray>("error");

    // The only case that succeeds: the program name and version on standard output and nothing at
    // all on standard error.
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("brevant-sim " BREVANT_SIM_VERSION "\n")
                             << QByteArray();
    QTest::newRow("an option it does not know")
        << QStringList{"--port", "0", "--help-all"} << 2 << QByteArray() << QByteArray("Unknown option 'help-all'");
    // 65536 is one more than the largest port, 65535.
    QTest::newRow("a port out of range") << QStringList{"--port", "65536"} << 2 << QByteArray()
                                         << QByteArray("--port needs a number from 0 to 65535");
    QTest::newRow("no speed") << QStringList{"--port", "0", "--speed", "0"} << 2 << QByteArray()
                              << QByteArray("--speed needs a number above 0");
    // Ends with code 2 and a message naming the folder, because the given workshop path is not a
    // folder.
    QTest::newRow("a workshop folder that is not there")
        << QStringList{"--port", "0", "--root", "/nonexistent/workshop"} << 2 << QByteArray()
        << QByteArray("the workshop folder /nonexistent/workshop is not a folder");
}

// A timeout in waitForFinished means the simulator went on to serve instead of exiting. An empty
// expected error demands a wholly empty standard error; any other value only has to appear
// somewhere in it.
void TestSimServer::answersWithoutServing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, error);

    QProcess process;
    process.start(QStringLiteral(BREVANT_SIM_PATH), arguments);
    QVERIFY2(process.waitForFinished(10000), "brevant-sim went on running");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(process.readAllStandardOutput(), out);
    const QByteArray errorText = process.readAllStandardError();
    if (error.isEmpty())
        QCOMPARE(errorText, QByteArray());
    else
        QVERIFY2(errorText.contains(error), errorText.constData());
}

// Twelve threads send fifteen requests each, 180 in all, starting at different places in the query
// list, so (t + i) % 6 puts different commands side by side. Failures are counted in an atomic and
// compared once after all threads have joined.
void TestSimServer::manyClientsAtOnce()
{
    const QList<QByteArray> queries{"command=status",
                                    "command=folders",
                                    "command=notify",
                                    "command=viewfile&filename=C%3A%5CNC%5CMILL%5CO1001.NC",
                                    "command=downlevel&downfolder=..%5C..",
                                    "command=search&mask=*.NC"};
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 12; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 15; ++i) {
                const QByteArray& query = queries[(t + i) % queries.size()];
                // The reply to viewfile carries program text after its header, so only its status
                // and header are checked, not its key lines.
                const Answer answer = get(query + "&version=1&machine=VMC-500&mask=*.NC");
                if (answer.status != 200 || !answer.body.startsWith("[Brevant]\r\n") ||
                    (!query.contains("viewfile") && !answer.wellFormed))
                    ++bad;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(bad.load(), 0);
    // After the load the server is still in MILL; the refused downlevel among the queries moved
    // nothing.
    QCOMPARE(get("command=folders").keys.value("Path"), QStringLiteral("C:\\NC\\MILL"));
}

// Counts " GET /?" in the log against every request made through get. QTRY allows for a log line
// that is written a little after its reply. Requests that fetch sent to other simulators are
// neither counted nor in this log.
void TestSimServer::oneLogLinePerRequest()
{
    QTRY_COMPARE_WITH_TIMEOUT(ReadAll(m_logPath).count(" GET /?"), qsizetype(m_requests.load()), 5000);
    // A log line holds the request target exactly as sent, an arrow and the HTTP status.
    QVERIFY(ReadAll(m_logPath).contains(" GET /?command=format&version=1&machine=VMC-500&mask=*.NC&filename= -> 400"));
}

// Without --root the simulator makes its large program in the copy of the demo; --whole-files sends all of it.
void TestSimServer::demoCopyHoldsTheLargeProgram()
{
    // This process gets its own scratch folder for its log and no --root, so it works on its own
    // copy of the demo.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString logPath = scratch.filePath(QStringLiteral("sim.log"));
    QProcess demo;
    demo.setStandardOutputFile(logPath);
    demo.start(QStringLiteral(BREVANT_SIM_PATH),
               {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--whole-files")});
    QVERIFY2(demo.waitForStarted(5000), qPrintable(demo.errorString()));
    // Allows up to 30 seconds before the first line, since startup without --root includes making
    // the demo copy with its large program.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(logPath).contains('\n') || demo.state() != QProcess::Running, 30000);
    const QByteArray log = ReadAll(logPath);
    const QByteArray firstLine = log.left(log.indexOf('\n'));
    QVERIFY2(firstLine.startsWith("listening on 127.0.0.1:"), demo.readAllStandardError().constData());

    httplib::Client client("127.0.0.1", firstLine.mid(firstLine.lastIndexOf(':') + 1).toInt());
    client.set_url_encode(false);
    // A long read timeout because --whole-files lifts the 50000-character limit on viewfile, and
    // this body runs past a million lines.
    client.set_read_timeout(30, 0);
    const auto result = client.Get("/?command=viewfile&version=1&machine=VMC-500&mask=*.NC&"
                                   "filename=C%3A%5CNC%5CLARGE%5CO9000.NC");
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    const QByteArray body = QByteArray::fromStdString(result->body);
    const QByteArray head("[Brevant]\r\nC:\\\\NC\\\\LARGE\\\\O9000.NC\r\n%\r\nO9000 ");
    QVERIFY2(body.startsWith(head), body.left(200).constData());
    QVERIFY(body.endsWith("M30\r\n%\r\n"));
    // The header line and the path line each add one newline, so a program of exactly 1000000
    // lines gives 1000002 newlines in the body and 1000000 here.
    const qsizetype lines = body.count('\n') - 2;
    QVERIFY2(lines >= 1000000 && lines < 1000100, qPrintable(QString::number(lines)));

    demo.terminate();
    QVERIFY(demo.waitForFinished(10000));
    QCOMPARE(demo.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSimServer)
#include "tst_simserver.moc"
