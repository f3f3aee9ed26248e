#include "state/FileViewer.h"

#include "link/ReplyText.h"
#include "state/ViewText.h"
#include "ui/MainForm.h"
#include "ui/ProgramView.h"

void ShowViewReply(TMainForm& form, QByteArrayView body)
{
    ShowFileText(form, DecodeAnsi(body));
}

void ShowFileText(TMainForm& form, const QString& text)
{
    ViewText view = ViewText::FromText(text);
    form.ViewMemo->clear();
    form.ViewMemo->setLines(std::move(view.lines));
    form.SetViewLabel(view.labelText());
}
