// status, machines and reset: the Status button, the machine drop-down's list, the Reset button.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

#include <QCoreApplication>

namespace {

class StatusCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("status"); }
    QString description() const override
    {
        // The line a person reads is the status alone, as the window's status line shows it; the machine and the
        // server's mode are in the JSON object only.
        //: --json is typed as shown.
        return QCoreApplication::translate("StatusCommand",
                                           "Show the server's status; with --json also its mode and current machine");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine())
            return run.status();
        run.printer().status();
        return ExitStatus::Done;
    }
};

class MachinesCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("machines"); }
    QString description() const override
    {
        //: The list marks the current machine with a "*" before its name.
        return QCoreApplication::translate("MachinesCommand", "List the machines, the current one marked *");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine())
            return run.status();
        run.printer().machines();
        return ExitStatus::Done;
    }
};

class ResetCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("reset"); }
    QString description() const override
    {
        return QCoreApplication::translate("ResetCommand", "Reset the server, stopping a running transfer");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine())
            return run.status();
        run.session().ResetClick();
        if (!run.exchangeSucceeded())
            return run.status();
        run.printer().status();
        return ExitStatus::Done;
    }
};

} // namespace

std::unique_ptr<Command> MakeStatusCommand()
{
    return std::make_unique<StatusCommand>();
}

std::unique_ptr<Command> MakeMachinesCommand()
{
    return std::make_unique<MachinesCommand>();
}

std::unique_ptr<Command> MakeResetCommand()
{
    return std::make_unique<ResetCommand>();
}
