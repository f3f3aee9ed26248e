// The handlers of the settings page.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"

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
    ConnectionLabel->setText(QStringLiteral("\r\nChecking for Brevant....."));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ConnectionLabel->setText(m_session->CheckConnection());
}
