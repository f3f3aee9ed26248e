// The server exchange and the connection check.
#include "session/Session.h"

#include "link/CommandWords.h"
#include "link/FarolinError.h"
#include "link/HttpClient.h"
#include "link/QueryText.h"
#include "link/ReplyDocument.h"
#include "link/RequestThread.h"
#include "link/ServerNames.h"
#include "session/CommandTable.h"
#include "session/Prompt.h"
#include "session/ViewReply.h"

#include <QScopeGuard>

namespace {

// What an INI reply that arrived is not, for a driver that must not take it for Brevant's: nothing at all, or a text
// without a status (a web page, say). None for a reply of the server's own form.
Failure ReplyDocumentFailure(const IniDocument& reply, QByteArrayView body)
{
    if (body.isEmpty())
        return {FailureKind::EmptyReply, 0, Session::tr("the server sent an empty reply")};
    if (!HasServerStatus(reply))
        return {FailureKind::BadReply, 0, Session::tr("the reply is not a Brevant reply (it has no status)")};
    return {};
}

} // namespace

void Session::CancelRequest()
{
    m_exchange.cancel();
}

void Session::DisconnectHttpClient()
{
    m_exchange.disconnect();
}

QString Session::QueryValue(QLatin1String key) const
{
    Q_ASSERT_X(key == QueryKey::DownFolder, "Session::QueryValue", "a request key without a value");
    return key == QueryKey::DownFolder ? m_state.DownFolder : QString();
}

std::optional<QString> Session::RequestUrl(const CommandRequest& request)
{
    if (m_settings.address().isEmpty()) {
        SetFailure({FailureKind::NoAddress, 0, Session::tr("Need IP Address in Settings")});
        SetStatus(Session::tr("Need IP Address in Settings"));
        SetPathLabel(Session::tr("Need IP Address in Settings"));
        return std::nullopt;
    }
    m_settings.useDefaultPortWhenEmpty();
    // The command's own value is encoded like every other, so that a folder named "A&B" or "#1" stays one value.
    QString command;
    if (request.key.isEmpty())
        command = BuildQuery({{QueryKey::Command, request.word}});
    else if (const QString value = QueryValue(request.key); !value.isEmpty())
        command = BuildQuery({{QueryKey::Command, request.word}, {request.key, value}});
    return m_settings.baseUrl() + u'?' +
           BuildQuerySuffix(command, GetSelectedMachine(), m_state.GetFileMask(), m_state.GetFileName());
}

Session::Exchange Session::exchange(const CommandRequest& request, RequestKind kind)
{
    const std::optional<QString> url = RequestUrl(request);
    if (!url)
        return Exchange::Failed;
    try {
        const std::optional<QByteArray> body = m_exchange.fetch(*url, kind);
        if (!body)
            return Exchange::Abandoned;
        return TakeReply(request.reply, *body);
    } catch (const std::exception& error) {
        return TakeFailure(error);
    }
}

Session::Exchange Session::TakeReply(ReplyKind kind, const QByteArray& body)
{
    Failure failure;
    if (kind == ReplyKind::Program) {
        failure = ShowViewReply(*this, body);
    } else {
        LoadReplyDocument(m_state.ReplyDocument, body);
        // Shown as the server's reply all the same; a driver that must not take it for one learns it here.
        failure = ReplyDocumentFailure(m_state.ReplyDocument, body);
    }
    if (body.isEmpty())
        failure = {FailureKind::EmptyReply, 0, Session::tr("the server sent an empty reply")};
    SetFailure(failure);
    return body.isEmpty() ? Exchange::Failed : Exchange::Done;
}

Session::Exchange Session::TakeFailure(const std::exception& error)
{
    SetFailure(FailureOf(error));
    const QString report = u'*' + FailureReport(error);
    enable_buttons();
    SetStatus(report);
    SetPathLabel(report);
    return Exchange::Failed;
}

ConnectionCheck Session::CheckConnection()
{
    ConnectionCheck check;
    if (m_settings.address().isEmpty() || m_settings.port().isEmpty()) {
        m_prompt.ShowMessage(Session::tr("Need Address and Port Number"));
        check.failure = {FailureKind::NoAddress, 0, Session::tr("Need Address and Port Number")};
        return check;
    }
    disable_buttons();

    const QString url = m_settings.baseUrl() + u'?' + BuildQuery({{QueryKey::Command, CommandWord::Status}});

    try {
        // Only a poll is ever given up for another request, so a check always has its body or its failure.
        const QByteArray body = m_exchange.fetch(url, RequestKind::Command).value_or(QByteArray());
        LoadReplyDocument(m_state.ReplyDocument, body);
        // The settings page counts any answer as a connection; a driver that must not take a web page for Brevant
        // learns it here, as after a command.
        SetFailure(ReplyDocumentFailure(m_state.ReplyDocument, body));
        check.status = ReadServerStatus(m_state.ReplyDocument, m_state.ServerMode);
    } catch (const std::exception& error) {
        SetFailure(FailureOf(error));
        check.failure = m_exchange.lastFailure();
    }
    enable_buttons();
    return check;
}
