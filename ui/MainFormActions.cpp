// The handlers of the main page and the folder page.
#include "ui/MainForm.h"

#include "ui/CommandInputGuard.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

void TMainForm::StatusButtonClick(QObject* sender)
{
    if (!m_session->TakeCommandClick())
        return;
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->MyCommand(static_cast<CommandType>(TagOf(sender)));
}

void TMainForm::MachineComboBoxActivated()
{
    // The change was refused while a command held the window; the server still has its machine, and so the box
    // shows it again. The box's own change event would only be refused once more.
    if (!m_session->busy())
        return;
    const QSignalBlocker quiet(MachineComboBox);
    MachineComboBox->setCurrentIndex(m_session->RevertMachinePick());
}

void TMainForm::ResetButtonClick()
{
    m_session->PrepareReset();
    StatusButtonClick(ResetButton);
}

void TMainForm::FileNameButtonClick()
{
    QString name;
    if (!m_prompt->InputQuery(QStringLiteral("Filename"), QStringLiteral("Filename to use in current path"), name))
        return;
    m_session->ChooseFileName(name);
    FilenameLabel->setText(PathForDisplay(m_session->fileName()));
}

void TMainForm::ViewFileButtonClick(QObject* sender)
{
    if (m_session->fileName().isEmpty())
        return;
    StatusButtonClick(sender);
}

void TMainForm::FileListViewItemClick(int row)
{
    switch (m_session->RowTapped(row)) {
    case Session::TappedRow::None:
        return;
    case Session::TappedRow::Folder:
        // The command clears and refills this very list, so it runs after the tap event has returned.
        FolderTimer->start();
        return;
    case Session::TappedRow::File:
        FilenameLabel->setText(PathForDisplay(m_session->fileName()));
        MainTabAction->trigger();
        return;
    }
}

void TMainForm::FolderTimerTimer()
{
    FolderTimer->stop();
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->OpenTappedFolder();
}

void TMainForm::UpLevelButtonClick()
{
    // The command starts here: locking the folder buttons already moves the keyboard focus.
    const CommandInputGuard::Scope command(*m_commandInput);
    disable_file_buttons();
    m_session->FolderPageClick(CommandType::UpLevel);
}

void TMainForm::HomeFolderButtonClick()
{
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->FolderPageClick(CommandType::HomeFolder);
}

void TMainForm::RefreshFoldersButtonClick()
{
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->FolderPageClick(CommandType::Folders);
}
