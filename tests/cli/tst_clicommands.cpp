// farolin-cli's verbs run in-process against the simulator's workshop on a folder of the test's: the command line,
// what each verb prints in text and JSON, the requests it sends, and the exit status of every way a run can end.

#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "cli/SettingsNotice.h"
#include "link/ServerNames.h"
#include "session/Listings.h"
#include "session/Session.h"
#include "settings/IniStore.h"
#include "settings/ProductInfo.h"
#include "sim/SimRequest.h"
#include "support/RequestCommand.h"
#include "support/ShortTimings.h"
#include "support/TestSettingsFolder.h"
#include "support/WorkshopServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <unistd.h>

namespace {

struct CliResult {
    ExitStatus status;
    QString out;
    QString err;
};

CliResult RunWith(const QStringList& arguments, bool terminal, const Timings& timings = ShortTimings())
{
    CliResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    CliOutput output(out, err, terminal);
    result.status = RunCli(QStringList{QStringLiteral("farolin-cli")} + arguments, output, timings);
    return result;
}

CliResult Run(const QStringList& arguments, const Timings& timings = ShortTimings())
{
    return RunWith(arguments, false, timings);
}

QStringList Lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

QJsonObject JsonLine(const QString& line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not one JSON object: %s", qPrintable(line));
    return document.object();
}

QString Request(const QString& query)
{
    return QStringLiteral("GET /?") + query;
}

// O1000.NC goes over the line in 1000 ms; these moves of the clock before each poll show it at 10% and 60%, then
// finished.
const QList<qint64> kToTheEnd{100, 500, 400};

} // namespace

Q_DECLARE_METATYPE(ExitStatus)

class TestCliCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void badUsage_data();
    void badUsage();
    void helpAndVersion();
    void verbHelp_data();
    void verbHelp();
    void serverFromSettingsFile();
    void damagedSettingsFileIsNamed_data();
    void damagedSettingsFileIsNamed();
    void unreadSettingsNameTheDemonstrationServer();
    void checkConnection();
    void statusAndMachines();
    void machineOption_data();
    void machineOption();
    void listings();
    void folderNotTaken_data();
    void folderNotTaken();
    void viewFile_data();
    void viewFile();
    void emptyProgramIsRefused();
    void transfer_data();
    void transfer();
    void watchAsJson();
    void transferNeedsMachine();
    void terminalRewritesOneLine();
    void failedExchange_data();
    void failedExchange();

private:
    QStringList server() const;
    FakeServer& http() const { return m_workshop->server(); }
    QString settingsFile() const;
    QString root() const { return m_dir->path(); }
    sim::Workshop::Settings settings() const;
    // Serves the workshop folder afresh, with these settings.
    void serve(const sim::Workshop::Settings& settings);
    static void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WorkshopServer> m_workshop;
};

// The workshop of every case, served as C:\NC: the folders JOBS (holding P1.NC) and OLD, and the programs O1000.NC,
// 960 characters that take 1000 ms at 9600 baud, and O1001.NC, a short one. Two machines, MILL1 (current at start)
// and LATHE2, both at home in C:\NC with the filter *.NC.
void TestCliCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(root()).mkpath(QStringLiteral("JOBS")));
    QVERIFY(QDir(root()).mkpath(QStringLiteral("OLD")));
    const QByteArray program = "%\r\nO1001 (PLATE)\r\nM30\r\n%\r\n";
    writeFile(root() + QStringLiteral("/O1000.NC"), QByteArray(960, 'G'), QDateTime({2026, 12, 13}, {3, 14}));
    writeFile(root() + QStringLiteral("/O1001.NC"), program, QDateTime({2026, 12, 12}, {9, 2}));
    writeFile(root() + QStringLiteral("/JOBS/P1.NC"), program, QDateTime({2026, 12, 12}, {9, 5}));
    serve(settings());
}

void TestCliCommands::cleanup()
{
    m_workshop.reset();
    m_dir.reset();
    TestSettingsFolder::clear();
}

