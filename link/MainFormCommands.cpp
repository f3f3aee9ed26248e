// The command dispatcher of the main window: numbered commands, their before- and after-steps, and the runner.
#include "ui/MainForm.h"

#include "link/FailureReport.h"
#include "link/QueryText.h"
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "state/Listings.h"
#include "state/TransferWatch.h"
#include "ui/Prompt.h"

#include <QComboBox>

namespace {

bool IsFolderCommand(int command_type)
{
    return command_type == 9 || command_type == 10 || command_type == 11 || command_type == 13 || command_type == 14;
}

} // namespace

void TMainForm::MyCommand(int command_type)
{
    QString command;
    switch (command_type) {
    case 2:
        command = QStringLiteral("command=reset");
        break;
    case 3:
    case 4:
        if (m_state.GetFileName().isEmpty() || MachineComboBox->currentIndex() < 0) {
            SetStatus(QStringLiteral("---"));
            m_prompt->ShowMessage(QStringLiteral("Need Machine and Filename"));
            enable_buttons();
            return;
        }
        command = command_type == 3 ? QStringLiteral("command=receive") : QStringLiteral("command=send");
        break;
    case 5:
        SetStatus(QStringLiteral("Checking Status..."));
        command = QStringLiteral("command=status");
        break;
    case 8:
        ClearFileList(*this);
        command = QStringLiteral("command=machine");
        break;
    case 9:
        ClearFileList(*this);
        disable_buttons();
        command = QStringLiteral("command=folders");
        break;
    case 10:
        ClearFileList(*this);
        disable_buttons();
        command = QStringLiteral("command=uplevel");
        break;
    case 11:
        ClearFileList(*this);
        disable_buttons();
        // The folder name is encoded like every other value, so that "A&B" or "#1" can be entered and no name
        // can add parameters of its own. No folder name sends no command word at all.
        if (!m_state.DownFolder.isEmpty())
            command = QStringLiteral("command=downlevel&downfolder=") + UrlEncode(m_state.DownFolder);
        break;
    case 12:
        SetViewLabel(QStringLiteral("Connecting..."));
        command = kViewFileCommand;
        break;
    case 13: {
        QString mask = m_state.GetFileMask();
        if (!m_prompt->InputQuery(QStringLiteral("File List Filter"), QStringLiteral("Enter File Mask"), mask))
            return;
        m_state.SetFileMask(mask);
        ClearFileList(*this);
        disable_buttons();
        command = QStringLiteral("command=search");
        break;
    }
    case 14:
        ClearFileList(*this);
        command = QStringLiteral("command=homefolder");
        break;
    default:
        return;
    }

    if (!RunServerCommand(command_type, command))
        return;
    SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));

    switch (command_type) {
    case 2:
    case 5:
    case 8:
        m_state.Busy = true;
        LoadMachineList(*this);
        m_serverMachineIndex = MachineComboBox->currentIndex();
        SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
        m_state.Busy = false;
        break;
    case 3:
    case 4:
        StopNotifyPolling(*this);
        http_get(QStringLiteral("command=notify"));
        PollNotification(*this);
        StartNotifyPolling(*this);
        break;
    case 12:
        setPageIndex(4);
        break;
    default:
        LoadFolderList(*this);
        LoadFileList(*this);
        RefreshPathLabel(*this);
        break;
    }
    SetStatus(ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode));
}

bool TMainForm::RunServerCommand(int command_type, const QString& command)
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
        const QString report = RunnerFailureReport(ErrorMessage(error));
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
