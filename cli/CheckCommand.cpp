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
        // The report's lines are parted by CR LF; a failure message inside one line keeps its own line break.
        const QStringList lines = session.CheckConnection().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QString report = lines.join(u'\n');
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
                       lines.join(QStringLiteral("; ")));
    }
};

} // namespace

std::unique_ptr<Command> MakeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}