sim::Workshop::Settings TestCliCommands::settings() const
{
    sim::Workshop::Settings settings;
    settings.rootDir = root();
    settings.machines = {{QStringLiteral("MILL1"), QString(), QStringLiteral(".NC"), QStringLiteral("*.NC"), 9600},
                         {QStringLiteral("LATHE2"), QString(), QStringLiteral(".NC"), QStringLiteral("*.NC"), 9600}};
    return settings;
}

void TestCliCommands::serve(const sim::Workshop::Settings& settings)
{
    m_workshop.reset();
    m_workshop = std::make_unique<WorkshopServer>(settings);
}

void TestCliCommands::writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Written out first: the write would otherwise set the time again when the file closes.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QStringList TestCliCommands::server() const
{
    return {QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(http().port())};
}

QString TestCliCommands::settingsFile() const
{
    ProductInfo info;
    return ReadProductInfo(info) + QStringLiteral("Farolin.ini");
}

void TestCliCommands::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"sned"} << "unknown command \"sned\"";
    QTest::newRow("cd without folder") << QStringList{"cd"} << "cd needs FOLDER";
    QTest::newRow("view with empty path") << QStringList{"view", ""} << "view needs PATH";
    QTest::newRow("argument too many") << QStringList{"status", "MILL1"} << "status takes no argument";
    QTest::newRow("mask on status") << QStringList{"--mask", "*.NC", "status"} << "--mask goes with ls only";
    QTest::newRow("empty mask") << QStringList{"ls", "--mask", ""} << "--mask needs a file filter";
    QTest::newRow("wait on ls") << QStringList{"ls", "--wait"} << "--wait goes with send and receive only";
    QTest::newRow("empty machine") << QStringList{"--machine", "", "status"} << "--machine needs a machine name";
    QTest::newRow("port 0") << QStringList{"--server", "127.0.0.1:0", "status"} << "--server needs HOST or HOST:PORT";
    QTest::newRow("port too large") << QStringList{"--server", "127.0.0.1:65536", "status"} << "--server needs";
    QTest::newRow("port not a number") << QStringList{"--server", "127.0.0.1:http", "status"} << "--server needs";
    QTest::newRow("no host") << QStringList{"--server", ":8081", "status"} << "--server needs";
    QTest::newRow("server without value") << QStringList{"status", "--server"} << "Missing value after '--server'";
    QTest::newRow("unknown option") << QStringList{"--verbose", "status"} << "Unknown option 'verbose'";
}

void TestCliCommands::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const CliResult result = Run(arguments);
    QCOMPARE(result.status, ExitStatus::Usage);
    QVERIFY(result.out.isEmpty());
    const QStringList err = Lines(result.err);
    QCOMPARE(err.size(), 2);
    QVERIFY2(err.at(0).startsWith(QStringLiteral("farolin-cli: ") + reason), qPrintable(err.at(0)));
    QVERIFY(err.at(1).startsWith(QStringLiteral("Usage: farolin-cli [--server HOST[:PORT]]")));
    QCOMPARE(http().requestCount(), 0);
}

void TestCliCommands::helpAndVersion()
{
    const CliResult help = Run({QStringLiteral("--help")});
    QCOMPARE(help.status, ExitStatus::Done);
    QVERIFY(help.err.isEmpty());
    for (const char* synopsis : {"check", "status", "machines", "ls [--mask MASK]", "home", "up", "cd FOLDER",
                                 "view PATH", "send PATH [--wait]", "receive PATH [--wait]", "watch", "reset"})
        QVERIFY2(help.out.contains(QStringLiteral("\n  ") + QLatin1String(synopsis) + u' '), synopsis);

    const CliResult version = Run({QStringLiteral("--version")});
    QCOMPARE(version.status, ExitStatus::Done);
    QCOMPARE(version.out, QStringLiteral("farolin-cli ") + GetExeVersion() + u'\n');
    QCOMPARE(http().requestCount(), 0);
}

void TestCliCommands::verbHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ls") << QStringList{"ls", "--help"}
                        << QStringList{
                               "Usage: farolin-cli [options] ls [--mask MASK]",
                               "  --mask MASK                Set the file filter first, as the Filter button does"};
    QTest::newRow("send, help first") << QStringList{"--help", "send"}
                                      << QStringList{"Usage: farolin-cli [options] send PATH [--wait]",
                                                     "Send a program to the machine; --wait follows it to the end"};
    QTest::newRow("status, no options of its own")
        << QStringList{"status", "--help"} << QStringList{"Usage: farolin-cli [options] status"};
}

