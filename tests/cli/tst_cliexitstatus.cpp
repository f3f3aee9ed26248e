// farolin-cli's exit status and message by what the server did, never by what a label would show: a server not
// reached or answering with an HTTP error is 3, a server that answered with something it should not have is 1, and
// nothing a server refused reaches standard output.

#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "link/HttpClient.h"
#include "support/FakeServer.h"
#include "support/RequestCommand.h"
#include "support/ShortTimings.h"
#include "support/TestSettingsFolder.h"

#include <QtTest>

namespace {

const QByteArray kMachines = CrLf("[Brevant]\nStatus=Ready\nMode=1\nDefaultExt=.NC\nMachineCount=1\nMachine0=MILL1\n"
                                  "CurrentMachine=MILL1\n");
const QByteArray kHtml = "<!DOCTYPE html>\n<html><head><title>Router</title></head><body>Login</body></html>\n";
// A router's page with all of its markup on one line, as small embedded web servers send it.
const QByteArray kOneLineHtml = "<html><head><title>Router</title></head><body>Login</body></html>";
// Bytes of no text at all, with the NULs and control bytes of a binary file.
const QByteArray kGarbage = QByteArray::fromHex("7f454c46020101000000000000000000030003000100000010f00b00");
const QByteArray kProgram = CrLf("[Brevant]\nC:\\\\NC\\\\O1000.NC\n%\nO1000\nG0 X0 Y0\nM30\n%\n");
const QByteArray kRefusedView = CrLf("[Brevant]\nC:\\\\NC\\\\O1234.NC\nStatus=NC\\O1234.NC not found\nMode=2\n");
// Replies that end, without a length header, before the entries their counts promise.
const QByteArray kListingCutInFiles = CrLf("[Brevant]\nStatus=Ready\nMode=1\nPath=C:\\NC\nFolderCount=1\nFolder0=JOBS\n"
                                           "Mask=*\nFileCount=3\nFile0=O1000.NC;(120) 5/1/24");
const QByteArray kListingCutInFolders =
    CrLf("[Brevant]\nStatus=Ready\nMode=1\nPath=C:\\NC\nFolderCount=3\nFolder0=JOBS\n"
         "Folder1=OLD\nFol");
const QByteArray kMachinesCut = CrLf("[Brevant]\nStatus=Ready\nMode=1\nDefaultExt=.NC\nMachineCount=2\nMachine0=MILL1\n"
                                     "Mach");

// What the server answers to each command word; the status command's reply unless the scenario says otherwise.
using Answers = QHash<QString, FakeServer::Reply>;

} // namespace

Q_DECLARE_METATYPE(ExitStatus)
Q_DECLARE_METATYPE(Answers)

class TestCliExitStatus : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestSettingsFolder::clear(); }
    void byKind_data();
    void byKind();
    void serverNotReached();
};

