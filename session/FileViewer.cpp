#include "link/ReplyText.h"
#include "session/Session.h"
#include "session/SessionView.h"
#include "state/ViewText.h"

void Session::ShowViewReply(QByteArrayView body)
{
    // The old program is let go before the new one is decoded, so that the two are never held at once.
    m_view.clearProgram();
    ShowFileText(DecodeAnsi(body));
}

void Session::ShowFileText(QString text)
{
    ViewText view = ViewText::FromText(std::move(text));
    m_view.clearProgram();
    m_view.showProgram(std::move(view.program));
    SetViewLabel(view.labelText());
}