void TestCliCommands::verbHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const CliResult help = Run(arguments);
    QCOMPARE(help.status, ExitStatus::Done);
    QVERIFY(help.err.isEmpty());
    const QStringList out = Lines(help.out);
    for (const QString& line : lines)
        QVERIFY2(out.contains(line), qPrintable(help.out));
    // The options every verb takes are told too, and no other verb's.
    QVERIFY(help.out.contains(QLatin1String("--server HOST[:PORT]")));
    if (arguments.contains(QLatin1String("status")))
        QVERIFY(!help.out.contains(QLatin1String("--mask")) && !help.out.contains(QLatin1String("--wait")));
    QCOMPARE(http().requestCount(), 0);
}

void TestCliCommands::serverFromSettingsFile()
{
    const CliResult none = Run({QStringLiteral("status")});
    QCOMPARE(none.status, ExitStatus::Usage);
    QVERIFY2(none.err.contains(QStringLiteral("give --server HOST[:PORT], or set one on Farolin's settings page")),
             qPrintable(none.err));
    QVERIFY(!QFile::exists(settingsFile()));

    IniStore store(settingsFile());
    store.writeString(QStringLiteral("Farolin"), QStringLiteral("IPAddress"), QStringLiteral("127.0.0.1"));
    store.writeString(QStringLiteral("Farolin"), QStringLiteral("Port"), QString::number(http().port()));
    store.writeString(QStringLiteral("Farolin"), QStringLiteral("FileMask"), QStringLiteral("*.TAP"));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const CliResult result = Run({QStringLiteral("status")});
    QCOMPARE(result.status, ExitStatus::Done);
    QCOMPARE(result.out, QStringLiteral("Ready\n"));
    QCOMPARE(result.err, QString());
    // The window sends the mask of its settings file with every request until a listing replaces it.
    QCOMPARE(http().requestLines(), QStringList{Request("command=status&version=1&machine=&mask=*.TAP&filename=")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestCliCommands::damagedSettingsFileIsNamed_data()
{
    // The file's bytes, with PORT for the workshop's port; or how else it cannot be read.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withServer");
    // The message, with %1 for the file and %2 for the port.
    QTest::addColumn<QString>("notice");
    const QByteArray nuls(4096, '\0');
    QTest::newRow("NUL block inside the section")
        << QByteArray("[Farolin]\nIPAddress=127.0.0.1\n") + nuls + "\nPort=PORT\n"
        << "bytes" << false
        << "the settings file %1 is damaged (it holds NUL bytes); using the address 127.0.0.1 and port %2";
    QTest::newRow("nothing but NULs") << nuls << "bytes" << true
                                      << "the settings file %1 is damaged (it holds nothing but NUL bytes); using the "
                                         "address 127.0.0.1 and port %2";
    QTest::newRow("no read permission")
        << QByteArray("[Farolin]\nIPAddress=127.0.0.1\nPort=PORT\n") << "no read permission" << true
        << "cannot read the settings file %1 (Permission denied); using the address 127.0.0.1 and port %2 instead";
    QTest::newRow("a folder in its place")
        << QByteArray() << "folder" << true
        << "cannot read the settings file %1 (it is not a regular file); using the address 127.0.0.1 and port %2 "
           "instead";
}

void TestCliCommands::damagedSettingsFileIsNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    QFETCH(bool, withServer);
    QFETCH(QString, notice);
    const QString port = QString::number(http().port());
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(settingsFile()));
    } else {
        file.replace("PORT", port.toLatin1());
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        QCOMPARE(settings.write(file), file.size());
    }
    if (kind == QLatin1String("no read permission")) {
        if (geteuid() == 0)
            QSKIP("root reads a file without read permission");
        QVERIFY(QFile::setPermissions(settingsFile(), QFile::WriteOwner));
    }

    const CliResult result = Run((withServer ? server() : QStringList()) << QStringLiteral("status"));
    QCOMPARE(result.status, ExitStatus::Done);
    QCOMPARE(result.out, QStringLiteral("Ready\n"));
    QCOMPARE(result.err, QStringLiteral("farolin-cli: ") + notice.arg(settingsFile(), port) + u'\n');
}

