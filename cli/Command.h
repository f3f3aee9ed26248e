#pragma once

#include "cli/ExitStatus.h"

#include <QString>

#include <memory>
#include <vector>

class CommandRun;

// One verb of farolin-cli: its name, what it does, the argument and options it takes, and what it runs.
class Command
{
public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString description() const = 0;
    // The name of the one argument the verb needs ("FOLDER", "PATH"), or empty when it takes none.
    virtual QString argumentName() const { return QString(); }
    virtual bool takesMask() const { return false; }
    virtual bool takesWait() const { return false; }

    virtual ExitStatus execute(CommandRun& run) const = 0;

    // "send PATH [--wait]"
    QString synopsis() const;
};

// Every verb, in the order the help lists them.
std::vector<std::unique_ptr<Command>> AllCommands();
