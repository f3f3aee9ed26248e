#pragma once

#include "cli/ExitStatus.h"
#include "session/SessionTimings.h"

#include <QStringList>

class CliOutput;

// farolin-cli without its process: reads the command line, makes a session on the server given or the one of
// Farolin's settings file, runs the verb and returns the exit status. Tests run it in-process with shorter timings.
ExitStatus RunCli(const QStringList& arguments, CliOutput& output, const SessionTimings& timings = SessionTimings());

// The usage line and the verbs, as --help prints them.
QString CliUsage();