void TestCliCommands::unreadSettingsNameTheDemonstrationServer()
{
    // A file with nothing to read leaves the built-in address, so a run without --server goes to the public server.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(512, '\0')), qint64(512));
    file.close();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliOutput output(outStream, errStream, false);
    CliView view(output);
    Session session(view, ShortTimings());
    view.attach(session);
    session.setUserFilesPath(QFileInfo(settingsFile()).path() + u'/');
    session.LoadSettings();
    QCOMPARE(SettingsNotice(IniStore(settingsFile()), session),
             QStringLiteral("the settings file %1 is damaged (it holds nothing but NUL bytes); using the address %2 "
                            "(the demonstration server) and port 80")
                 .arg(settingsFile(), kDemonstrationHost));
}

void TestCliCommands::checkConnection()
{
    const CliResult text = Run(server() << QStringLiteral("check"));
    QCOMPARE(text.status, ExitStatus::Done);
    QCOMPARE(text.out, QStringLiteral("Connected to 127.0.0.1\nStatus: Ready\n"));
    QCOMPARE(http().requestLines(), QStringList{QStringLiteral("GET /?command=status")});

    const CliResult json = Run(server() << QStringLiteral("--json") << QStringLiteral("check"));
    const QJsonObject object = JsonLine(json.out.trimmed());
    QCOMPARE(object.value("connected").toBool(), true);
    QCOMPARE(object.value("report").toString(), QStringLiteral("Connected to 127.0.0.1\nStatus: Ready"));
    QCOMPARE(object.value("port").toString(), QString::number(http().port()));
}

void TestCliCommands::statusAndMachines()
{
    const CliResult status = Run(server() << QStringLiteral("status"));
    QCOMPARE(status.status, ExitStatus::Done);
    QCOMPARE(status.out, QStringLiteral("Ready\n"));
    QVERIFY(status.err.isEmpty());

    const CliResult machines = Run(server() << QStringLiteral("machines"));
    QCOMPARE(machines.out, QStringLiteral("* MILL1\n  LATHE2\n"));

    const CliResult json = Run(server() << QStringLiteral("--json") << QStringLiteral("machines"));
    QCOMPARE(Lines(json.out).size(), 1);
    const QJsonObject object = JsonLine(json.out.trimmed());
    QCOMPARE(object.value("current").toString(), QStringLiteral("MILL1"));
    const QJsonArray list = object.value("machines").toArray();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).toObject(), (QJsonObject{{"name", "MILL1"}, {"current", true}}));
    QCOMPARE(list.at(1).toObject(), (QJsonObject{{"name", "LATHE2"}, {"current", false}}));

    const CliResult statusJson = Run(server() << QStringLiteral("--json") << QStringLiteral("status"));
    QCOMPARE(JsonLine(statusJson.out.trimmed()), (QJsonObject{{"status", "Ready"}, {"mode", 2}, {"machine", "MILL1"}}));
    QCOMPARE(http().requestCount(), 4);
}

void TestCliCommands::machineOption_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<ExitStatus>("exit");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString status = Request("command=status&version=1&machine=&mask=&filename=");
    const QString pick = Request("command=machine&version=1&machine=LATHE2&mask=&filename=");
    QTest::newRow("listed") << "LATHE2" << false << ExitStatus::Done << QStringList{status, pick}
                            << "  MILL1\n* LATHE2\n"
                            << "";
    QTest::newRow("other letter case") << "lathe2" << false << ExitStatus::Done << QStringList{status, pick}
                                       << "  MILL1\n* LATHE2\n"
                                       << "";
    QTest::newRow("already current") << "MILL1" << false << ExitStatus::Done << QStringList{status}
                                     << "* MILL1\n  LATHE2\n"
                                     << "";
    QTest::newRow("not listed") << "DRILL9" << false << ExitStatus::Refused << QStringList{status} << ""
                                << "farolin-cli: the server lists no machine DRILL9 (it lists: MILL1, LATHE2)\n";
    QTest::newRow("switch refused") << "LATHE2" << true << ExitStatus::Refused << QStringList{status, pick} << ""
                                    << "farolin-cli: the server did not switch to LATHE2: Machine busy\n";
}

