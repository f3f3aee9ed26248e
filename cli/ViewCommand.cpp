// view: the View File button; the program text goes to standard output.
#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

class ViewCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("view"); }
    QString description() const override
    {
        return QCoreApplication::translate("ViewCommand", "Print a program's text");
    }
    QString argumentName() const override { return QStringLiteral("PATH"); }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        // A refusal or a reply that is no program fails the exchange: nothing of it reaches standard output, where a
        // script would store it as the program.
        if (!run.openMachine() || !run.chooseFile(run.options().argument) || !run.click(CommandType::ViewFile))
            return run.status();
        const QString path = run.session().fileName();
        const ProgramText& program = run.view().program();
        if (!run.view().viewShown() || program.isEmpty()) {
            //: %1 is the program's path on the server.
            return run.end(ExitStatus::Refused,
                           QCoreApplication::translate("ViewCommand", "empty file or bad file format: %1").arg(path));
        }
        if (run.output().json()) {
            QJsonArray lines;
            for (qsizetype i = 0; i < program.lineCount(); ++i)
                lines.append(program.line(i).toString());
            run.output().object({{"path", path}, {"lines", lines}});
            return ExitStatus::Done;
        }
        for (qsizetype i = 0; i < program.lineCount(); ++i)
            run.output().line(program.line(i).toString());
        return ExitStatus::Done;
    }
};

} // namespace

std::unique_ptr<Command> MakeViewCommand()
{
    return std::make_unique<ViewCommand>();
}
