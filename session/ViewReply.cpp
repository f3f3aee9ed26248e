#include "session/ViewReply.h"

#include "link/ReplyText.h"
#include "session/SessionView.h"
#include "state/ViewText.h"

Failure ShowViewReply(SessionView& view, QByteArrayView body)
{
    view.programCleared();
    ViewText text = ViewText::FromText(DecodeAnsi(body));
    view.programCleared();
    view.programReady(std::move(text.program));
    view.viewLabelChanged(text.labelText());
    view.paintNow();
    switch (text.kind) {
    case ViewText::Kind::Program:
        return {};
    case ViewText::Kind::Refusal:
        return {FailureKind::Refused, 0, text.refusal};
    case ViewText::Kind::NotAViewReply:
        return {FailureKind::BadReply, 0, QStringLiteral("the reply is not a program's text")};
    }
    return {};
}
