/*
 * Builds the view page's tool bar, caption, find bar and text area, then connects the controls,
 * sets the keyboard order and names them for accessibility; each of these steps needs the widgets
 * build makes. The toolpath panel is made only when showPath first shows it, and is then wired so
 * that the top line of the text, a tapped text line, a find's hit and a tap on the picture all
 * choose one line on both. Scroll positions and find hits count lines from 0, the picture from 1,
 * so each link adds or takes away one.
 */
#include "ui/ViewPage.h"

#include "ui/FindBar.h"
#include "ui/PageParts.h"
#include "ui/ProgramView.h"
#include "ui/TextLineTaps.h"
#include "ui/TextPictureSplit.h"
#include "ui/ToolpathPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

ViewPage::ViewPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewTab"));
    build();
    connectControls();
    setKeyboardOrder();
    setAccessibleNames();
}

void ViewPage::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_backButton = MakePageButton(this, QStringLiteral("ViewBackButton"), tr("Back"), 73, 35, kToolBarBackButtonReach);
    m_backButton->setFont(PixelFont(15));
    QLabel* title = MakePageLabel(this, QStringLiteral("Label8"), tr("View File"), 18);
    buildTools();
    column->addWidget(MakePageToolBar(this, m_backButton, title, m_tools));

    auto* panel = new QWidget(this);
    // A fixed height keeps a caption that wraps onto more lines from pushing the text down.
    panel->setFixedHeight(69);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(5, 2, 5, 0);
    m_caption = MakePageLabel(panel, QStringLiteral("ViewLabel"), QStringLiteral("---"), 13);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panelLayout->addWidget(m_caption);
    column->addWidget(panel);

    m_text = new ProgramView(this);
    m_text->setObjectName(QStringLiteral("ViewMemo"));
    // The bar sits right above the text it searches, where an on-screen keyboard leaves it in sight.
    m_findBar = new FindBar(m_text, this);
    column->addWidget(m_findBar);
    m_area = new TextPictureSplit(m_text, this);
    m_area->setObjectName(QStringLiteral("ViewArea"));
    // The stretch gives the text and picture all the remaining height.
    column->addWidget(m_area, 1);
}

void ViewPage::buildTools()
{
    m_tools = new QWidget(this);
    m_tools->setObjectName(QStringLiteral("ViewTools"));
    auto* tools = new QHBoxLayout(m_tools);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(0);
    m_pathButton =
        MakePageButton(m_tools, QStringLiteral("ViewPathButton"), tr("Path"), 73, 35, kToolBarRightButtonReach);
    m_pathButton->setFont(PixelFont(15));
    // Shown pressed while the picture is shown.
    m_pathButton->setCheckable(true);
    tools->addWidget(m_pathButton);
    m_findButton =
        MakePageButton(m_tools, QStringLiteral("ViewFindButton"), tr("Find"), 73, 35, kToolBarRightButtonReach);
    m_findButton->setFont(PixelFont(15));
    // Shown pressed while the find bar is open; pressed again, it closes the bar.
    m_findButton->setCheckable(true);
    // Find at the right end, just before its bar in the keyboard order.
    tools->addWidget(m_findButton);
}

void ViewPage::connectControls()
{
    connect(m_backButton, &QPushButton::clicked, this, &ViewPage::backClicked);
    // setChecked emits no clicked, so the bar's openChanged below keeps the button in step without
    // calling back here.
    connect(m_findButton, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            m_findBar->open();
        else
            m_findBar->dismiss();
    });
    connect(m_findBar, &FindBar::openChanged, m_findButton, &QPushButton::setChecked);
    // toggled also comes from setChecked, so pathToggled fires for changes made in code as well as
    // presses.
    connect(m_pathButton, &QPushButton::toggled, this, &ViewPage::pathToggled);
}

void ViewPage::setKeyboardOrder()
{
    SetKeyboardOrder({m_backButton, m_pathButton, m_findButton, m_findBar->field(), m_findBar->previousButton(),
                      m_findBar->nextButton()});
}

void ViewPage::setAccessibleNames()
{
    SetAccessibleWords({
        {m_backButton, tr("Back"), tr("Back to the main page")},
        {m_pathButton, tr("Path"), tr("Shows the program's toolpath as a picture")},
        {m_findButton, tr("Find"), tr("Find text in the program")},
        {m_caption, QString(), tr("File shown")},
    });
    m_text->setAccessibleName(tr("Program text"));
}

void ViewPage::setCaption(const QString& text)
{
    m_caption->setText(text);
    // repaint paints now, not at the next event loop pass, so the caption shows while a long
    // command keeps the thread busy.
    m_caption->repaint();
}

void ViewPage::clearProgram()
{
    m_text->clear();
    // The panel exists only once Path has been shown.
    if (m_path)
        m_path->clear();
}

void ViewPage::setProgram(ProgramText program)
{
    m_text->setProgram(std::move(program));
    if (m_path)
        m_path->setProgram(m_text->program());
}

void ViewPage::showPath(bool shown)
{
    if (shown && !m_path) {
        // Made once; later calls only show or hide it.
        m_path = new ToolpathPanel(m_area);
        m_path->setProgram(m_text->program());
        m_area->setPicture(m_path);
        // The line at the top of the text, or the one tapped there, is the one highlighted on the picture; a tap on
        // the picture brings the line that drew there to the top of the text.
        connect(m_text->verticalScrollBar(), &QScrollBar::valueChanged, m_path,
                [this](int top) { m_path->chooseLine(quint32(top) + 1); });
        connect(m_path, &ToolpathPanel::lineTapped, this, [this](quint32 line) {
            m_text->verticalScrollBar()->setValue(int(line) - 1);
            // Scrolling to line - 1 chooses the line through the link above, but valueChanged does
            // not come when the value stays the same or is held at the bar's maximum, so the line
            // is chosen here too.
            m_path->chooseLine(line);
        });
        connect(new TextLineTaps(m_text), &TextLineTaps::lineTapped, m_path, &ToolpathPanel::chooseLine);
        // A find's hit is the line chosen, on the picture too.
        connect(m_findBar, &FindBar::hitLineChanged, m_path, [this](qsizetype line) {
            // A negative hit means none, and leaves the chosen line as it is.
            if (line >= 0)
                m_path->chooseLine(quint32(line) + 1);
        });
        const qsizetype hit = m_findBar->hitLine();
        // The first chosen line is the find's hit if there is one, otherwise the line at the top
        // of the text.
        m_path->chooseLine(hit >= 0 ? quint32(hit) + 1 : quint32(m_text->verticalScrollBar()->value()) + 1);
    }
    // Runs on every call, so later presses only show or hide the panel.
    m_area->setPictureShown(shown);
}

bool ViewPage::takeKey(const QKeyEvent& event)
{
    // Ctrl+F opens the bar; any other key is offered to the bar.
    if (event.matches(QKeySequence::Find)) {
        m_findBar->open();
        return true;
    }
    return m_findBar->takeKey(event);
}

QWidget* ViewPage::firstControl() const
{
    return m_backButton;
}
