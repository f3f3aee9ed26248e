// The real farolin-cli program against a real brevant-sim process: what each command prints and its exit status, a
// send followed to its end, the JSON shapes, bad arguments, a server that is not there, and the settings file's
// address.

#include "sim/FolderCopy.h"
#include "support/FakeServer.h"
#include "support/SimulatorProcess.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <memory>

#include <csignal>

#include <sys/resource.h>

namespace {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

QJsonObject JsonLine(const QString& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
    if (!document.isObject())
        qWarning("not one JSON object: %s", qPrintable(line));
    return document.object();
}

// The names of a text listing's lines, without the file details.
QStringList Names(const QString& out)
{
    QStringList names;
    for (const QString& line : Lines(out))
        names << line.section(u'\t', 0, 0);
    return names;
}

} // namespace

class TestCliEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void viewPrintsTheProgram();
    void pathTellsTheServersCut();
    void sendWaitsToTheEnd();
    void receiveWaitsToTheEnd();
    void jsonShapes();
    void badArguments_data();
    void badArguments();
    void serverNotThere();
    void addressFromSettingsFile();
    void countsPastTheReplyMakeNoRows_data();
    void ctrlCEndsAnyWait_data();
    void ctrlCEndsAnyWait();
    void countsPastTheReplyMakeNoRows();
    void jsonTheSameOnEveryDesktop_data();
    void jsonTheSameOnEveryDesktop();
    void messagesInTheOperatorsLanguage();

private:
    void startSimulator(const QString& speed);
    // A data limit of the child's own, where one can be set, bounds what the command may take.
    CliResult runCli(const QStringList& arguments, bool withServer = true, rlim_t dataLimit = RLIM_INFINITY);
    QString workshop() const { return m_dir->path() + QStringLiteral("/workshop"); }
    QString logPath() const { return m_dir->path() + QStringLiteral("/sim.log"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<SimulatorProcess> m_sim;
    int m_port = 0;
    // The desktop's language and formats, as LANG and LC_ALL give them; plain C unless a test says otherwise, so that
    // the texts compared are the code's own whatever the machine running the tests speaks.
    QString m_locale = QStringLiteral("C");
};

void TestCliEndToEnd::init()
{
    m_locale = QStringLiteral("C");
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_config->isValid());
    QVERIFY(sim::CopyFolder(QStringLiteral(BREVANT_SIM_DEMO_DIR "/workshop"), workshop()));
}

void TestCliEndToEnd::cleanup()
{
    m_sim.reset();
    m_config.reset();
    m_dir.reset();
}

void TestCliEndToEnd::startSimulator(const QString& speed)
{
    m_sim = std::make_unique<SimulatorProcess>(QStringLiteral(BREVANT_SIM_PATH), logPath(),
                                               m_dir->path() + QStringLiteral("/sim.err"));
    m_sim->start(workshop(), speed);
    m_port = m_sim->port();
}

