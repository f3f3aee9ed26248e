/*
 * Shows the help page as a tool bar with Back and a title above a scroll area whose column is
 * built only on demand. buildContent fills a parentless widget through BuildHelpContent, keeps the
 * labels to be fitted, sets the version line, hands the widget to the scroll area and fits it at
 * once. fitText refits those labels at the window's width and does nothing until buildContent has
 * run.
 */
#include "ui/HelpPage.h"

#include "settings/ProductInfo.h"
#include "ui/ArrangeTextUnit.h"
#include "ui/HelpContent.h"
#include "ui/PageParts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

HelpPage::HelpPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpTab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_backButton = MakePageButton(this, QStringLiteral("HelpBackButton"), tr("Back"), 73, 35, kToolBarBackButtonReach);
    QLabel* title = MakePageLabel(this, QStringLiteral("ToolBarLabel1"), tr("Instructions"), 18);
    column->addWidget(MakePageToolBar(this, m_backButton, title, nullptr));

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox1"));
    // The column follows the viewport's width, and with no horizontal bar its paragraphs wrap to
    // it, so only vertical scrolling remains.
    m_scrollBox->setWidgetResizable(true);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_scrollBox, 1);

    connect(m_backButton, &QPushButton::clicked, this, &HelpPage::backClicked);
    SetKeyboardOrder({m_backButton, m_scrollBox});
    SetAccessibleWords({
        {m_backButton, tr("Back"), tr("Back to the main page")},
        {m_scrollBox, tr("Instructions"), tr("Operating instructions")},
    });
}

void HelpPage::buildContent()
{
    // Every later call returns here, so the column is built once however often the page is shown.
    if (m_content)
        return;
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("HelpContent"));
    const HelpLabels labels = BuildHelpContent(m_content);
    m_fitted = labels.fitted;
    labels.versionLine->setText(tr("ver. %1 More Info at %2").arg(GetExeVersion(), kMakerWebAddress));
    // The scroll area takes ownership of the parentless column here.
    m_scrollBox->setWidget(m_content);
    // The page arrives fitted to the window as the last resize would have fitted it; fitting measures with the
    // labels' own fonts, which their style sheets settle when they are polished.
    m_content->ensurePolished();
    fitText();
}

void HelpPage::fitText()
{
    const float width = static_cast<float>(window()->width() - kHelpParagraphLeftMargin);
    // Before the first build this list is empty, so a resize fits nothing.
    for (const auto& [label, spacing] : m_fitted)
        FitLabelHeight(label, spacing, width);
}

QWidget* HelpPage::firstControl() const
{
    return m_backButton;
}
