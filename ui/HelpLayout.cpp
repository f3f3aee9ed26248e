/*
 * Fits every tracked help label's height to its text at the window's width less the paragraph
 * margin.
 */
#include "ui/ArrangeTextUnit.h"
#include "ui/HelpContent.h"
#include "ui/MainForm.h"

#include <QLabel>

void TMainForm::arrainge_text()
{
    const float width = static_cast<float>(this->width() - kHelpParagraphLeftMargin);
    for (const auto& [label, spacing] : m_helpFitted)
        FitLabelHeight(label, spacing, width);
}