void TestCliCommands::machineOption()
{
    QFETCH(QString, machine);
    QFETCH(bool, refuse);
    QFETCH(ExitStatus, exit);
    QFETCH(QStringList, requests);
    QFETCH(QString, out);
    QFETCH(QString, err);

    if (refuse) {
        sim::Workshop::Settings busy = settings();
        busy.refusal = [](const sim::SimRequest& request) {
            return request.command == CommandWord::Machine ? QStringLiteral("Machine busy") : QString();
        };
        serve(busy);
    }
    const CliResult result = Run(server() << QStringLiteral("--machine") << machine << QStringLiteral("machines"));
    QCOMPARE(result.status, exit);
    QCOMPARE(http().requestLines(), requests);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
}

void TestCliCommands::listings()
{
    const CliResult text = Run(server() << QStringLiteral("ls"));
    QCOMPARE(text.status, ExitStatus::Done);
    QCOMPARE(text.out, QStringLiteral("C:\\NC\\*.NC\nJOBS\\\nOLD\\\nO1000.NC\t(960) 12/13/26; 3:14\n"
                                      "O1001.NC\t(26) 12/12/26; 9:02\n"));

    const CliResult json = Run(server() << QStringLiteral("--json") << QStringLiteral("ls"));
    QCOMPARE(Lines(json.out).size(), 1);
    const QJsonObject listing = JsonLine(json.out.trimmed());
    QCOMPARE(listing.value("path").toString(), QStringLiteral("C:\\NC\\"));
    QCOMPARE(listing.value("mask").toString(), QStringLiteral("*.NC"));
    QCOMPARE(listing.value("folders").toArray(),
             (QJsonArray{QJsonObject{{"name", "JOBS"}}, QJsonObject{{"name", "OLD"}}}));
    QCOMPARE(listing.value("files").toArray().at(1).toObject(),
             (QJsonObject{{"name", "O1001.NC"}, {"detail", "(26) 12/12/26; 9:02"}}));
    QCOMPARE(listing.value("status").toString(), QStringLiteral("Ready"));

    // A folder without subfolders lists none: the window's "No Subfolders" row is not a folder.
    http().clearRequests();
    const CliResult cd = Run(server() << QStringLiteral("--json") << QStringLiteral("cd") << QStringLiteral("JOBS"));
    QCOMPARE(cd.status, ExitStatus::Done);
    const QJsonObject jobs = JsonLine(cd.out.trimmed());
    QCOMPARE(jobs.value("path").toString(), QStringLiteral("C:\\NC\\JOBS\\"));
    QCOMPARE(jobs.value("folders").toArray(), QJsonArray());
    QCOMPARE(http().requestLines().last(),
             Request("command=downlevel&downfolder=JOBS&version=1&machine=MILL1&mask=*.NC&filename="));

    http().clearRequests();
    const CliResult up = Run(server() << QStringLiteral("up"));
    QCOMPARE(Lines(up.out), (QStringList{"C:\\NC\\*.NC", "JOBS\\", "OLD\\", "O1000.NC\t(960) 12/13/26; 3:14",
                                         "O1001.NC\t(26) 12/12/26; 9:02"}));
    QCOMPARE(http().requestLines().last(), Request("command=uplevel&version=1&machine=MILL1&mask=&filename="));

    // The filter prompt is answered with --mask, which is completed as the window completes what is typed.
    http().clearRequests();
    const CliResult filtered =
        Run(server() << QStringLiteral("ls") << QStringLiteral("--mask") << QStringLiteral(".TAP"));
    QCOMPARE(filtered.status, ExitStatus::Done);
    QCOMPARE(Lines(filtered.out).first(), QStringLiteral("C:\\NC\\*.TAP"));
    QCOMPARE(http().requestLines().last(), Request("command=search&version=1&machine=MILL1&mask=*.TAP&filename="));

    const CliResult home = Run(server() << QStringLiteral("home"));
    QCOMPARE(home.status, ExitStatus::Done);
    QCOMPARE(http().requestLines().last(), Request("command=homefolder&version=1&machine=MILL1&mask=&filename="));
}

