#include "link/ReplyText.h"
#include "session/Session.h"
#include "session/SessionView.h"
#include "state/ViewText.h"

Failure Session::ShowViewReply(QByteArrayView body)
{
    // The old program is let go before the new one is decoded, so that the two are never held at once.
    m_view.programCleared();
    return ShowFileText(DecodeAnsi(body));
}

Failure Session::ShowFileText(QString text)
{
    ViewText view = ViewText::FromText(std::move(text));
    m_view.programCleared();
    m_view.programReady(std::move(view.program));
    SetViewLabel(view.labelText());
    // The page shows whatever came; a driver that passes the program on must not pass a refusal or a web page.
    switch (view.kind) {
    case ViewText::Kind::Program:
        return {};
    case ViewText::Kind::Refusal:
        return {FailureKind::Refused, 0, view.refusal};
    case ViewText::Kind::NotAViewReply:
        return {FailureKind::BadReply, 0, QStringLiteral("the reply is not a program's text")};
    }
    return {};
}
