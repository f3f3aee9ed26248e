/*
 * Builds one checkable button per tool of a toolpath, each with a coloured dot, its feed length
 * and estimated time, and lays them out in a grid. setToolpath deletes the old buttons and makes
 * new ones, then arrange picks a column count from the widest button and the widget's width, and
 * it runs again on every resize but redoes the grid only when that count changes. A click goes
 * through choose, which checks at most the one button whose id matches and emits toolChosen, with
 * -1 when the chosen tool is clicked a second time.
 */
#include "ui/ToolLegend.h"

#include "draw/ToolColours.h"
#include "ui/PathNumbers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Touch-sized, as the window's other buttons, and higher where the desktop's font needs it for the button's two
// lines (a Chinese or Japanese desktop draws Latin text in a CJK font with taller lines). A row holds four tools at the
// most, fewer where their words would be cut off: a long program's lengths and times are wider than a short one's.
constexpr int kRowHeight = 40;
// What a legend button's frame takes from its height: border and padding, above and below.
constexpr int kButtonFrameHeight = 6;
constexpr int kMostColumns = 4;
constexpr int kSwatch = 14;

// A filled circle inset by one pixel on a transparent square, so its antialiased edge is not
// clipped at the pixmap's border.
QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, kSwatch - 2, kSwatch - 2));
    return QIcon(pixmap);
}

} // namespace

ToolLegend::ToolLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PathToolLegend"));
    m_rows = new QGridLayout(this);
    m_rows->setContentsMargins(4, 0, 4, 2);
    m_rows->setSpacing(3);
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(false);
    // The group is not exclusive, so a checked button can be unchecked by pressing it again; the
    // lambda turns a click on the chosen tool into -1 (all tools), and choose then sets every
    // button's check state itself.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int tool) { choose(tool == m_chosen ? -1 : tool); });
    hide();
}

QPushButton* ToolLegend::button(int tool) const
{
    return qobject_cast<QPushButton*>(m_buttons->button(tool));
}

void ToolLegend::setToolpath(const Toolpath* path, const DrawStyle& style)
{
    // The choice is reset here without emitting toolChosen.
    m_chosen = -1;
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    // A null path counts as one with no tools, so the legend hides and makes no buttons.
    const std::vector<ToolUse> none;
    const std::vector<ToolUse>& tools = path ? path->tools() : none;
    setVisible(tools.size() > 1);
    if (tools.size() <= 1)
        return;
    for (size_t index = 0; index < tools.size(); ++index) {
        const ToolUse& tool = tools[index];
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("PathTool%1").arg(tool.tool));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
        // The font is the style sheet's, known once the button is polished.
        button->ensurePolished();
        // The height of two lines in the polished font; if that is 38 px, the button gets max(40,
        // 38 + 6) = 44.
        const int twoLines = button->fontMetrics().size(0, QStringLiteral("T\n0")).height();
        button->setFixedHeight(std::max(kRowHeight, twoLines + kButtonFrameHeight));
        // The colour comes from the tool's position among the tools and their count, not from its
        // tool number.
        button->setIcon(Swatch(ToolColours::of(style, index, tools.size())));
        button->setMinimumWidth(0);
        // Ignored lets the grid give each button its column's width, narrower than its text where
        // need be, and the zero minimum width removes any floor.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setText(tr("T%1 %2 mm\n%3")
                            .arg(tool.tool)
                            .arg(PathNumbers::millimetres(std::round(tool.feedLength)),
                                 PathNumbers::duration(tool.estimatedSeconds(path->rapidRate()))));
        button->setAccessibleName(tr("Tool %1").arg(tool.tool));
        button->setAccessibleDescription(tr("Feeds %1 mm in about %2; press to show only its moves")
                                             .arg(PathNumbers::millimetres(std::round(tool.feedLength)),
                                                  PathNumbers::duration(tool.estimatedSeconds(path->rapidRate()))));
        // The tool number is the button's id, so idClicked hands choose a tool number and
        // button(tool) finds the button by it.
        m_buttons->addButton(button, tool.tool);
    }
    // Zeroed so arrange lays out the new buttons even when their column count equals the old one.
    m_columns = 0;
    arrange();
}

void ToolLegend::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ToolLegend::arrange()
{
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    if (buttons.isEmpty())
        return;
    int widest = 0;
    for (const QAbstractButton* button : buttons)
        widest = std::max(widest, button->sizeHint().width());
    const QMargins margins = m_rows->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const int spacing = m_rows->horizontalSpacing();
    // With 600 px of room, spacing 3 and the widest button at 140 px, (600 + 3) / (140 + 3) = 4
    // columns fit; with 400 px, only 2.
    const int fit = std::clamp((room + spacing) / (widest + spacing), 1, kMostColumns);
    // Rows are filled evenly: 5 tools with 4 columns fitting make 2 rows, then (5 + 1) / 2 = 3
    // columns, so rows of 3 and 2 rather than 4 and 1.
    const int rows = (int(buttons.size()) + fit - 1) / fit;
    const int columns = (int(buttons.size()) + rows - 1) / rows;
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (QAbstractButton* button : buttons)
        m_rows->removeWidget(button);
    // A grid's column count keeps earlier, wider layouts' columns, so their stretch is cleared
    // before the new columns get theirs.
    for (int column = 0; column < m_rows->columnCount(); ++column)
        m_rows->setColumnStretch(column, 0);
    for (qsizetype index = 0; index < buttons.size(); ++index)
        m_rows->addWidget(buttons.at(index), int(index) / columns, int(index) % columns);
    for (int column = 0; column < columns; ++column)
        m_rows->setColumnStretch(column, 1);
}

void ToolLegend::choose(int tool)
{
    m_chosen = tool;
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(m_buttons->id(button) == tool);
    emit toolChosen(tool);
}