CliResult TestCliEndToEnd::runCli(const QStringList& arguments, bool withServer, rlim_t dataLimit)
{
    QProcess cli;
    cli.setChildProcessModifier([dataLimit] {
        const rlimit limit{dataLimit, dataLimit};
        setrlimit(RLIMIT_DATA, &limit);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its own settings folder, so that the real user's Farolin.ini is never read.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), m_locale);
    environment.insert(QStringLiteral("LC_ALL"), m_locale);
    cli.setProcessEnvironment(environment);
    QStringList all;
    if (withServer)
        all << QStringLiteral("--server") << QStringLiteral("127.0.0.1:%1").arg(m_port);
    cli.start(QStringLiteral(FAROLIN_CLI_PATH), all + arguments);
    CliResult result;
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) {
        cli.kill();
        cli.waitForFinished(5000);
        return result;
    }
    result.exitCode = cli.exitCode();
    result.out = QString::fromUtf8(cli.readAllStandardOutput());
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

void TestCliEndToEnd::commands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("check") << QStringList{"check"} << 0 << QStringList{"Connected to 127.0.0.1", "Status: Ready"} << "";
    QTest::newRow("status") << QStringList{"status"} << 0 << QStringList{"Ready"} << "";
    QTest::newRow("machines") << QStringList{"machines"} << 0 << QStringList{"* VMC-500", "  LATHE-250", "  ROUTER-3"}
                              << "";
    QTest::newRow("machine picked") << QStringList{"--machine", "LATHE-250", "machines"} << 0
                                    << QStringList{"  VMC-500", "* LATHE-250", "  ROUTER-3"} << "";
    QTest::newRow("machine not listed") << QStringList{"--machine", "MILL-9", "status"} << 1 << QStringList{}
                                        << "farolin-cli: the server lists no machine MILL-9 (it lists: VMC-500, "
                                           "LATHE-250, ROUTER-3)\n";
    QTest::newRow("ls") << QStringList{"ls"} << 0
                        << QStringList{"C:\\NC\\MILL\\*.NC", "FIXTURES\\", "O1000.NC", "O1001.NC", "O1002.NC"} << "";
    QTest::newRow("ls --mask") << QStringList{"ls", "--mask", ".TXT"} << 0
                               << QStringList{"C:\\NC\\MILL\\*.TXT", "FIXTURES\\", "SETUP.TXT"} << "";
    QTest::newRow("other machine's home")
        << QStringList{"--machine", "LATHE-250", "home"} << 0
        << QStringList{"C:\\NC\\LATHE\\*.MIN", "O2000.MIN", "O2001.MIN", "O2002.MIN"} << "";
    QTest::newRow("up") << QStringList{"up"} << 0
                        << QStringList{"C:\\NC\\*.NC", "ARCHIVE\\", "LATHE\\", "MILL\\", "ROUTER\\"} << "";
    QTest::newRow("cd") << QStringList{"cd", "FIXTURES"} << 0 << QStringList{"C:\\NC\\MILL\\FIXTURES\\*.NC", "O1100.NC"}
                        << "";
    QTest::newRow("cd not listed") << QStringList{"cd", "LATHE"} << 1 << QStringList{}
                                   << "farolin-cli: C:\\NC\\MILL\\ has no folder LATHE\n";
    QTest::newRow("reset") << QStringList{"reset"} << 0 << QStringList{"Ready"} << "";
    QTest::newRow("watch with nothing running") << QStringList{"watch"} << 0 << QStringList{"Ready"} << "";
    QTest::newRow("send of a missing file")
        << QStringList{"send", "O4444.NC"} << 1 << QStringList{"Send Canceled: C:\\NC\\MILL\\O4444.NC not found"}
        << "farolin-cli: the transfer was cancelled: Send Canceled: C:\\NC\\MILL\\O4444.NC not found\n";
    // The simulator's refusal in place of the file is never printed as the program.
    QTest::newRow("view of a missing file") << QStringList{"view", "O4444.NC"} << 1 << QStringList{}
                                            << "farolin-cli: the server refused: C:\\NC\\MILL\\O4444.NC not found\n";
}

void TestCliEndToEnd::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, err);

    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const CliResult result = runCli(arguments);
    QCOMPARE(result.err, err);
    QCOMPARE(Names(result.out), out);
    QCOMPARE(result.exitCode, exitCode);
}

void TestCliEndToEnd::viewPrintsTheProgram()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const QByteArray program = ReadAll(workshop() + QStringLiteral("/MILL/O1001.NC"));
    QVERIFY(!program.isEmpty());
    QString expected = QString::fromLatin1(program);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& path : {QStringLiteral("O1001.NC"), QStringLiteral("C:\\NC\\MILL\\O1001.NC")}) {
        const CliResult result = runCli({QStringLiteral("view"), path});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, expected);
        QVERIFY(result.err.isEmpty());
    }
}

// The server sends at most the first 50000 characters of a file for viewing. A program that ends early, with
// subprograms after its end that run past the limit, is read from the server as cut short (what is drawn may miss a
// part), and from the whole local file as complete. The file has CR LF breaks, as on the workshop PC.
void TestCliEndToEnd::pathTellsTheServersCut()
{
    QByteArray program = "%\r\nO1500\r\nG0 X0 Y0 Z5\r\nM98 P1501\r\nM30\r\nO1501\r\n";
    while (program.size() < 60000)
        program += "G1 X10 Y10 F100\r\nG1 X0 Y0\r\n";
    program += "M99\r\n%\r\n";
    const QString local = workshop() + QStringLiteral("/MILL/O1500.NC");
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(program) == program.size());
    file.close();
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;

    const CliResult viewed = runCli({QStringLiteral("--json"), QStringLiteral("path"), QStringLiteral("O1500.NC")});
    QCOMPARE(viewed.exitCode, 0);
    QCOMPARE(JsonLine(viewed.out.trimmed()).value(QLatin1String("cut_short")).toBool(), true);
    const CliResult whole =
        runCli({QStringLiteral("--json"), QStringLiteral("path"), QStringLiteral("--file"), local}, false);
    QCOMPARE(whole.exitCode, 0);
    QCOMPARE(JsonLine(whole.out.trimmed()).value(QLatin1String("cut_short")).toBool(), false);
}