void TestCliCommands::folderNotTaken_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("serverRefuses");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("err");
    QTest::newRow("not listed") << "ARCHIVE" << false << 2 << "farolin-cli: C:\\NC\\ has no folder ARCHIVE\n";
    QTest::newRow("No Subfolders row") << "No Subfolders" << false << 2
                                       << "farolin-cli: C:\\NC\\ has no folder No Subfolders\n";
    QTest::newRow("server stays") << "JOBS" << true << 3 << "farolin-cli: Folder JOBS is locked\n";
}

void TestCliCommands::folderNotTaken()
{
    QFETCH(QString, folder);
    QFETCH(bool, serverRefuses);
    QFETCH(int, requests);
    QFETCH(QString, err);

    if (folder == kNoSubfolders) {
        QVERIFY(QDir(root() + QStringLiteral("/JOBS")).removeRecursively());
        QVERIFY(QDir(root() + QStringLiteral("/OLD")).removeRecursively());
    }
    if (serverRefuses) {
        sim::Workshop::Settings locked = settings();
        locked.refusal = [](const sim::SimRequest& request) {
            return request.command == CommandWord::DownLevel ? QStringLiteral("Folder JOBS is locked") : QString();
        };
        serve(locked);
    }
    const CliResult result = Run(server() << QStringLiteral("cd") << folder);
    QCOMPARE(result.status, ExitStatus::Refused);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, err);
    QCOMPARE(http().requestCount(), requests);
}

void TestCliCommands::viewFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("requests");

    const QString status = Request("command=status&version=1&machine=&mask=&filename=");
    const QString folders = Request("command=folders&version=1&machine=MILL1&mask=&filename=");
    QTest::newRow("listed name is tapped")
        << "O1001.NC"
        << "C:\\NC\\O1001.NC"
        << QStringList{status, folders,
                       Request("command=viewfile&version=1&machine=MILL1&mask=*.NC&filename=C%3A%5CNC%5CO1001.NC")};
    // Like the File Name button: the current folder, and the machine's extension when the name has none.
    QTest::newRow("other name is named")
        << "O1001"
        << "C:\\NC\\O1001.NC"
        << QStringList{status, folders,
                       Request("command=viewfile&version=1&machine=MILL1&mask=*.NC&filename=C%3A%5CNC%5CO1001.NC")};
    QTest::newRow("server path as given")
        << "C:\\NC\\JOBS\\P1.NC"
        << "C:\\NC\\JOBS\\P1.NC"
        << QStringList{status,
                       Request("command=viewfile&version=1&machine=MILL1&mask=&filename=C%3A%5CNC%5CJOBS%5CP1.NC")};
}

void TestCliCommands::viewFile()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QStringList, requests);

    const CliResult text = Run(server() << QStringLiteral("view") << path);
    QCOMPARE(text.status, ExitStatus::Done);
    QCOMPARE(text.out, QStringLiteral("%\nO1001 (PLATE)\nM30\n%\n"));
    QCOMPARE(http().requestLines(), requests);

    const CliResult json = Run(server() << QStringLiteral("--json") << QStringLiteral("view") << path);
    const QJsonObject object = JsonLine(json.out.trimmed());
    QCOMPARE(object.value("lines").toArray(), (QJsonArray{"%", "O1001 (PLATE)", "M30", "%"}));
    QCOMPARE(object.value("path").toString(), file);
}

void TestCliCommands::emptyProgramIsRefused()
{
    writeFile(root() + QStringLiteral("/EMPTY.NC"), QByteArray(), QDateTime::currentDateTime());
    const CliResult result = Run(server() << QStringLiteral("view") << QStringLiteral("EMPTY.NC"));
    QCOMPARE(result.status, ExitStatus::Refused);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, QStringLiteral("farolin-cli: empty file or bad file format: C:\\NC\\EMPTY.NC\n"));
}

