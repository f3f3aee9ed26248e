// status, machines and reset: the Status button, the machine drop-down's list, the Reset button.
#include "cli/CliOutput.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

#include <QJsonArray>

namespace {

class StatusCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("status"); }
    QString description() const override { return QStringLiteral("Show the server's status and current machine"); }

    ExitStatus execute(CommandRun& run) const override
    {
        if (!run.openMachine())
            return run.status();
        PrintStatus(run);
        return ExitStatus::Done;
    }

    static void PrintStatus(CommandRun& run)
    {
        Session& session = run.session();
        if (run.output().json()) {
            run.output().object({{"status", session.lastStatus()},
                                 {"mode", session.state().ServerMode},
                                 {"machine", session.GetSelectedMachine()}});
            return;
        }
        run.output().line(session.lastStatus());
    }
};

class MachinesCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("machines"); }
    QString description() const override { return QStringLiteral("List the machines, the current one marked *"); }

    ExitStatus execute(CommandRun& run) const override
    {
        if (!run.openMachine())
            return run.status();
        const Session& session = run.session();
        const QStringList& machines = session.machines();
        QJsonArray list;
        for (int i = 0; i < machines.size(); ++i) {
            const bool current = i == session.selectedMachineIndex();
            list.append(QJsonObject{{"name", machines.at(i)}, {"current", current}});
            if (!run.output().json())
                run.output().line((current ? QStringLiteral("* ") : QStringLiteral("  ")) + machines.at(i));
        }
        if (run.output().json())
            run.output().object({{"machines", list}, {"current", session.GetSelectedMachine()}});
        return ExitStatus::Done;
    }
};

class ResetCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("reset"); }
    QString description() const override { return QStringLiteral("Reset the server, stopping a running transfer"); }

    ExitStatus execute(CommandRun& run) const override
    {
        if (!run.openMachine())
            return run.status();
        run.session().ResetClick();
        if (!run.exchangeSucceeded())
            return run.status();
        StatusCommand::PrintStatus(run);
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
