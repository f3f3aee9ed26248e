#include "link/ReplyText.h"
#include "session/Session.h"
#include "session/SessionView.h"
#include "state/ViewText.h"

void Session::ShowViewReply(QByteArrayView body)
{
    ShowFileText(DecodeAnsi(body));
}

void Session::ShowFileText(const QString& text)
{
    const ViewText view = ViewText::FromText(text);
    m_view.showProgram(view.lines);
    SetViewLabel(view.labelText());
}