void TestCliCommands::transfer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<int>("dropAt");
    QTest::addColumn<int>("failsFrom");
    QTest::addColumn<ExitStatus>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("notifies");

    const QStringList sendWait{"send", "O1000.NC", "--wait"};
    QTest::newRow("send --wait to the end") << sendWait << kToTheEnd << -1 << -1 << ExitStatus::Done
                                            << "Sending O1000.NC 10%\nSending O1000.NC 60%\nFinished Sending\n"
                                            << "" << 3;
    QTest::newRow("a repeated status prints once") << sendWait << QList<qint64>{100, 0, 0, 900} << -1 << -1
                                                   << ExitStatus::Done << "Sending O1000.NC 10%\nFinished Sending\n"
                                                   << "" << 4;
    QTest::newRow("send without --wait") << QStringList{"send", "O1000.NC"} << kToTheEnd << -1 << -1 << ExitStatus::Done
                                         << "Sending O1000.NC 10%\n"
                                         << "" << 1;
    QTest::newRow("cancelled") << sendWait << kToTheEnd << 50 << -1 << ExitStatus::Refused
                               << "Sending O1000.NC 10%\nSend Canceled: the line dropped at 50%\n"
                               << "farolin-cli: the transfer was cancelled: Send Canceled: the line dropped at 50%\n"
                               << 2;
    QTest::newRow("cancelled at once, no --wait")
        << QStringList{"send", "NOSUCH.NC"} << kToTheEnd << -1 << -1 << ExitStatus::Refused
        << "Send Canceled: C:\\NC\\NOSUCH.NC not found\n"
        << "farolin-cli: the transfer was cancelled: Send Canceled: C:\\NC\\NOSUCH.NC not found\n"
        << 1;
    // The poll of the start step is not counted: the limit counts from the timer's start, as in the window.
    QTest::newRow("no end word before the poll limit")
        << sendWait << QList<qint64>{} << -1 << -1 << ExitStatus::Refused << "Sending O1000.NC 0%\n---\n"
        << "farolin-cli: no end of the transfer was reported after 3 polls\n"
        << 5;
    QTest::newRow("server lost while watching")
        << sendWait << kToTheEnd << -1 << 1 << ExitStatus::Unreachable << "Sending O1000.NC 10%\n"
        << "farolin-cli: the server answered with an error: HTTP/1.1 400 Bad Request\n"
        << 2;
    // The machine starts sending after the receive's wait of 3 s; the second poll comes long after.
    QTest::newRow("receive --wait") << QStringList{"receive", "O7000", "--wait"} << QList<qint64>{100, 600000} << -1
                                    << -1 << ExitStatus::Done << "Waiting for MILL1...\nFinished Receiving\n"
                                    << "" << 2;
    // A send that another client started.
    QTest::newRow("watch") << QStringList{"watch"} << kToTheEnd << -1 << -1 << ExitStatus::Done
                           << "Sending O1000.NC 10%\nSending O1000.NC 60%\nFinished Sending\n"
                           << "" << 3;
}

void TestCliCommands::transfer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<qint64>, steps);
    QFETCH(int, dropAt);
    QFETCH(int, failsFrom);
    QFETCH(ExitStatus, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, notifies);

    sim::Workshop::Settings dropping = settings();
    dropping.lineDropsAtPercent = dropAt;
    serve(dropping);
    m_workshop->setLineSteps(steps);
    m_workshop->failNotifiesFrom(failsFrom);
    if (arguments.first() == u"watch")
        m_workshop->workshop().handle(sim::ParseRequestTarget("command=send&machine=MILL1&filename=O1000.NC"));
    Timings timings = ShortTimings();
    timings.notifyPollLimit = 3;
    const CliResult result = Run(server() << arguments, timings);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, exit);
    int sent = 0;
    for (const QString& line : http().requestLines())
        sent += RequestCommand(line) == CommandWord::Notify ? 1 : 0;
    QCOMPARE(sent, notifies);
    if (arguments.first() == u"receive") {
        QVERIFY(http().requestLines().contains(
            Request("command=receive&version=1&machine=MILL1&mask=*.NC&filename=C%3A%5CNC%5CO7000.NC")));
        QVERIFY(QFile::exists(root() + QStringLiteral("/O7000.NC")));
    }
}

