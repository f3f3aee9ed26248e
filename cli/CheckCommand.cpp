// check: the settings page's Check Connection button.
#include "cli/CliOutput.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "session/Session.h"

#include <QCoreApplication>

namespace {

class CheckCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString description() const override
    {
        return QCoreApplication::translate("CheckCommand", "Check the connection, as the settings page does");
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser&) const override
    {
        Session& session = run.session();
        const ConnectionCheck check = session.CheckConnection();
        // The settings page counts any answer as a connection; a script is told, as by status, when the answer was
        // not Brevant's.
        const Failure failure = check.connected() ? session.lastFailure() : check.failure;
        const RunEnd runEnd = EndForFailure(failure);
        const bool connected = failure.ok();
        if (run.output().json()) {
            // Scripts read the report in English.
            const QString report =
                connected ? QStringLiteral("Connected to %1\nStatus: %2").arg(session.address(), check.status)
                          : runEnd.englishMessage;
            run.output().object({{"connected", connected},
                                 {"address", session.address()},
                                 {"port", session.port()},
                                 {"report", report}});
        } else if (connected) {
            //: %1 is the server's address, %2 the status it answered with.
            run.output().line(QCoreApplication::translate("CheckCommand", "Connected to %1\nStatus: %2")
                                  .arg(session.address(), check.status));
        }
        return run.end(runEnd);
    }
};

} // namespace

std::unique_ptr<Command> MakeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}
