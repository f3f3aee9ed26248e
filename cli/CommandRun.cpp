#include "cli/CommandRun.h"

#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "link/IniDocument.h"
#include "session/CommandTable.h"
#include "session/Listings.h"
#include "session/Session.h"

#include <QCoreApplication>

namespace {

int FindRow(const ListRows& rows, const QString& name, bool folder)
{
    // The exact name first, as a tap would pick it; then the name in other letter case, as the server PC's file
    // system does not tell them apart.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.isFolder(i) != folder)
                continue;
            const QString text = rows.text(i);
            // The session keeps the placeholder row's text in English whatever the window shows.
            if (text.compare(name, cs) == 0 && text != kNoSubfolders)
                return i;
        }
    }
    return -1;
}

} // namespace

CommandRun::CommandRun(Session& session, CliView& view, CliOutput& output, const CommandOptions& options)
    : m_session(session), m_view(view), m_output(output), m_printer(session, output), m_options(options)
{
}

bool CommandRun::fail(ExitStatus status, const QString& message)
{
    m_status = status;
    m_output.message(message);
    return false;
}

ExitStatus CommandRun::end(ExitStatus status, const QString& message)
{
    fail(status, message);
    return m_status;
}

ExitStatus CommandRun::end(const RunEnd& runEnd)
{
    if (runEnd.status == ExitStatus::Done)
        return m_status = ExitStatus::Done;
    return end(runEnd.status, runEnd.message);
}

bool CommandRun::exchangeSucceeded()
{
    if (m_session.lastFailure().ok())
        return true;
    end(EndForFailure(m_session.lastFailure()));
    return false;
}

bool CommandRun::click(CommandType command)
{
    const CommandRow* row = FindCommand(command);
    if (row && row->folderPageButton)
        m_session.FolderPageClick(command);
    else
        m_session.CommandClick(command);
    return exchangeSucceeded();
}

bool CommandRun::openMachine()
{
    if (!click(CommandType::Status))
        return false;
    const QString wanted = m_options.machine;
    if (wanted.isEmpty())
        return true;
    const QStringList& machines = m_session.machines();
    int index = -1;
    for (int i = 0; i < machines.size() && index < 0; ++i) {
        if (SameTextAscii(machines.at(i), wanted))
            index = i;
    }
    if (index < 0) {
        //: No machine at all, in "it lists: none".
        const QString none = QCoreApplication::translate("CommandRun", "none");
        //: %1 is the machine asked for, %2 the machines the server has, or "none".
        return fail(ExitStatus::Refused,
                    QCoreApplication::translate("CommandRun", "the server lists no machine %1 (it lists: %2)")
                        .arg(wanted, machines.isEmpty() ? none : machines.join(QStringLiteral(", "))));
    }
    // A drop-down sends nothing when the item picked is the one already shown.
    if (index == m_session.selectedMachineIndex())
        return true;
    m_session.MachinePicked(index);
    m_session.CommandClick(CommandType::Machine);
    if (!exchangeSucceeded())
        return false;
    if (!SameTextAscii(m_session.GetSelectedMachine(), machines.value(index)))
        //: %1 is the machine asked for, %2 the server's status.
        return fail(ExitStatus::Refused,
                    QCoreApplication::translate("CommandRun", "the server did not switch to %1: %2")
                        .arg(wanted, m_session.lastStatus()));
    return true;
}

bool CommandRun::openFolder(const QString& name)
{
    if (!click(CommandType::Folders))
        return false;
    const QString before = m_session.currentPath();
    const int row = FindRow(m_session.rows(), name, true);
    if (row < 0)
        //: %1 is the current folder's path on the server, %2 the folder asked for.
        return fail(ExitStatus::Refused,
                    QCoreApplication::translate("CommandRun", "%1 has no folder %2").arg(before, name));
    m_session.RowTapped(row);
    m_session.OpenTappedFolder();
    if (!exchangeSucceeded())
        return false;
    // A server that did not go down answers with the listing of the folder it stayed in.
    if (m_session.currentPath() == before)
        return fail(ExitStatus::Refused, m_session.lastStatus());
    return true;
}

bool CommandRun::chooseFile(const QString& path)
{
    if (path.contains(u'\\')) {
        m_session.ChooseFilePath(path);
        return true;
    }
    if (!click(CommandType::Folders))
        return false;
    const int row = FindRow(m_session.rows(), path, false);
    if (row >= 0)
        m_session.RowTapped(row);
    else
        m_session.ChooseFileName(path);
    return true;
}

ExitStatus CommandRun::finishTransfer(bool follow)
{
    m_printer.watchedStatus(m_session.lastStatus());
    if (follow) {
        // A failed poll is not printed: the watch ends on it below, and the status it would show next is the old one.
        const QMetaObject::Connection printing =
            QObject::connect(&m_session, &Session::statusChanged, [this](const QString& status) {
                if (m_session.lastFailure().ok())
                    m_printer.watchedStatus(status);
            });
        while (m_session.watching() && m_session.lastFailure().ok())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(printing);
    }
    const Failure failure = m_session.lastFailure();
    const QString status = m_session.lastStatus();
    // Followed, the watch's own end; otherwise what the status of the start says.
    TransferEnd transferEnd = follow ? m_session.transferEnd() : TransferEndOf(status);
    m_session.StopNotifyPolling();
    m_output.endLiveStatus();

    RunEnd runEnd;
    QString outcome;
    if (!failure.ok()) {
        runEnd = EndForFailure(failure);
        outcome = runEnd.status == ExitStatus::Unreachable ? QStringLiteral("unreachable") : QStringLiteral("failed");
    } else {
        if (transferEnd == TransferEnd::Running && follow)
            transferEnd = TransferEnd::Unfinished;
        runEnd = EndForTransfer(transferEnd, status, m_session.timings().notifyPollLimit);
        switch (transferEnd) {
        case TransferEnd::Done:
            outcome = QStringLiteral("done");
            break;
        case TransferEnd::Cancelled:
            outcome = QStringLiteral("canceled");
            break;
        case TransferEnd::Unfinished:
            outcome = QStringLiteral("unfinished");
            break;
        case TransferEnd::Running:
            outcome = QStringLiteral("started");
            break;
        }
    }
    end(runEnd);
    m_printer.transferOutcome(status, outcome);
    return m_status;
}
