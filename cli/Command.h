#pragma once

#include "cli/ExitStatus.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class CommandRun;
class QCommandLineParser;

// One verb of farolin-cli: its name, what it does, the argument it takes, its own options and its help, and what it
// runs. The options every verb takes (--server, --machine, --json) are the program's.
class Command
{
public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString description() const = 0;
    // The name of the one argument the verb needs ("FOLDER", "PATH"), or empty when it takes none.
    virtual QString argumentName() const { return QString(); }
    // Whether the argument must be given; a verb can take it from an option instead.
    virtual bool needsArgument(const QCommandLineParser&) const { return !argumentName().isEmpty(); }
    // The verb's own options, with their help texts.
    virtual QList<QCommandLineOption> options() const { return {}; }
    // The reason the verb's parsed options cannot be used, or an empty text.
    virtual QString checkOptions(const QCommandLineParser&) const { return QString(); }
    // Whether the run talks to a server, and so needs its address.
    virtual bool needsServer(const QCommandLineParser&) const { return true; }

    virtual ExitStatus execute(CommandRun& run, const QCommandLineParser& parser) const = 0;

    // "send PATH [--wait]"
    QString synopsis() const;
    // The verb's own page of help: its synopsis, what it does and its options.
    QString help(const QString& usagePrefix, const QString& commonOptions) const;
};

// Every verb, in the order the help lists them.
std::vector<std::unique_ptr<Command>> AllCommands();
