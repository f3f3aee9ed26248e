// send, receive and watch: the Send and Receive buttons, and the transfer watch that follows them.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

class TransferCommand : public Command
{
public:
    explicit TransferCommand(CommandType command) : m_command(command) {}

    QString name() const override
    {
        return m_command == CommandType::Send ? QStringLiteral("send") : QStringLiteral("receive");
    }
    QString description() const override
    {
        return m_command == CommandType::Send
                   ? QCoreApplication::translate("TransferCommand",
                                                 "Send a program to the machine; --wait follows it to the end")
                   : QCoreApplication::translate("TransferCommand",
                                                 "Receive a program from the machine; --wait follows it to the end");
    }
    QString argumentName() const override { return QStringLiteral("PATH"); }
    QList<QCommandLineOption> options() const override { return {m_wait}; }

    ExitStatus execute(CommandRun& run, const QCommandLineParser& parser) const override
    {
        if (!run.openMachine())
            return run.status();
        if (run.session().selectedMachineIndex() < 0)
            return run.end(
                ExitStatus::Refused,
                QCoreApplication::translate("TransferCommand", "the server names no current machine; give --machine"));
        if (!run.chooseFile(run.options().argument) || !run.click(m_command))
            return run.status();
        return run.finishTransfer(parser.isSet(m_wait));
    }

private:
    CommandType m_command;
    const QCommandLineOption m_wait{
        QStringLiteral("wait"),
        QCoreApplication::translate("TransferCommand", "Follow the transfer to its end, printing each new status")};
};

class WatchCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("watch"); }
    QString description() const override
    {
        return QCoreApplication::translate("WatchCommand", "Follow the running transfer to its end");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine())
            return run.status();
        run.session().WatchTransfer();
        if (!run.exchangeSucceeded())
            return run.status();
        return run.finishTransfer(true);
    }
};

} // namespace

std::unique_ptr<Command> MakeSendCommand()
{
    return std::make_unique<TransferCommand>(CommandType::Send);
}

std::unique_ptr<Command> MakeReceiveCommand()
{
    return std::make_unique<TransferCommand>(CommandType::Receive);
}

std::unique_ptr<Command> MakeWatchCommand()
{
    return std::make_unique<WatchCommand>();
}
