#include "state/FileViewer.h"

#include "link/ReplyText.h"
#include "state/ViewText.h"
#include "ui/MainForm.h"
#include "ui/ProgramView.h"

void ShowViewReply(TMainForm& form, QByteArrayView body)
{
    // The old program is let go before the new one is decoded, so that the two are never held at once.
    form.ViewMemo->clear();
    ShowFileText(form, DecodeAnsi(body));
}

void ShowFileText(TMainForm& form, QString text)
{
    ViewText view = ViewText::FromText(std::move(text));
    form.ViewMemo->clear();
    form.ViewMemo->setProgram(std::move(view.program));
    form.SetViewLabel(view.labelText());
}
