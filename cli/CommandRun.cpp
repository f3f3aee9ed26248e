#include "cli/CommandRun.h"

#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "link/IniDocument.h"
#include "session/Listings.h"
#include "session/Session.h"
#include "session/TransferWatch.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// The status label's text without the mark the session puts before a failure.
QString WithoutFailureMark(const QString& status)
{
    return status.startsWith(u'*') ? status.mid(1) : status;
}

int FindRow(const ListRows& rows, const QString& name, bool folder)
{
    // The exact name first, as a tap would pick it; then the name in other letter case, as the server PC's file
    // system does not tell them apart.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.isFolder(i) != folder)
                continue;
            const QString text = rows.text(i);
            if (text.compare(name, cs) == 0 && text != kNoSubfolders)
                return i;
        }
    }
    return -1;
}

} // namespace

CommandRun::CommandRun(Session& session, CliView& view, CliOutput& output, const CommandOptions& options)
    : m_session(session), m_view(view), m_output(output), m_options(options)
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

bool CommandRun::exchangeSucceeded()
{
    return exchangeSucceeded(m_session.lastStatus());
}

bool CommandRun::exchangeSucceeded(const QString& shownStatus)
{
    const QString status = WithoutFailureMark(shownStatus);
    switch (m_session.lastFailure()) {
    case FailureKind::None:
        return true;
    case FailureKind::NoAddress:
        return fail(ExitStatus::Usage, status);
    case FailureKind::Unreachable:
        return fail(ExitStatus::Unreachable, QStringLiteral("cannot reach the server: ") + status);
    case FailureKind::BadReply:
        return fail(ExitStatus::Refused, QStringLiteral("the server's reply could not be read: ") + status);
    case FailureKind::EmptyReply:
        return fail(ExitStatus::Refused, QStringLiteral("the server sent an empty reply"));
    case FailureKind::Cancelled:
        return fail(ExitStatus::Interrupted, status);
    }
    return true;
}

bool CommandRun::click(CommandType command)
{
    // Up, Home and Refresh clear the lock first and unlock at the end, as their handlers do.
    const bool folderPageButton =
        command == CommandType::Folders || command == CommandType::UpLevel || command == CommandType::HomeFolder;
    if (folderPageButton)
        m_session.state().Busy = false;
    m_session.CommandClick(command);
    if (folderPageButton)
        m_session.enable_buttons();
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
        return fail(ExitStatus::Refused, QStringLiteral("the server lists no machine %1 (it lists: %2)")
                                             .arg(wanted, machines.isEmpty() ? QStringLiteral("none")
                                                                             : machines.join(QStringLiteral(", "))));
    }
    // A drop-down sends nothing when the item picked is the one already shown.
    if (index == m_session.selectedMachineIndex())
        return true;
    m_session.MachinePicked(index);
    m_session.CommandClick(CommandType::Machine);
    if (!exchangeSucceeded())
        return false;
    if (!SameTextAscii(m_session.GetSelectedMachine(), machines.value(index)))
        return fail(ExitStatus::Refused,
                    QStringLiteral("the server did not switch to %1: %2").arg(wanted, m_session.lastStatus()));
    return true;
}

bool CommandRun::openFolder(const QString& name)
{
    if (!click(CommandType::Folders))
        return false;
    const QString before = m_session.state().GetCurrentPath();
    const int row = FindRow(m_session.rows(), name, true);
    if (row < 0)
        return fail(ExitStatus::Refused, QStringLiteral("%1 has no folder %2").arg(before, name));
    m_session.RowTapped(row);
    m_session.OpenTappedFolder();
    if (!exchangeSucceeded())
        return false;
    // A server that did not go down answers with the listing of the folder it stayed in.
    if (m_session.state().GetCurrentPath() == before)
        return fail(ExitStatus::Refused, m_session.lastStatus());
    return true;
}

bool CommandRun::chooseFile(const QString& path)
{
    if (path.contains(u'\\')) {
        m_session.state().SetFileName(path);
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

void CommandRun::printWatchedStatus(const QString& status)
{
    if (status == m_lastPrintedStatus)
        return;
    m_lastPrintedStatus = status;
    if (m_output.json())
        m_output.object({{"status", status}, {"mode", m_session.state().ServerMode}});
    else
        m_output.liveStatus(status);
}

ExitStatus CommandRun::finishTransfer(bool follow)
{
    printWatchedStatus(m_session.lastStatus());
    if (follow) {
        // A failed poll is not printed: the watch ends on it below, and the status it would show next is the old one.
        m_view.setStatusWatcher([this](const QString& status, StatusColour) {
            if (m_session.lastFailure() == FailureKind::None)
                printWatchedStatus(status);
            else if (m_watchFailure.isEmpty())
                m_watchFailure = status;
        });
        while (m_session.notificationTimer().isActive() && m_session.lastFailure() == FailureKind::None)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_view.setStatusWatcher(nullptr);
    }
    m_session.StopNotifyPolling();
    m_output.endLiveStatus();

    const QString status = m_session.lastStatus();
    QString outcome;
    if (m_session.lastFailure() != FailureKind::None) {
        outcome = QStringLiteral("unreachable");
        exchangeSucceeded(m_watchFailure.isEmpty() ? status : m_watchFailure);
    } else if (status.contains(QLatin1String("Canceled"))) {
        outcome = QStringLiteral("canceled");
        fail(ExitStatus::Refused, QStringLiteral("the transfer was cancelled: ") + status);
    } else if (StatusEndsTransfer(status)) {
        outcome = QStringLiteral("done");
    } else if (follow) {
        outcome = QStringLiteral("unfinished");
        fail(ExitStatus::Refused, QStringLiteral("no end of the transfer was reported after %1 polls")
                                      .arg(m_session.timings().notifyPollLimit));
    } else {
        outcome = QStringLiteral("started");
    }
    if (m_output.json())
        m_output.object({{"status", status}, {"outcome", outcome}});
    return m_status;
}

void CommandRun::printListing()
{
    const WorkingState& state = m_session.state();
    QJsonArray folders;
    QJsonArray files;
    QStringList lines{state.GetCurrentPath() + state.GetFileMask()};
    const ListRows& rows = m_session.rows();
    for (int i = 0; i < rows.size(); ++i) {
        const ListRow row = rows.at(i);
        if (row.tag == FolderRowTag) {
            if (row.text == kNoSubfolders)
                continue;
            folders.append(QJsonObject{{"name", row.text}});
            lines.append(row.text + u'\\');
        } else {
            files.append(QJsonObject{{"name", row.text}, {"detail", row.detail}});
            lines.append(row.text + u'\t' + row.detail);
        }
    }
    if (m_output.json()) {
        m_output.object({{"path", state.GetCurrentPath()},
                         {"mask", state.GetFileMask()},
                         {"folders", folders},
                         {"files", files},
                         {"status", m_session.lastStatus()}});
        return;
    }
    for (const QString& line : lines)
        m_output.line(line);
}
