// The server exchange and the connection check.
#include "session/Session.h"

#include "link/FailureReport.h"
#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "link/QueryText.h"
#include "link/ReplyDocument.h"
#include "link/ServerNames.h"
#include "session/SessionView.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

FailureKind Session::FailureKindOf(const std::exception& error)
{
    const auto* known = dynamic_cast<const FarolinError*>(&error);
    return known && known->kind() == FarolinError::Kind::Undecodable ? FailureKind::BadReply : FailureKind::Unreachable;
}

QString Session::BaseUrl()
{
    if (AddressNamesServerWord(m_address)) {
        m_address = kDemonstrationHost;
        m_view.showAddress(m_address);
        return QStringLiteral("https://") + m_address + kDemonstrationPath;
    }
    return QStringLiteral("http://") + m_address + u':' + m_port + u'/';
}

void Session::CreateHttpClient()
{
    m_httpClient.reset();
    m_httpClient = std::make_unique<HttpClient>(m_timings.http);
}

void Session::DisconnectHttpClient()
{
    if (m_httpClient && m_httpClient->isConnected())
        m_httpClient->disconnect();
}

bool Session::http_get(const QString& command)
{
    if (m_address.isEmpty()) {
        SetFailure(FailureKind::NoAddress);
        SetStatus(QStringLiteral("Need IP Address in Settings"));
        SetPathLabel(QStringLiteral("Need IP Address in Settings"));
        return false;
    }
    if (m_port.isEmpty()) {
        m_port = QStringLiteral("80");
        m_view.showPort(m_port);
    }

    const QString url = BaseUrl() + u'?' +
                        BuildQuerySuffix(command, GetSelectedMachine(), m_state.GetFileMask(), m_state.GetFileName());

    try {
        m_httpClient->setUserAgent(kUserAgent);
        const QByteArray body = m_httpClient->get(url);
        // Routed by the command itself: a folder or file name may hold the same letters.
        if (command == kViewFileCommand)
            ShowViewReply(body);
        else
            LoadReplyDocument(m_state.ReplyDocument, body);
        SetFailure(body.isEmpty() ? FailureKind::EmptyReply : FailureKind::None);
        return !body.isEmpty();
    } catch (const std::exception& error) {
        SetFailure(FailureKindOf(error));
        const QString report = u'*' + ExchangeFailureReport(error);
        enable_buttons();
        SetStatus(report);
        SetPathLabel(report);
        return false;
    }
}

QString Session::CheckConnection()
{
    if (m_address.isEmpty() || m_port.isEmpty()) {
        m_view.ShowMessage(QStringLiteral("Need Address and Port Number"));
        return QString();
    }
    disable_buttons();

    const QString url = BaseUrl() + QStringLiteral("?command=status");

    QString report;
    try {
        m_httpClient->setUserAgent(kUserAgent);
        const QByteArray body = m_httpClient->get(url);
        LoadReplyDocument(m_state.ReplyDocument, body);
        SetFailure(FailureKind::None);
        report = kLineBreak + QStringLiteral("Connected to ") + m_address + kLineBreak + QStringLiteral("Status: ") +
                 ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    } catch (const std::exception& error) {
        SetFailure(FailureKindOf(error));
        QString message = ErrorMessage(error);
        enable_buttons();
        if (MeansServerNotFound(error))
            message = QStringLiteral("Server Not Found");
        report =
            kLineBreak + QStringLiteral("Error: ") + message + kLineBreak + QStringLiteral("Cannot Connect to Brevant");
    }
    enable_buttons();
    return report;
}
