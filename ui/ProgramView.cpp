#include "ui/ProgramView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

constexpr int kMargin = 4;
// Longer lines are painted from the first character in sight rather than whole: the raster engine's coordinates
// overflow some 33 million pixels out, and shaping a whole megabyte line on every repaint would be slow.
constexpr qsizetype kWholeLineLimit = 2000;

} // namespace

ProgramView::ProgramView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    updateScrollBars();
}

void ProgramView::setLines(QStringList lines)
{
    m_lines = std::move(lines);
    m_longestLine = -1;
    qsizetype longest = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).size() > longest) {
            longest = m_lines.at(i).size();
            m_longestLine = i;
        }
    }
    m_textWidth = -1;
    // A screen reader reads the program from the description, since the widget offers no text interface.
    setAccessibleDescription(toPlainText());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

void ProgramView::clear()
{
    setLines({});
}

int ProgramView::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int ProgramView::textWidth() const
{
    if (m_textWidth < 0) {
        if (m_longestLine < 0) {
            m_textWidth = 0;
        } else {
            const QString& line = m_lines.at(m_longestLine);
            const qint64 estimate = qint64(line.size()) * fontMetrics().horizontalAdvance(u'M');
            const qint64 measured = line.size() <= kWholeLineLimit ? fontMetrics().horizontalAdvance(line) : 0;
            m_textWidth = int(std::min<qint64>(std::max(estimate, measured) + 2 * kMargin, INT_MAX / 2));
        }
    }
    return m_textWidth;
}

void ProgramView::updateScrollBars()
{
    const int fullLines = std::max(1, viewport()->height() / lineHeight());
    const qsizetype lineCount = m_lines.size();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::max<qsizetype>(0, std::min<qsizetype>(lineCount - fullLines, INT_MAX))));
    vertical->setPageStep(fullLines);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, textWidth() - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(u'M')));
}

void ProgramView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ProgramView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_textWidth = -1;
        updateScrollBars();
    }
}

void ProgramView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    const int charWidth = std::max(1, fontMetrics().horizontalAdvance(u'M'));
    const int left = horizontalScrollBar()->value();
    const qsizetype first = verticalScrollBar()->value() + event->rect().top() / height;
    const qsizetype last =
        std::min<qsizetype>(m_lines.size() - 1, verticalScrollBar()->value() + event->rect().bottom() / height);
    for (qsizetype i = first; i <= last; ++i) {
        const QString& line = m_lines.at(i);
        const int y = int(i - verticalScrollBar()->value()) * height + ascent;
        if (line.size() <= kWholeLineLimit) {
            painter.drawText(kMargin - left, y, line);
            continue;
        }
        const qsizetype from = std::min<qsizetype>(line.size(), std::max(0, left - kMargin) / charWidth);
        const qsizetype count = viewport()->width() / charWidth + 2;
        painter.drawText(kMargin - left + int(from * charWidth), y, line.mid(from, count));
    }
}