void TestCliEndToEnd::sendWaitsToTheEnd()
{
    // At the line's own speed O1000.NC takes about 2.6 s, so the polls every 2 s see it running and then finished.
    startSimulator(QStringLiteral("1"));
    if (QTest::currentTestFailed())
        return;
    const CliResult result = runCli({QStringLiteral("send"), QStringLiteral("O1000.NC"), QStringLiteral("--wait")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = Lines(result.out);
    QVERIFY2(lines.size() >= 2, qPrintable(result.out));
    QVERIFY2(lines.first().startsWith(QStringLiteral("Sending O1000.NC ")), qPrintable(result.out));
    QCOMPARE(lines.last(), QStringLiteral("Finished Sending"));
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(lines.at(i) != lines.at(i - 1), "a status is printed only when it changes");

    const QString log = QString::fromUtf8(ReadAll(logPath()));
    QVERIFY(log.contains(QStringLiteral(
        " GET /?command=send&version=1&machine=VMC-500&mask=*.NC&filename=C%3A%5CNC%5CMILL%5CO1000.NC -> 200")));
    // One poll at once, then one every 2000 ms, as the window polls.
    QList<QDateTime> polls;
    for (const QString& line : log.split(u'\n')) {
        if (line.contains(QStringLiteral(" GET /?command=notify&")))
            polls << QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    }
    QVERIFY(polls.size() >= lines.size());
    for (int i = 2; i < polls.size(); ++i)
        QVERIFY2(polls.at(i - 1).msecsTo(polls.at(i)) >= 1900, qPrintable(log));
}

void TestCliEndToEnd::receiveWaitsToTheEnd()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const QString received = workshop() + QStringLiteral("/LATHE/O7771.MIN");
    const CliResult result = runCli({QStringLiteral("--machine"), QStringLiteral("LATHE-250"),
                                     QStringLiteral("receive"), QStringLiteral("O7771"), QStringLiteral("--wait")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(Lines(result.out).last(), QStringLiteral("Finished Receiving"));
    QVERIFY(ReadAll(received).startsWith("%\r\nO7771 (RECEIVED FROM LATHE-250)\r\n"));
}

void TestCliEndToEnd::jsonShapes()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;

    const CliResult machines = runCli({QStringLiteral("--json"), QStringLiteral("machines")});
    QCOMPARE(machines.exitCode, 0);
    QCOMPARE(JsonLine(machines.out.trimmed()),
             (QJsonObject{{"current", "VMC-500"},
                          {"machines", QJsonArray{QJsonObject{{"name", "VMC-500"}, {"current", true}},
                                                  QJsonObject{{"name", "LATHE-250"}, {"current", false}},
                                                  QJsonObject{{"name", "ROUTER-3"}, {"current", false}}}}}));

    const CliResult status = runCli({QStringLiteral("--json"), QStringLiteral("status")});
    const QJsonObject shown = JsonLine(status.out.trimmed());
    QCOMPARE(shown.keys(), (QStringList{"machine", "mode", "status"}));
    QCOMPARE(shown.value("status").toString(), QStringLiteral("Ready"));
    QCOMPARE(shown.value("machine").toString(), QStringLiteral("VMC-500"));
    QVERIFY(shown.value("mode").isDouble());

    const CliResult listing = runCli({QStringLiteral("--json"), QStringLiteral("ls")});
    QCOMPARE(Lines(listing.out).size(), 1);
    const QJsonObject folder = JsonLine(listing.out.trimmed());
    QCOMPARE(folder.keys(), (QStringList{"files", "folders", "mask", "path", "status"}));
    QCOMPARE(folder.value("path").toString(), QStringLiteral("C:\\NC\\MILL\\"));
    QCOMPARE(folder.value("mask").toString(), QStringLiteral("*.NC"));
    QCOMPARE(folder.value("folders").toArray(), (QJsonArray{QJsonObject{{"name", "FIXTURES"}}}));
    const QJsonArray files = folder.value("files").toArray();
    QCOMPARE(files.size(), 3);
    QCOMPARE(files.at(0).toObject().value("name").toString(), QStringLiteral("O1000.NC"));
    QVERIFY(files.at(0).toObject().value("detail").toString().startsWith(QStringLiteral("(1265) ")));

    const CliResult view = runCli({QStringLiteral("--json"), QStringLiteral("view"), QStringLiteral("O1000.NC")});
    const QJsonObject program = JsonLine(view.out.trimmed());
    QCOMPARE(program.value("path").toString(), QStringLiteral("C:\\NC\\MILL\\O1000.NC"));
    QCOMPARE(program.value("lines").toArray().at(1).toString(),
             QStringLiteral("O1000 (BRACKET PLATE - DRILL AND CONTOUR)"));

    const CliResult send = runCli(
        {QStringLiteral("--json"), QStringLiteral("send"), QStringLiteral("O1002.NC"), QStringLiteral("--wait")});
    QCOMPARE(send.exitCode, 0);
    const QStringList lines = Lines(send.out);
    QVERIFY(lines.size() >= 2);
    for (int i = 0; i + 1 < lines.size(); ++i)
        QCOMPARE(JsonLine(lines.at(i)).keys(), (QStringList{"mode", "status"}));
    QCOMPARE(JsonLine(lines.last()), (QJsonObject{{"status", "Finished Sending"}, {"outcome", "done"}}));
}

void TestCliEndToEnd::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown command") << QStringList{"sned", "O1000.NC"} << "farolin-cli: unknown command \"sned\"";
    QTest::newRow("missing folder") << QStringList{"cd"} << "farolin-cli: cd needs FOLDER";
    QTest::newRow("wait on view") << QStringList{"view", "O1000.NC", "--wait"}
                                  << "farolin-cli: --wait goes with send and receive only";
}

void TestCliEndToEnd::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const CliResult result = runCli(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(Lines(result.err).value(0), reason);
    QVERIFY(Lines(result.err).value(1).startsWith(QStringLiteral("Usage: farolin-cli ")));
    QVERIFY(!ReadAll(logPath()).contains(" GET "));
}

void TestCliEndToEnd::serverNotThere()
{
    // A port that was just given up has nobody listening on it.
    m_port = std::make_unique<FakeServer>()->port();
    for (const char* verb : {"status", "check"}) {
        const CliResult result = runCli({QLatin1String(verb)});
        QCOMPARE(result.exitCode, 3);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains(QStringLiteral("Connection refused.")), qPrintable(result.err));
    }
}

