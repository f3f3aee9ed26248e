// The command dispatcher: the server commands, their before- and after-steps, and the runner.
#include "session/Session.h"

#include "link/FailureReport.h"
#include "link/QueryText.h"
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "session/SessionView.h"

#include <QScopeGuard>

void Session::MyCommand(CommandType command_type)
{
    ++m_commandsRunning;
    const auto ended = qScopeGuard([this] { --m_commandsRunning; });
    QString command;
    switch (command_type) {
    case CommandType::Reset:
        command = QStringLiteral("command=reset");
        break;
    case CommandType::Receive:
    case CommandType::Send:
        if (m_state.GetFileName().isEmpty() || m_selectedMachine < 0) {
            SetStatus(QStringLiteral("---"));
            m_view.ShowMessage(QStringLiteral("Need Machine and Filename"));
            enable_buttons();
            return;
        }
        command =
            command_type == CommandType::Receive ? QStringLiteral("command=receive") : QStringLiteral("command=send");
        break;
    case CommandType::Status:
        SetStatus(QStringLiteral("Checking Status..."));
        command = QStringLiteral("command=status");
        break;
    case CommandType::Machine:
        ClearFileList();
        command = QStringLiteral("command=machine");
        break;
    case CommandType::Folders:
        ClearFileList();
        disable_buttons();
        command = QStringLiteral("command=folders");
        break;
    case CommandType::UpLevel:
        ClearFileList();
        disable_buttons();
        command = QStringLiteral("command=uplevel");
        break;
    case CommandType::DownLevel:
        ClearFileList();
        disable_buttons();
        // The folder name is encoded like every other value, so that "A&B" or "#1" can be entered and no name
        // can add parameters of its own. No folder name sends no command word at all.
        if (!m_state.DownFolder.isEmpty())
            command = QStringLiteral("command=downlevel&downfolder=") + UrlEncode(m_state.DownFolder);
        break;
    case CommandType::ViewFile:
        SetViewLabel(QStringLiteral("Connecting..."));
        command = kViewFileCommand;
        break;
    case CommandType::Search: {
        QString mask = m_state.GetFileMask();
        if (!m_view.InputQuery(QStringLiteral("File List Filter"), QStringLiteral("Enter File Mask"), mask))
            return;
        m_state.SetFileMask(mask);
        ClearFileList();
        disable_buttons();
        command = QStringLiteral("command=search");
        break;
    }
    case CommandType::HomeFolder:
        ClearFileList();
        command = QStringLiteral("command=homefolder");
        break;
    default:
        return;
    }

    if (!RunServerCommand(command_type, command))
        return;
    SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));

    switch (command_type) {
    case CommandType::Reset:
    case CommandType::Status:
    case CommandType::Machine:
        m_state.Busy = true;
        LoadMachineList();
        m_serverMachine = m_selectedMachine;
        SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
        m_state.Busy = false;
        break;
    case CommandType::Receive:
    case CommandType::Send:
        WatchTransfer();
        break;
    case CommandType::ViewFile:
        m_view.showPage(SessionPage::View);
        break;
    default:
        LoadFolderList();
        LoadFileList();
        RefreshPathLabel();
        break;
    }
    // A watch's first poll that the operator gave up leaves the word of that on show.
    if (m_lastFailure != FailureKind::Cancelled)
        SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));
}

bool Session::RunServerCommand(CommandType command_type, const QString& command)
{
    const bool folderCommand = IsFolderCommand(command_type);
    if (folderCommand)
        SetPathLabel(QStringLiteral("Connecting..."));
    disable_buttons();
    SetStatus(QStringLiteral("Connecting..."));
    bool succeeded = false;
    try {
        succeeded = http_get(command);
    } catch (const std::exception& error) {
        SetFailure(FailureKindOf(error));
        const QString report = RunnerFailureReport(error);
        enable_buttons();
        SetStatus(u'*' + report);
        SetPathLabel(u'*' + report);
        enable_buttons();
        return false;
    }
    if (!succeeded) {
        enable_buttons();
        return false;
    }
    const QString status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    if (folderCommand)
        SetPathLabel(status);
    enable_buttons();
    return true;
}
