// The server exchange and the connection check of the main window.
#include "ui/MainForm.h"

#include "link/FailureReport.h"
#include "link/HttpClient.h"
#include "link/QueryText.h"
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "state/FileViewer.h"
#include "ui/AddressComboBox.h"
#include "ui/Prompt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

void TMainForm::CreateHttpClient()
{
    m_httpClient.reset();
    m_httpClient = std::make_unique<HttpClient>(m_timings.http);
}

void TMainForm::DisconnectHttpClient()
{
    if (m_httpClient && m_httpClient->isConnected())
        m_httpClient->disconnect();
}

bool TMainForm::http_get(const QString& command)
{
    const QString address = IPAddressCombo->currentText();
    if (address.isEmpty()) {
        SetStatus(QStringLiteral("Need IP Address in Settings"));
        SetPathLabel(QStringLiteral("Need IP Address in Settings"));
        return false;
    }
    if (PortNumber->text().isEmpty())
        PortNumber->setText(QStringLiteral("80"));

    QString base;
    if (AddressNamesServerWord(address)) {
        IPAddressCombo->setAddressText(kDemonstrationHost);
        base = QStringLiteral("https://") + IPAddressCombo->currentText() + kDemonstrationPath;
    } else {
        base = QStringLiteral("http://") + address + u':' + PortNumber->text() + u'/';
    }
    const QString url =
        base + u'?' + BuildQuerySuffix(command, GetSelectedMachine(), m_state.GetFileMask(), m_state.GetFileName());

    try {
        m_httpClient->setUserAgent(kUserAgent);
        const QByteArray body = m_httpClient->get(url);
        // Routed by the command itself: a folder or file name may hold the same letters.
        if (command == kViewFileCommand)
            ShowViewReply(*this, body);
        else
            LoadReplyDocument(m_state.ReplyDocument, body);
        return !body.isEmpty();
    } catch (const std::exception& error) {
        const QString report = u'*' + ExchangeFailureReport(ErrorMessage(error));
        enable_buttons();
        SetStatus(report);
        SetPathLabel(report);
        return false;
    }
}

QString TMainForm::CheckConnection()
{
    const QString address = IPAddressCombo->currentText();
    const QString port = PortNumber->text();
    if (address.isEmpty() || port.isEmpty()) {
        m_prompt->ShowMessage(QStringLiteral("Need Address and Port Number"));
        return QString();
    }
    disable_buttons();

    const QString command = QStringLiteral("command=status");
    QString base;
    if (AddressNamesServerWord(address)) {
        IPAddressCombo->setAddressText(kDemonstrationHost);
        base = QStringLiteral("https://") + IPAddressCombo->currentText() + kDemonstrationPath;
    } else {
        base = QStringLiteral("http://") + address + u':' + port;
        if (!base.endsWith(u'\\'))
            base += u'\\';
    }
    const QString url = base + u'?' + command;

    QString report;
    try {
        m_httpClient->setUserAgent(kUserAgent);
        const QByteArray body = m_httpClient->get(url);
        LoadReplyDocument(m_state.ReplyDocument, body);
        report = kLineBreak + QStringLiteral("Connected to ") + IPAddressCombo->currentText() + kLineBreak +
                 QStringLiteral("Status: ") + ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    } catch (const std::exception& error) {
        QString message = ErrorMessage(error);
        enable_buttons();
        if (MeansServerNotFound(message))
            message = QStringLiteral("Server Not Found");
        report =
            kLineBreak + QStringLiteral("Error: ") + message + kLineBreak + QStringLiteral("Cannot Connect to Brevant");
    }
    enable_buttons();
    return report;
}

void TMainForm::ConnectionButtonClick()
{
    ConnectionLabel->setText(kLineBreak + QStringLiteral("Checking for Brevant....."));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ConnectionLabel->setText(CheckConnection());
}