void TestCliExitStatus::byKind_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<ExitStatus>("exit");
    QTest::addColumn<QString>("message");

    const auto body = [](const QByteArray& bytes) { return FakeServer::Reply::Body(bytes); };
    const QString notBrevant = QStringLiteral("the server's reply could not be used: the reply is not a Brevant reply");

    QTest::newRow("HTTP 500") << QStringList{"status"} << Answers{{"status", FakeServer::Reply::WithStatus(500)}}
                              << ExitStatus::Unreachable
                              << "the server answered with an error: HTTP/1.1 500 Internal Server Error";
    QTest::newRow("HTML page to status") << QStringList{"status"} << Answers{{"status", body(kHtml)}}
                                         << ExitStatus::Refused << notBrevant;
    QTest::newRow("HTML page to check") << QStringList{"check"} << Answers{{"status", body(kHtml)}}
                                        << ExitStatus::Refused << notBrevant;
    QTest::newRow("one-line HTML page to check")
        << QStringList{"check"} << Answers{{"status", body(kOneLineHtml)}} << ExitStatus::Refused << notBrevant;
    QTest::newRow("HTML page to ls") << QStringList{"ls"}
                                     << Answers{{"status", body(kMachines)}, {"folders", body(kHtml)}}
                                     << ExitStatus::Refused << notBrevant;
    QTest::newRow("garbage to status") << QStringList{"status"} << Answers{{"status", body(kGarbage)}}
                                       << ExitStatus::Refused << notBrevant;
    QTest::newRow("body over the size cap")
        << QStringList{"status"} << Answers{{"status", body(QByteArray(HttpClient::kMaxBodyBytes + 1, 'x'))}}
        << ExitStatus::Refused << "the server's reply could not be used: Reply larger than";
    QTest::newRow("view refused") << QStringList{"view", "C:\\NC\\O1234.NC"}
                                  << Answers{{"status", body(kMachines)}, {"viewfile", body(kRefusedView)}}
                                  << ExitStatus::Refused << "the server refused: NC\\O1234.NC not found";
    QTest::newRow("view of garbage") << QStringList{"view", "C:\\NC\\O1000.NC"}
                                     << Answers{{"status", body(kMachines)}, {"viewfile", body(kGarbage)}}
                                     << ExitStatus::Refused
                                     << "the server's reply could not be used: the reply is not a program's text";
    QTest::newRow("view of an HTML page")
        << QStringList{"view", "C:\\NC\\O1000.NC"} << Answers{{"status", body(kMachines)}, {"viewfile", body(kHtml)}}
        << ExitStatus::Refused << "the server's reply could not be used: the reply is not a program's text";
    QTest::newRow("view of a one-line HTML page")
        << QStringList{"view", "C:\\NC\\O1000.NC"}
        << Answers{{"status", body(kMachines)}, {"viewfile", body(kOneLineHtml)}} << ExitStatus::Refused
        << "the server's reply could not be used: the reply is not a program's text";
    QTest::newRow("listing cut in its files")
        << QStringList{"ls"} << Answers{{"status", body(kMachines)}, {"folders", body(kListingCutInFiles)}}
        << ExitStatus::Refused << "the reply was cut short: it promises 3 files and holds 1";
    QTest::newRow("listing cut in its folders")
        << QStringList{"ls"} << Answers{{"status", body(kMachines)}, {"folders", body(kListingCutInFolders)}}
        << ExitStatus::Refused << "the reply was cut short: it promises 3 folders and holds 2";
    QTest::newRow("machine list cut") << QStringList{"machines"} << Answers{{"status", body(kMachinesCut)}}
                                      << ExitStatus::Refused
                                      << "the reply was cut short: it promises 2 machines and holds 1";
    QTest::newRow("answered and refused")
        << QStringList{"--machine", "LATHE2", "status"} << Answers{{"status", body(kMachines)}} << ExitStatus::Refused
        << "the server lists no machine LATHE2";
    QTest::newRow("transfer ended cancelled")
        << QStringList{"send", "C:\\NC\\O1000.NC", "--wait"}
        << Answers{{"status", body(kMachines)},
                   {"send", body(CrLf("[Brevant]\nStatus=Starting\nMode=2\n"))},
                   {"notify", body(CrLf("[Brevant]\nStatus=Send Canceled: line down\nMode=2\n"))}}
        << ExitStatus::Refused << "the transfer was cancelled: Send Canceled: line down";
    QTest::newRow("a program is done") << QStringList{"view", "C:\\NC\\O1000.NC"}
                                       << Answers{{"status", body(kMachines)}, {"viewfile", body(kProgram)}}
                                       << ExitStatus::Done << "";
    QTest::newRow("a one-line program is done")
        << QStringList{"view", "C:\\NC\\O1000.NC"}
        << Answers{{"status", body(kMachines)}, {"viewfile", body("G0 X0 Y0 M30\r\n")}} << ExitStatus::Done << "";
}

void TestCliExitStatus::byKind()
{
    QFETCH(QStringList, arguments);
    QFETCH(Answers, answers);
    QFETCH(ExitStatus, exit);
    QFETCH(QString, message);

    FakeServer server;
    server.setResponder([answers](const QString& target) {
        return answers.value(RequestCommand(target), FakeServer::Reply::WithStatus(400));
    });
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliOutput output(outStream, errStream, false);
    const QStringList line = QStringList{QStringLiteral("farolin-cli"), QStringLiteral("--server"),
                                         QStringLiteral("127.0.0.1:%1").arg(server.port())} +
                             arguments;
    // Time enough for the fake server to put together a reply of the size cap.
    SessionTimings timings = ShortTimings();
    timings.http.readMs = 20000;
    timings.http.totalMs = 60000;
    const ExitStatus status = RunCli(line, output, timings);
    QVERIFY2(status == exit, qPrintable(err));
    if (exit == ExitStatus::Done) {
        QVERIFY(err.isEmpty());
        QVERIFY(out.contains(QLatin1String("G0 X0 Y0")));
        return;
    }
    QVERIFY2(err.startsWith(QStringLiteral("farolin-cli: ") + message), qPrintable(err));
    // A failed run prints no result, least of all a refusal or a web page as a program, and the transfer's own
    // progress is all a cancelled transfer leaves there.
    if (arguments.first() == QLatin1String("send"))
        QCOMPARE(out, QStringLiteral("Send Canceled: line down\n"));
    else
        QCOMPARE(out, QString());
}

void TestCliExitStatus::serverNotReached()
{
    int port = 0;
    {
        FakeServer gone;
        port = gone.port();
    }
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliOutput output(outStream, errStream, false);
    QCOMPARE(RunCli({QStringLiteral("farolin-cli"), QStringLiteral("--server"),
                     QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("ls")},
                    output, ShortTimings()),
             ExitStatus::Unreachable);
    QVERIFY2(err.startsWith(QStringLiteral("farolin-cli: cannot reach the server: ")), qPrintable(err));
    QVERIFY(out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliExitStatus)
#include "tst_cliexitstatus.moc"
