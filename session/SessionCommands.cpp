// The command dispatcher: the server commands, their before- and after-steps, and the runner.
#include "session/Session.h"

#include "link/ReplyDocument.h"
#include "session/CommandTable.h"
#include "session/Prompt.h"

#include <QScopeGuard>

// Runs a command in three steps: its before-step, its request, then its after-step. A before-step
// that refuses the command, or an exchange that is not Done, ends the command there, and that step
// has already shown why.
void Session::MyCommand(CommandType command_type)
{
    const CommandRow* row = FindCommand(command_type);
    Q_ASSERT_X(row, "Session::MyCommand", "a command without a row in the command table");
    if (!row) {
        qCritical("Session::MyCommand: command %d has no row in the command table", static_cast<int>(command_type));
        return;
    }
    // The count covers the whole command, including the events its steps let run, so
    // OpenTappedFolder can see that a command is under way. The scope guard lowers it again on
    // every return.
    ++m_commandsRunning;
    const auto ended = qScopeGuard([this] { --m_commandsRunning; });
    if (!RunBeforeStep(*row))
        return;
    if (!RunServerCommand(*row))
        return;
    // The status is shown before the after-step, which can take a while (a listing, a watch's
    // first poll). It is read again afterwards because the document may then hold a later reply.
    SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));
    RunAfterStep(*row);
    // A watch's first poll that the operator gave up leaves the word of that on show.
    if (m_exchange.lastFailure().kind != FailureKind::Cancelled)
        SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));
}

bool Session::SendRequest(CommandType command_type)
{
    const CommandRow* row = FindCommand(command_type);
    Q_ASSERT_X(row, "Session::SendRequest", "a command without a row in the command table");
    // Only Done counts here: TakeReply turns an empty reply into Failed, so an empty reply gives
    // false as well.
    return row && exchange(row->request, RequestKind::Command) == Exchange::Done;
}

bool Session::RunBeforeStep(const CommandRow& row)
{
    switch (row.before) {
    case BeforeStep::None:
        return true;
    case BeforeStep::NeedFileAndMachine:
        // A selected machine index of -1 means none. When the check refuses, the buttons are
        // unlocked before returning false.
        if (m_state.GetFileName().isEmpty() || m_listing.selectedMachineIndex() < 0) {
            SetStatus(QStringLiteral("---"));
            m_prompt.ShowMessage(Session::tr("Need Machine and Filename"));
            enable_buttons();
            return false;
        }
        return true;
    case BeforeStep::CheckingStatus:
        SetStatus(Session::tr("Checking Status..."));
        return true;
    case BeforeStep::ClearList:
        ClearFileList();
        return true;
    case BeforeStep::ClearListAndLock:
        ClearFileList();
        disable_buttons();
        return true;
    case BeforeStep::ViewConnecting:
        SetViewLabel(Session::tr("Connecting..."));
        return true;
    // If the operator cancels the prompt, the mask stays as it was and the list is kept. Only an
    // accepted mask replaces it and clears the list.
    case BeforeStep::AskFileMask: {
        QString mask = m_state.GetFileMask();
        if (!m_prompt.InputQuery(Session::tr("File List Filter"), Session::tr("Enter File Mask"), mask))
            return false;
        m_state.SetFileMask(mask);
        ClearFileList();
        disable_buttons();
        return true;
    }
    }
    // Reached only for a before value that no case names, and then the command is not sent.
    return false;
}

void Session::RunAfterStep(const CommandRow& row)
{
    switch (row.after) {
    case AfterStep::LoadMachines:
        LoadMachineList();
        m_listing.takeSelectedAsServers();
        SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
        return;
    case AfterStep::WatchTransfer:
        WatchTransfer();
        return;
    case AfterStep::ShowView:
        emit viewReady();
        return;
    case AfterStep::LoadListing:
        ListReply();
        return;
    }
}

bool Session::RunServerCommand(const CommandRow& row)
{
    // Folder commands also show their progress on the path label. On success that label gets the
    // reply's status.
    if (row.folderList)
        SetPathLabel(Session::tr("Connecting..."));
    // The buttons are locked for the request and unlocked on either outcome; on failure,
    // RequestUrl or TakeFailure shows the reason.
    disable_buttons();
    SetStatus(Session::tr("Connecting..."));
    // The exchange shows its own failure: whatever its request throws is taken up there.
    if (exchange(row.request, RequestKind::Command) != Exchange::Done) {
        enable_buttons();
        return false;
    }
    const QString status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    if (row.folderList)
        SetPathLabel(status);
    enable_buttons();
    return true;
}