void TestCliEndToEnd::addressFromSettingsFile()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const CliResult none = runCli({QStringLiteral("status")}, false);
    QCOMPARE(none.exitCode, 2);
    QVERIFY2(none.err.startsWith(QStringLiteral("farolin-cli: no server address: give --server HOST[:PORT]")),
             qPrintable(none.err));

    const QString folder = m_config->path() + QStringLiteral("/Kelvarn/Farolin");
    QVERIFY(QDir().mkpath(folder));
    QFile settings(folder + QStringLiteral("/Farolin.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Farolin]\nIPAddress=127.0.0.1\nPort=%1\nFileMask=*.NC\n").arg(m_port).toUtf8());
    settings.close();
    const CliResult result = runCli({QStringLiteral("status")}, false);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("Ready\n"));
    QVERIFY(ReadAll(logPath()).contains(" GET /?command=status&version=1&machine=&mask=*.NC&filename= -> 200"));
}

void TestCliEndToEnd::countsPastTheReplyMakeNoRows_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("counts and no rows") << QByteArray("[Brevant]\r\nStatus=Ready\r\nFolderCount=2000000\r\n"
                                                      "FileCount=2000000\r\n")
                                        << QStringList{};
    // A key missing between two that are there still gives its empty row.
    QTest::newRow("counts, a gap and two rows")
        << QByteArray("[Brevant]\r\nStatus=Ready\r\nFolderCount=2000000\r\nFolder0=JOBS\r\nFileCount=2000000\r\n"
                      "File1=O1.NC\r\n")
        << QStringList{"JOBS\\", "", "O1.NC"};
}

void TestCliEndToEnd::countsPastTheReplyMakeNoRows()
{
    // A 60-byte reply that claims two million folders and two million files: the command must not build rows the
    // reply does not hold. The rows it built before took over 700 MB; the program itself needs a few dozen.
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, names);
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body(reply));
    m_port = server.port();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's shadow memory alone is larger than any limit that would show the fault.
    const rlim_t limit = RLIM_INFINITY;
#else
    const rlim_t limit = rlim_t(200) << 20;
