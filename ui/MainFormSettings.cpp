// The handlers of the settings page.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"
#include "ui/CommandInputGuard.h"

#include <QAction>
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

QString TMainForm::ConnectionReport(const ConnectionCheck& check, const QString& address)
{
    const QString lineBreak = QStringLiteral("\r\n");
    switch (check.failure.kind) {
    case FailureKind::None:
        return lineBreak + QStringLiteral("Connected to ") + address + lineBreak + QStringLiteral("Status: ") +
               check.status;
    case FailureKind::NoAddress:
        // The session has asked for the address and port already.
        return QString();
    case FailureKind::Cancelled:
        return lineBreak + u'*' + check.failure.message;
    default:
        return lineBreak + QStringLiteral("Error: ") + check.failure.message + lineBreak +
               QStringLiteral("Cannot Connect to Brevant");
    }
}

void TMainForm::ConnectionButtonClick()
{
    // Guarded as a command is: the pause below lets a double click's second click through, which would check twice.
    if (m_session->busy())
        return;
    const CommandInputGuard::Scope command(*m_commandInput);
    ConnectionLabel->setText(QStringLiteral("\r\nChecking for Brevant....."));
    m_commandInput->letEventsRun();
    ConnectionLabel->setText(ConnectionReport(m_session->CheckConnection(), m_session->address()));
}
