#include "state/FileViewer.h"

#include "link/ReplyText.h"
#include "state/ViewText.h"
#include "ui/MainForm.h"

#include <QPlainTextEdit>

void ShowViewReply(TMainForm& form, QByteArrayView body)
{
    ShowFileText(form, DecodeAnsi(body));
}

void ShowFileText(TMainForm& form, const QString& text)
{
    const ViewText view = ViewText::FromText(text);
    form.ViewMemo->clear();
    form.ViewMemo->setPlainText(view.lines.join(u'\n'));
    form.SetViewLabel(view.labelText());
}
