// The view page's toolpath picture and its link with the text.
#include "ui/MainForm.h"

#include "ui/FindBar.h"
#include "ui/ProgramView.h"
#include "ui/TextLineTaps.h"
#include "ui/TextPictureSplit.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QPushButton>
#include <QScrollBar>

void TMainForm::connectViewPath()
{
    connect(ViewPathButton, &QPushButton::toggled, this,
            [this](bool shown) { runGuarded([this, shown] { ViewPathButtonClick(shown); }); });
}

void TMainForm::ViewPathButtonClick(bool shown)
{
    if (shown && !ViewPath) {
        ViewPath = new ToolpathPanel(ViewArea);
        ViewPath->setProgram(ViewMemo->program());
        ViewArea->setPicture(ViewPath);
        // The line at the top of the text, or the one tapped there, is the one highlighted on the picture; a tap on
        // the picture brings the line that drew there to the top of the text.
        connect(ViewMemo->verticalScrollBar(), &QScrollBar::valueChanged, ViewPath,
                [this](int top) { ViewPath->chooseLine(quint32(top) + 1); });
        connect(ViewPath, &ToolpathPanel::lineTapped, this, [this](quint32 line) {
            ViewMemo->verticalScrollBar()->setValue(int(line) - 1);
            ViewPath->chooseLine(line);
        });
        connect(new TextLineTaps(ViewMemo), &TextLineTaps::lineTapped, ViewPath, &ToolpathPanel::chooseLine);
        // A find's hit is the line chosen, on the picture too.
        connect(ViewFindBar, &FindBar::hitLineChanged, ViewPath, [this](qsizetype line) {
            if (line >= 0)
                ViewPath->chooseLine(quint32(line) + 1);
        });
        const qsizetype hit = ViewFindBar->hitLine();
        ViewPath->chooseLine(hit >= 0 ? quint32(hit) + 1 : quint32(ViewMemo->verticalScrollBar()->value()) + 1);
    }
    ViewArea->setPictureShown(shown);
}
