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
        // The settings page counts any answer as a connection; a script is told, as by status, when the answer was
        // not Brevant's.
        const Failure failure = check.connected() ? session.lastFailure() : check.failure;
        const RunEnd runEnd = EndForFailure(failure);
        const bool connected = failure.ok();
        const QString report = connected
                                   ? QStringLiteral("Connected to %1\nStatus: %2").arg(session.address(), check.status)
                                   : runEnd.message;
        if (run.output().json()) {
            run.output().object({{"connected", connected},
                                 {"address", session.address()},
                                 {"port", session.port()},
                                 {"report", report}});
        } else if (connected) {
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
