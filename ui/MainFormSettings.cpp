// The handlers of the settings page.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"
#include "ui/CommandInputGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

void TMainForm::IPAddressComboClosePopup()
{
    m_session->AddressPicked(IPAddressCombo->currentIndex());
}

void TMainForm::IPAddressComboChange()
{
    m_session->AddressCommitted(IPAddressCombo->currentText());
}

void TMainForm::PortNumberChange()
{
    m_session->PortEdited(PortNumber->text());
}

void TMainForm::SettingsBackButtonClick()
{
    m_session->LeaveSettings();
    MainTabAction->trigger();
}

void TMainForm::ConnectionButtonClick()
{
    // Guarded as a command is: the pause below lets a double click's second click through, which would check twice.
    if (state().Busy)
        return;
    const CommandInputGuard::Scope command(*m_commandInput);
    ConnectionLabel->setText(QStringLiteral("\r\nChecking for Brevant....."));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ConnectionLabel->setText(m_session->CheckConnection());
}