void TestCliCommands::watchAsJson()
{
    m_workshop->setLineSteps(kToTheEnd);
    const CliResult result = Run(server() << QStringLiteral("--json") << QStringLiteral("send")
                                          << QStringLiteral("O1000.NC") << QStringLiteral("--wait"));
    QCOMPARE(result.status, ExitStatus::Done);
    const QStringList lines = Lines(result.out);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(JsonLine(lines.at(0)), (QJsonObject{{"status", "Sending O1000.NC 10%"}, {"mode", 1}}));
    QCOMPARE(JsonLine(lines.at(1)), (QJsonObject{{"status", "Sending O1000.NC 60%"}, {"mode", 1}}));
    QCOMPARE(JsonLine(lines.at(2)), (QJsonObject{{"status", "Finished Sending"}, {"mode", 2}}));
    QCOMPARE(JsonLine(lines.at(3)), (QJsonObject{{"status", "Finished Sending"}, {"outcome", "done"}}));
}

void TestCliCommands::transferNeedsMachine()
{
    sim::Workshop::Settings unpicked = settings();
    unpicked.firstMachine = -1;
    serve(unpicked);
    const CliResult result = Run(server() << QStringLiteral("send") << QStringLiteral("O1000.NC"));
    QCOMPARE(result.status, ExitStatus::Refused);
    QCOMPARE(result.err, QStringLiteral("farolin-cli: the server names no current machine; give --machine\n"));
    QCOMPARE(http().requestCount(), 1);

    const CliResult picked = Run(server() << QStringLiteral("--machine") << QStringLiteral("LATHE2")
                                          << QStringLiteral("send") << QStringLiteral("O1000.NC"));
    QCOMPARE(picked.status, ExitStatus::Done);
    QVERIFY(http().requestLines().contains(
        Request("command=send&version=1&machine=LATHE2&mask=*.NC&filename=C%3A%5CNC%5CO1000.NC")));
}

void TestCliCommands::terminalRewritesOneLine()
{
    m_workshop->setLineSteps(kToTheEnd);
    const CliResult result =
        RunWith(server() << QStringLiteral("send") << QStringLiteral("O1000.NC") << QStringLiteral("--wait"), true);
    QCOMPARE(result.status, ExitStatus::Done);
    QCOMPARE(result.out, QStringLiteral("\r\x1b[KSending O1000.NC 10%\r\x1b[KSending O1000.NC 60%"
                                        "\r\x1b[KFinished Sending\n"));
}

void TestCliCommands::failedExchange_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<ExitStatus>("exit");
    QTest::addColumn<QString>("err");
    QTest::newRow("error status") << "status" << 400 << ExitStatus::Unreachable
                                  << "farolin-cli: the server answered with an error: HTTP/1.1 400 Bad Request\n";
    QTest::newRow("error status, check") << "check" << 500 << ExitStatus::Unreachable
                                         << "farolin-cli: the server answered with an error: HTTP/1.1 500 Internal "
                                            "Server Error\n";
    QTest::newRow("empty reply") << "ls" << 200 << ExitStatus::Refused
                                 << "farolin-cli: the server sent an empty reply\n";
    QTest::newRow("nobody listening") << "status" << 0 << ExitStatus::Unreachable
                                      << "farolin-cli: cannot reach the server: Socket Error # 111 Connection "
                                         "refused.\n";
    QTest::newRow("nobody listening, check") << "check" << 0 << ExitStatus::Unreachable
                                             << "farolin-cli: cannot reach the server: Socket Error # 111 Connection "
                                                "refused.\n";
}

void TestCliCommands::failedExchange()
{
    QFETCH(QString, verb);
    QFETCH(int, httpStatus);
    QFETCH(ExitStatus, exit);
    QFETCH(QString, err);

    QStringList arguments = server();
    if (httpStatus == 0)
        m_workshop.reset();
    else
        http().setResponder([httpStatus](const QString&) { return FakeServer::Reply::WithStatus(httpStatus); });
    const CliResult result = Run(arguments << verb);
    QCOMPARE(result.status, exit);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, err);
}

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_clicommands.moc"
