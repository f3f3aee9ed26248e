// farolin-cli: Farolin's commands without its window, for scripts, post-processors and cell controllers.
#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "cli/ExitStatus.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

// Ctrl+C ends the run at once, whatever it waits for, with the status a shell gives a program that SIGINT ended; a
// request still under way is simply dropped with the process.
void Interrupted(int)
{
    _exit(static_cast<int>(ExitStatus::Interrupted));
}

} // namespace

int main(int argc, char* argv[])
{
    std::signal(SIGINT, Interrupted);
    // The transfer watch's timer needs an event loop.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("farolin-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliOutput output(out, err, isatty(fileno(stdout)) != 0);
    return static_cast<int>(RunCli(QCoreApplication::arguments(), output));
}
