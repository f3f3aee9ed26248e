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

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        Session& session = run.session();
        const ConnectionCheck check = session.CheckConnection();
        const RunEnd runEnd = EndForFailure(check.failure);
        const QString report = check.connected()
                                   ? QStringLiteral("Connected to %1\nStatus: %2").arg(session.address(), check.status)
                                   : runEnd.message;
        if (run.output().json()) {
            run.output().object({{"connected", check.connected()},
                                 {"address", session.address()},
                                 {"port", session.port()},
                                 {"report", report}});
        } else if (check.connected()) {
            run.output().line(report);
        }
        return run.end(runEnd);
    }
};

} // namespace

std::unique_ptr<Command> MakeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}
