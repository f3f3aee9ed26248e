// brevant-sim: a stand-in for the Brevant workshop server, for trying the Farolin client without a workshop PC and for
// tests. It serves one simulated workshop on 127.0.0.1 and logs each request on standard output.

#include "gcode/LargeProgram.h"
#include "sim/AnswerGet.h"
#include "sim/FolderCopy.h"
#include "sim/Machine.h"
#include "sim/Workshop.h"

#include <httplib.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>

namespace {

// Every line goes out at once, so that a test or a terminal sees each request as it is answered.
void PrintLine(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintError(const QString& line)
{
    std::fprintf(stderr, "brevant-sim: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The marker on every answer that the workshop handler wrote and logged itself; the server's logger writes a line
// only for the others (requests that cpp-httplib turned away before any handler ran).
constexpr char kServerHeader[] = "Server";
constexpr char kServerName[] = "brevant-sim";

// One log line, joined piece by piece: the request target holds "%" escapes that arg() would take for its own markers.
QString LogLine(const httplib::Request& request, int status, const QString& replyStatus)
{
    constexpr std::size_t kLimit = 400;
    QString target = QString::fromLatin1(request.target.substr(0, kLimit));
    if (request.target.size() > kLimit)
        target += QStringLiteral("...");
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + u' ' +
           QString::fromStdString(request.remote_addr) + u' ' + QString::fromStdString(request.method) + u' ' + target +
           QStringLiteral(" -> ") + QString::number(status) + u' ' + replyStatus;
}

// The demo's large program is made afresh at every start rather than kept in the repository: a million lines,
// for trying the toolpath preview at size.
constexpr int kLargeProgramLines = 1000000;

bool WriteLargeProgram(const QString& workshop)
{
    if (!QDir(workshop).mkdir(QStringLiteral("LARGE")))
        return false;
    QFile file(workshop + QStringLiteral("/LARGE/O9000.NC"));
    const QByteArray program = MakeLargeProgram(kLargeProgramLines);
    return file.open(QIODevice::WriteOnly) && file.write(program) == program.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // Ctrl+C and a polite kill stop the server in order: the signals are blocked in every thread, which all inherit
    // this mask, and taken by the ticker thread below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulates the Brevant workshop server for the Farolin client: one workshop folder shown as "
                       "C:\\NC, a few machines, and sends and receives that take as long as a serial line would.\n"
                       "Without --root it serves a fresh copy of the built-in demo workshop, removed at exit, with "
                       "a generated program of a million lines in LARGE\\O9000.NC.\n"
                       "The first line on standard output is \"listening on 127.0.0.1:PORT\"; then one line per "
                       "request."));
    // Qt's own help option would add --help-all, which lists nothing but a QML debugger this program has no use for.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show the options and exit."));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on, on 127.0.0.1 only (default 8081; 0 picks "
                                                       "a free one)."),
                                        QStringLiteral("N"), QStringLiteral("8081"));
    const QCommandLineOption rootOption(QStringLiteral("root"),
                                        QStringLiteral("Workshop folder served as C:\\NC (default: a copy of the demo "
                                                       "workshop). Received programs are written into it."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption machinesOption(QStringLiteral("machines"),
                                            QStringLiteral("Machines file, INI: one [name] section per machine with "
                                                           "Home, DefaultExt, Mask and Baud (default: the demo "
                                                           "machines)."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption speedOption(QStringLiteral("speed"),
                                         QStringLiteral("Run sends and receives F times faster than the machine's "
                                                        "baud rate would (default 1)."),
                                         QStringLiteral("F"), QStringLiteral("1"));
    const QCommandLineOption wholeFilesOption(QStringLiteral("whole-files"),
                                              QStringLiteral("Send whole programs for viewing, not only their "
                                                             "first 50000 characters as Brevant does."));
    const QCommandLineOption dropOption(QStringLiteral("drop-line-at"),
                                        QStringLiteral("End every send and receive cancelled when it reaches P% "
                                                       "(0 to 100), as when the cable comes loose."),
                                        QStringLiteral("P"));
    parser.addOptions(
        {helpOption, versionOption, portOption, rootOption, machinesOption, speedOption, wholeFilesOption, dropOption});
    // An option it does not know is bad usage, as a bad value of one it knows is.
    if (!parser.parse(QCoreApplication::arguments())) {
        PrintError(parser.errorText());
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        PrintLine(QStringLiteral("brevant-sim " BREVANT_SIM_VERSION));
        return 0;
    }

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        PrintError(QStringLiteral("--port needs a number from 0 to 65535"));
        return 2;
    }
    const double speed = parser.value(speedOption).toDouble(&ok);
    if (!ok || !(speed > 0) || speed > 1e6) {
        PrintError(QStringLiteral("--speed needs a number above 0"));
        return 2;
    }
    int dropPercent = -1;
    if (parser.isSet(dropOption)) {
        dropPercent = parser.value(dropOption).toInt(&ok);
        if (!ok || dropPercent < 0 || dropPercent > 100) {
            PrintError(QStringLiteral("--drop-line-at needs a number from 0 to 100"));
            return 2;
        }
    }

    std::unique_ptr<QTemporaryDir> demoCopy;
    QString root = parser.value(rootOption);
    if (root.isEmpty()) {
        demoCopy = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brevant-sim-XXXXXX"));
        if (!demoCopy->isValid() || !sim::CopyFolder(QStringLiteral(":/demo/workshop"), demoCopy->path()) ||
            !WriteLargeProgram(demoCopy->path())) {
            PrintError(QStringLiteral("cannot make a copy of the demo workshop"));
            return 1;
        }
        root = demoCopy->path();
    } else if (!QFileInfo(root).isDir()) {
        PrintError(QStringLiteral("the workshop folder %1 is not a folder").arg(root));
        return 2;
    }

    const QString machinesFile =
        parser.isSet(machinesOption) ? parser.value(machinesOption) : QStringLiteral(":/demo/machines.ini");
    QString error;
    QStringList warnings;
    const QList<sim::Machine> machines = sim::LoadMachines(machinesFile, &error, &warnings);
    if (!error.isEmpty()) {
        PrintError(error);
        return 2;
    }
    for (const QString& warning : std::as_const(warnings))
        PrintError(QStringLiteral("%1: %2").arg(machinesFile, warning));
    if (machines.isEmpty())
        PrintError(QStringLiteral("%1 names no machine").arg(machinesFile));

    sim::Workshop::Settings settings;
    settings.rootDir = root;
    settings.machines = machines;
    settings.speed = speed;
    settings.wholeFiles = parser.isSet(wholeFilesOption);
    settings.lineDropsAtPercent = dropPercent;
    sim::Workshop workshop(settings);
    if (!workshop.isValid()) {
        PrintError(QStringLiteral("the workshop folder %1 cannot be used").arg(root));
        return 1;
    }
    for (const QString& warning : workshop.warnings())
        PrintError(warning);

    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.set_keep_alive_timeout(5);
    server.set_read_timeout(10, 0);
    // A reply goes out as headers and body in two writes; without this the second waits for the client's delayed
    // acknowledgement, adding tens of milliseconds to every command.
    server.set_tcp_nodelay(true);
    server.set_write_timeout(10, 0);
    std::mutex outputMutex;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_header(kServerHeader, kServerName);
        const sim::SimReply reply =
            sim::AnswerGet(workshop, QByteArrayView(request.target.data(), request.target.size()));
        response.status = reply.httpStatus;
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        const std::lock_guard<std::mutex> lock(outputMutex);
        PrintLine(LogLine(request, response.status, reply.status));
    });
    server.set_logger([&](const httplib::Request& request, const httplib::Response& response) {
        if (response.get_header_value(kServerHeader) == kServerName)
            return;
        const std::lock_guard<std::mutex> lock(outputMutex);
        PrintLine(LogLine(request, response.status, QString()));
    });

    int boundPort = port;
    if (port == 0)
        boundPort = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", port))
        boundPort = -1;
    if (boundPort <= 0) {
        PrintError(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
        return 1;
    }
    PrintLine(QStringLiteral("listening on 127.0.0.1:%1").arg(boundPort));
    PrintLine(QStringLiteral("workshop %1 served as C:\\NC, %2 machine(s), speed %3")
                  .arg(QDir::toNativeSeparators(workshop.rootDir()), QString::number(machines.size()),
                       QString::number(speed)));

    // The ticker lets a running transfer finish on time and waits for a stop signal; a signal that comes before the
    // server runs is kept until it does, as stopping a server that is not yet listening would be lost.
    std::atomic<bool> serving{true};
    std::atomic<bool> stopRequested{false};
    std::thread ticker([&] {
        const timespec pause{0, 50 * 1000 * 1000};
        while (serving) {
            if (sigtimedwait(&stopSignals, nullptr, &pause) > 0)
                stopRequested = true;
            workshop.tick();
            if (stopRequested && server.is_running()) {
                server.stop();
                break;
            }
        }
    });
    const bool listened = server.listen_after_bind();
    serving = false;
    ticker.join();
    const std::lock_guard<std::mutex> lock(outputMutex);
    PrintLine(QStringLiteral("stopped"));
    return listened || stopRequested ? 0 : 1;
}
