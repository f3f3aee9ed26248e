#include "session/ViewReply.h"

#include "link/ReplyText.h"
#include "session/Session.h"
#include "state/ViewText.h"

Failure ShowViewReply(Session& session, QByteArrayView body)
{
    emit session.programCleared();
    ViewText text = ViewText::FromText(DecodeAnsi(body));
    emit session.programReady(text.program);
    emit session.viewLabelChanged(text.labelText());
    session.letEventsRun();
    switch (text.kind) {
    case ViewText::Kind::Program:
        return {};
    case ViewText::Kind::Refusal:
        return {FailureKind::Refused, 0, text.refusal};
    case ViewText::Kind::NotAViewReply:
        return {FailureKind::BadReply, 0, Session::tr("the reply is not a program's text")};
    }
    return {};
}
