// farolin-cli: Farolin's commands without its window, for scripts, post-processors and cell controllers.
#include "base/Translations.h"
#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "cli/ExitStatus.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <optional>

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
    // Messages and help come in the operator's language; --json output is for scripts and stays English, whatever
    // the desktop speaks, so nothing is translated then.
    const QStringList arguments = QCoreApplication::arguments();
    std::optional<Translations> translations;
    if (!arguments.contains(QStringLiteral("--json")) && !arguments.contains(QStringLiteral("-json")))
        translations.emplace(Translations::askedIn(arguments));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliOutput output(out, err, isatty(fileno(stdout)) != 0);
    return static_cast<int>(RunCli(arguments, output));
}
