// ls, home, up and cd: the folder page's Refresh, Filter, Home and Up buttons and a tap on a folder row.
#include "cli/CliView.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

class ListCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("ls"); }
    QString description() const override
    {
        //: Filter is the folder page's button of that name.
        return QCoreApplication::translate("ListCommand",
                                           "List the current folder; with --mask, set the file filter first (Filter)");
    }
    QList<QCommandLineOption> options() const override { return {m_mask}; }
    QString checkOptions(const QCommandLineParser& parser) const override
    {
        if (parser.isSet(m_mask) && parser.value(m_mask).isEmpty())
            return QCoreApplication::translate("ListCommand", "--mask needs a file filter such as *.NC");
        return QString();
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser& parser) const override
    {
        if (!run.openMachine())
            return run.status();
        if (!parser.isSet(m_mask)) {
            if (!run.click(CommandType::Folders))
                return run.status();
        } else {
            run.view().setMaskAnswer(parser.value(m_mask));
            if (!run.click(CommandType::Search))
                return run.status();
        }
        run.printer().listing();
        return ExitStatus::Done;
    }

private:
    const QCommandLineOption m_mask{
        QStringLiteral("mask"),
        //: Filter is the folder page's button of that name.
        QCoreApplication::translate("ListCommand", "Set the file filter first, as the Filter button does"),
        QStringLiteral("MASK")};
};

class HomeCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("home"); }
    QString description() const override
    {
        return QCoreApplication::translate("HomeCommand", "Go to the machine's home folder and list it");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine() || !run.click(CommandType::HomeFolder))
            return run.status();
        run.printer().listing();
        return ExitStatus::Done;
    }
};

class UpCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("up"); }
    QString description() const override
    {
        return QCoreApplication::translate("UpCommand", "Go up one folder and list it");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine() || !run.click(CommandType::UpLevel))
            return run.status();
        run.printer().listing();
        return ExitStatus::Done;
    }
};

class CdCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("cd"); }
    QString description() const override
    {
        return QCoreApplication::translate("CdCommand", "Go into a subfolder of the current folder and list it");
    }
    QString argumentName() const override { return QStringLiteral("FOLDER"); }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        if (!run.openMachine() || !run.openFolder(run.options().argument))
            return run.status();
        run.printer().listing();
        return ExitStatus::Done;
    }
};

} // namespace

std::unique_ptr<Command> MakeListCommand()
{
    return std::make_unique<ListCommand>();
}

std::unique_ptr<Command> MakeHomeCommand()
{
    return std::make_unique<HomeCommand>();
}

std::unique_ptr<Command> MakeUpCommand()
{
    return std::make_unique<UpCommand>();
}

std::unique_ptr<Command> MakeCdCommand()
{
    return std::make_unique<CdCommand>();
}
