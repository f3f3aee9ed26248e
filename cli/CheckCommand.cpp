// check: the settings page's Check Connection button.
#include "cli/CliOutput.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

namespace {

class CheckCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString description() const override { return QStringLiteral("Check the connection, as the settings page does"); }

    ExitStatus execute(CommandRun& run) const override
    {
        Session& session = run.session();
        QString report = session.CheckConnection();
        report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        report = report.trimmed();
        const bool connected = session.lastFailure() == FailureKind::None;
        if (run.output().json()) {
            run.output().object({{"connected", connected},
                                 {"address", session.address()},
                                 {"port", session.port()},
                                 {"report", report}});
        } else if (connected) {
            run.output().line(report);
        }
        if (connected)
            return ExitStatus::Done;
        return run.end(session.lastFailure() == FailureKind::Unreachable ? ExitStatus::Unreachable
                                                                         : ExitStatus::Refused,
                       report.replace(u'\n', QStringLiteral("; ")));
    }
};

} // namespace

std::unique_ptr<Command> MakeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}
