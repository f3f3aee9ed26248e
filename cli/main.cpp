// farolin-cli: Farolin's commands without its window, for scripts, post-processors and cell controllers.
#include "cli/CliApplication.h"
#include "cli/CliOutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The transfer watch's timer needs an event loop.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("farolin-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliOutput output(out, err, isatty(fileno(stdout)) != 0);
    return static_cast<int>(RunCli(QCoreApplication::arguments(), output));
}
