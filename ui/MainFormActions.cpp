// The handlers of the main page and the folder page.
#include "ui/MainForm.h"

#include "link/HttpClient.h"
#include "state/Listings.h"
#include "state/TransferWatch.h"
#include "ui/CommandInputGuard.h"
#include "ui/FileListModel.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kNoSubfolders = QStringLiteral("No Subfolders");

// The extension starts at the last ".", unless a "\" or ":" comes after it.
bool HasExtension(const QString& name)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == u'.')
            return true;
        if (c == u'\\' || c == u':')
            return false;
    }
    return false;
}

} // namespace

void TMainForm::StatusButtonClick(QObject* sender)
{
    StopNotifyPolling(*this);
    if (m_state.Busy)
        return;
    const CommandInputGuard::Scope command(*m_commandInput);
    MyCommand(TagOf(sender));
}

void TMainForm::MachineComboBoxActivated()
{
    // The change was refused while a command held the window; the server still has its machine, and so the box
    // shows it again. The box's own change event would only be refused once more.
    if (!m_state.Busy)
        return;
    const QSignalBlocker quiet(MachineComboBox);
    MachineComboBox->setCurrentIndex(m_serverMachineIndex);
}

void TMainForm::ResetButtonClick()
{
    StopNotifyPolling(*this);
    m_state.Busy = false;
    const QString status = StatusLabel->text();
    if (status.contains(QStringLiteral("Error #65")) || status.contains(QStringLiteral("400 Bad Request")))
        CreateHttpClient();
    StatusButtonClick(ResetButton);
}

void TMainForm::FileNameButtonClick()
{
    QString name;
    if (!m_prompt->InputQuery(QStringLiteral("Filename"), QStringLiteral("Filename to use in current path"), name))
        return;
    if (!HasExtension(name))
        name += m_state.DefaultExt;
    m_state.SetFileName(m_state.GetCurrentPath() + name);
    FilenameLabel->setText(PathForDisplay(m_state.GetFileName()));
}

void TMainForm::ViewFileButtonClick(QObject* sender)
{
    if (m_state.GetFileName().isEmpty())
        return;
    StatusButtonClick(sender);
}

void TMainForm::FileListViewItemClick(int row)
{
    if (row < 0 || row >= FileListRows->rowCount())
        return;
    const FileListModel::Row& tapped = FileListRows->row(row);
    m_state.DownFolder = tapped.text;
    if (tapped.tag == FolderRowTag) {
        // The command clears and refills this very list, so it runs after the tap event has returned.
        FolderTimer->start();
        return;
    }
    m_state.SetFileName(m_state.GetCurrentPath() + m_state.DownFolder);
    FilenameLabel->setText(PathForDisplay(m_state.GetFileName()));
    MainTabAction->trigger();
}

void TMainForm::FolderTimerTimer()
{
    FolderTimer->stop();
    const CommandInputGuard::Scope command(*m_commandInput);
    MyCommand(m_state.DownFolder == kNoSubfolders ? 10 : 11);
}

void TMainForm::UpLevelButtonClick()
{
    // The command starts here: locking the folder buttons already moves the keyboard focus.
    const CommandInputGuard::Scope command(*m_commandInput);
    m_state.Busy = false;
    disable_file_buttons();
    StatusButtonClick(UpLevelButton);
    enable_buttons();
}

void TMainForm::HomeFolderButtonClick()
{
    m_state.Busy = false;
    StatusButtonClick(HomeFolderButton);
    enable_buttons();
}

void TMainForm::RefreshFoldersButtonClick()
{
    m_state.Busy = false;
    StatusButtonClick(RefreshFoldersButton);
    enable_buttons();
}