#endif
    const CliResult result = runCli({QStringLiteral("ls")}, true, limit);
    QCOMPARE(result.exitCode, 0);
    // The first line is the folder and mask.
    QCOMPARE(Lines(result.out).size(), names.size() + 1);
    QCOMPARE(Names(result.out).mid(1), names);
}

void TestCliEndToEnd::ctrlCEndsAnyWait_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("requestsBeforeTheWait");
    QTest::newRow("status") << QStringList{"status"} << 1;
    QTest::newRow("check") << QStringList{"check"} << 1;
    QTest::newRow("ls, at its listing") << QStringList{"ls"} << 2;
}

void TestCliEndToEnd::ctrlCEndsAnyWait()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, requestsBeforeTheWait);
    FakeServer server;
    std::atomic<int> requests{0};
    server.setResponder([&](const QString&) {
        return ++requests < requestsBeforeTheWait ? FakeServer::Reply::Body(CrLf("[Brevant]\nStatus=Ready\n"))
                                                  : FakeServer::Reply::Silent();
    });
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(FAROLIN_CLI_PATH),
              QStringList{QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(server.port())} + arguments);
    QVERIFY(cli.waitForStarted());
    QTRY_COMPARE(server.requestCount(), requestsBeforeTheWait);

    QElapsedTimer sinceInterrupt;
    sinceInterrupt.start();
    QCOMPARE(::kill(pid_t(cli.processId()), SIGINT), 0);
    QVERIFY(cli.waitForFinished(5000));
    QVERIFY2(sinceInterrupt.elapsed() < 1000, qPrintable(QString::number(sinceInterrupt.elapsed())));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 130);
}

void TestCliEndToEnd::jsonTheSameOnEveryDesktop_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("check") << QStringList{"check"};
    QTest::newRow("status") << QStringList{"status"};
    QTest::newRow("machines") << QStringList{"machines"};
    QTest::newRow("ls") << QStringList{"ls"};
    QTest::newRow("path") << QStringList{"path", "O1000.NC"};
    QTest::newRow("view of a missing file") << QStringList{"view", "NO-SUCH.NC"};
    QTest::newRow("a bad option") << QStringList{"status", "--follow"};
}

// Scripts read --json output, whatever the desktop speaks: byte for byte the same under a German desktop as under C.
void TestCliEndToEnd::jsonTheSameOnEveryDesktop()
{
    QFETCH(QStringList, arguments);
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    arguments.prepend(QStringLiteral("--json"));
    const CliResult plain = runCli(arguments);
    m_locale = QStringLiteral("de_DE.UTF-8");
    const CliResult german = runCli(arguments);
    QVERIFY(!plain.out.isEmpty() || !plain.err.isEmpty());
    QCOMPARE(german.out.toUtf8(), plain.out.toUtf8());
    QCOMPARE(german.err.toUtf8(), plain.err.toUtf8());
    QCOMPARE(german.exitCode, plain.exitCode);
}

// People read the rest in the desktop's language, or in the one --lang names.
void TestCliEndToEnd::messagesInTheOperatorsLanguage()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    const auto expected = [](const QString& language) {
        QTranslator translator;
        if (!translator.load(QStringLiteral("farolin_") + language, QStringLiteral(FAROLIN_TRANSLATIONS_DIR)))
            return QString();
        return translator.translate("CheckCommand", "Connected to %1\nStatus: %2")
            .arg(QStringLiteral("127.0.0.1"), QStringLiteral("Ready"));
    };
    const QString german = expected(QStringLiteral("de"));
    const QString french = expected(QStringLiteral("fr"));
    QVERIFY(!german.isEmpty() && !german.startsWith(QLatin1String("Connected")));
    QVERIFY(!french.isEmpty() && !french.startsWith(QLatin1String("Connected")));

    m_locale = QStringLiteral("de_DE.UTF-8");
    QCOMPARE(runCli({QStringLiteral("check")}).out.trimmed(), german);
    QCOMPARE(runCli({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("check")}).out.trimmed(), french);
    QCOMPARE(runCli({QStringLiteral("--lang=en"), QStringLiteral("check")}).out.trimmed(),
             QStringLiteral("Connected to 127.0.0.1\nStatus: Ready"));
    // A usage error on standard error, in German too.
    const CliResult refused = runCli({QStringLiteral("status"), QStringLiteral("--follow")});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(!refused.err.contains(QLatin1String("farolin-cli --help lists the commands")), qPrintable(refused.err));
}

QTEST_GUILESS_MAIN(TestCliEndToEnd)
#include "tst_cliendtoend.moc"
