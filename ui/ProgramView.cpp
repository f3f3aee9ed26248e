/*
 * Draws a program's text in a fixed-pitch font inside a scroll area, measuring widths lazily
 * through LineRuns in units of kUnitsPerPixel per pixel. The horizontal range starts from the
 * widest plain line's column count times the widest plain character and grows as lines come into
 * sight and are measured, on scrolling, resizing and font changes. Lines longer than kRunLimit
 * keep cached checkpoints, so that finding a place in them starts walking close by. xAt, offsetAt
 * and pixelRect convert between text offsets and viewport pixels for painting, scrolling to a
 * range and the highlight, and a font or style change drops every measurement.
 */
#include "ui/ProgramView.h"

#include "ui/ProgramViewAccessible.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

constexpr int kTextMargin = 4;
// The raster engine's coordinates overflow some 33 million pixels out; the range stops well short of that.
constexpr qint64 kMaxTextWidth = INT_MAX / 2;
constexpr qint64 kUnit = LineRuns::kUnitsPerPixel;

// The pixel a position falls in, and the first pixel boundary at or after it.
qint64 FloorPixel(qint64 units)
{
    // Division rounding down for negatives as well: -1 units gives pixel -1, where C++ division
    // would truncate to 0.
    return units >= 0 ? units / kUnit : -((kUnit - 1 - units) / kUnit);
}

qint64 CeilPixel(qint64 units)
{
    // Rounds up by rounding the negated position down.
    return -FloorPixel(-units);
}

int Clamped(qint64 pixels)
{
    // Half the int range leaves room for the sums QRect is built from, such as y plus a line
    // height.
    return int(std::clamp<qint64>(pixels, INT_MIN / 2, INT_MAX / 2));
}

} // namespace

ProgramView::ProgramView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The static initialiser installs the accessibility factory once per process, on the first
    // view built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&ProgramViewAccessible::Create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The system's fixed-pitch face; the theme sets no face for the view, so a font set on it is the one it draws in.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    updateScrollBars();
}

const LineRuns& ProgramView::runs() const
{
    // The runs are built from the font in use when first needed; changeEvent resets them so that
    // the next call measures in the new font.
    if (!m_runs)
        m_runs.emplace(QFontMetricsF(font()));
    return *m_runs;
}

void ProgramView::setProgram(ProgramText program)
{
    m_program = std::move(program);
    // One pass over every line gives the column estimate that the horizontal range starts from.
    m_plainColumns = 0;
    for (qsizetype i = 0; i < m_program.lineCount(); ++i)
        m_plainColumns = std::max(m_plainColumns, LineRuns::PlainColumns(m_program.line(i)));
    // Measurements made for the previous program no longer apply.
    m_seenWidth = 0;
    m_longLines.clear();
    m_highlightOffset = 0;
    m_highlightLength = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    // Measuring only after the ranges are set lets the first screenful widen the horizontal range.
    measureLinesInSight();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit programChanged();
}

void ProgramView::clear()
{
    setProgram(ProgramText());
}

int ProgramView::lineHeight() const
{
    // At least 1, because line counts are found by dividing by it.
    return std::max(1, fontMetrics().lineSpacing());
}

int ProgramView::textWidth() const
{
    // The larger of the estimate and the widest line measured so far, rounded up to pixels, with a
    // margin on each side and capped.
    const qint64 widest = std::max(m_plainColumns * runs().widestPlain(), m_seenWidth);
    return int(std::min(CeilPixel(widest) + 2 * kTextMargin, kMaxTextWidth));
}

void ProgramView::updateScrollBars()
{
    // An empty view scrolls nowhere, and so needs nothing measured from its font.
    if (m_program.lineCount() == 0) {
        verticalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setRange(0, 0);
        return;
    }
    // With 100 lines and 20 that fit, the range is 0 to 80, so the last line can rest at the
    // bottom.
    const int fullLines = std::max(1, viewport()->height() / lineHeight());
    const qsizetype lineCount = m_program.lineCount();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::max<qsizetype>(0, std::min<qsizetype>(lineCount - fullLines, INT_MAX))));
    vertical->setPageStep(fullLines);
    vertical->setSingleStep(1);
    updateHorizontalRange();
}

void ProgramView::updateHorizontalRange()
{
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, textWidth() - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    // One click of the arrow moves about one widest character.
    horizontal->setSingleStep(int(CeilPixel(runs().widestPlain())));
}

qsizetype ProgramView::lastLineInSight() const
{
    // One line past the fully shown ones, which covers a partly shown line at the bottom.
    return std::min<qsizetype>(m_program.lineCount() - 1,
                               verticalScrollBar()->value() + viewport()->height() / lineHeight());
}

void ProgramView::measureLinesInSight()
{
    qint64 widest = m_seenWidth;
    // The seen width only grows; only a new program or a font change sets it back to 0.
    for (qsizetype i = verticalScrollBar()->value(); i <= lastLineInSight(); ++i)
        widest = std::max(widest, lineWidth(i));
    if (widest > m_seenWidth) {
        m_seenWidth = widest;
        updateHorizontalRange();
    }
}

qint64 ProgramView::lineWidth(qsizetype line) const
{
    const QStringView text = m_program.line(line);
    // Long lines are measured once and cached; short ones are walked again on each call.
    if (text.size() > LineRuns::kRunLimit)
        return longLine(line).width;
    // A callback that always goes on walks the whole line, and walk's result, its end x, is the
    // width.
    return runs().walk(text, 0, 0, [](qsizetype, QStringView, qint64, qint64) { return true; });
}

const ProgramView::LongLine& ProgramView::longLine(qsizetype line) const
{
    auto found = m_longLines.constFind(line);
    if (found != m_longLines.constEnd())
        return *found;
    LongLine measured;
    // The line's start is always the first checkpoint, so later searches never fall before it.
    measured.checkpoints.push_back({0, 0});
    measured.width =
        runs().walk(m_program.line(line), 0, 0, [&measured](qsizetype from, QStringView, qint64 x, qint64) {
            // A checkpoint lands at a run start at least kRunLimit characters past the previous
            // one.
            if (from >= measured.checkpoints.back().index + LineRuns::kRunLimit)
                measured.checkpoints.push_back({from, x});
            return true;
        });
    return *m_longLines.insert(line, std::move(measured));
}

ProgramView::Checkpoint ProgramView::startBefore(qsizetype line, qint64 x) const
{
    // A short line is walked from its start.
    if (m_program.line(line).size() <= LineRuns::kRunLimit)
        return {0, 0};
    const std::vector<Checkpoint>& checkpoints = longLine(line).checkpoints;
    const auto after = std::upper_bound(checkpoints.begin(), checkpoints.end(), x,
                                        [](qint64 value, const Checkpoint& point) { return value < point.x; });
    // The last checkpoint at or left of x; an x before the first one, as painting's negative left
    // edge can be, starts at the line's start.
    return after == checkpoints.begin() ? checkpoints.front() : *(after - 1);
}

qint64 ProgramView::xAt(qsizetype line, qsizetype column) const
{
    const QStringView text = m_program.line(line);
    Checkpoint start{0, 0};
    if (text.size() > LineRuns::kRunLimit) {
        const std::vector<Checkpoint>& checkpoints = longLine(line).checkpoints;
        // The last checkpoint at or before the column; the first one, at index 0, keeps after - 1
        // inside the list.
        const auto after =
            std::upper_bound(checkpoints.begin(), checkpoints.end(), column,
                             [](qsizetype value, const Checkpoint& point) { return value < point.index; });
        start = *(after - 1);
    }
    // Where the last run walked past ends; the tabs after it each reach the next stop.
    Checkpoint end = start;
    qint64 found = -1;
    runs().walk(text, start.index, start.x, [&](qsizetype from, QStringView run, qint64 x, qint64 width) {
        // A column before this run lies among the tabs before it, which the loop below steps over.
        if (column < from)
            return false;
        if (column < from + run.size()) {
            // Inside the run, the width of the characters before the column is added to the run's
            // start.
            found = column == from ? x : x + runs().width(run.first(column - from));
            return false;
        }
        end = {from + run.size(), x + width};
        return true;
    });
    if (found >= 0)
        return found;
    // The gap between runs holds tabs. If a run ends at column 3 and column 5 is sought, x
    // advances two tab stops.
    qint64 x = end.x;
    for (qsizetype i = end.index; i < column; ++i)
        x = runs().nextTabStop(x);
    return x;
}

QRect ProgramView::characterRect(qsizetype offset) const
{
    const qsizetype line = m_program.lineAt(offset);
    // An offset past the text's end gives an empty rectangle, as does one on no line.
    if (line < 0 || offset > m_program.text().size())
        return {};
    const qsizetype column = offset - m_program.lineStart(line);
    const qint64 left = xAt(line, column);
    // At the line's end the rectangle is zero wide at that place.
    const qint64 right = column < m_program.line(line).size() ? xAt(line, column + 1) : left;
    return pixelRect(line, left, right);
}

QRect ProgramView::rangeRect(qsizetype offset, qsizetype length) const
{
    const qsizetype line = m_program.lineAt(offset);
    if (line < 0 || offset > m_program.text().size() || length <= 0)
        return {};
    const qsizetype column = offset - m_program.lineStart(line);
    // A range is cut off at the end of its first line.
    const qsizetype end = std::min(column + length, m_program.line(line).size());
    return pixelRect(line, xAt(line, column), xAt(line, end));
}

QRect ProgramView::pixelRect(qsizetype line, qint64 left, qint64 right) const
{
    // The pixels whose middles lie in the characters, where offsetAt finds them: a character that ends a fraction
    // into a pixel leaves that pixel to the next one, so neighbours meet without overlapping, and its glyph, which Qt
    // draws up to a quarter pixel back from its place, barely reaches that pixel.
    const qint64 origin = (kTextMargin - qint64(horizontalScrollBar()->value())) * kUnit - kUnit / 2;
    // For a character from 2.3 to 3.7 pixels, with no margin or scrolling: the left edge 2.3 - 0.5
    // rounds up to 2, the right edge 3.2 rounds up to 4, and pixels 2 and 3, with middles 2.5 and
    // 3.5, are covered.
    const int x = Clamped(CeilPixel(origin + left));
    const int y = Clamped((line - verticalScrollBar()->value()) * lineHeight());
    // The rectangle is at least one pixel wide even for an empty range; QRect's corners are
    // inclusive, hence the -1.
    return QRect(QPoint(x, y), QPoint(std::max(x, Clamped(CeilPixel(origin + right)) - 1), y + lineHeight() - 1));
}

qsizetype ProgramView::offsetAt(QPoint point) const
{
    // Division truncates toward zero, so a y of -5 finds the top line, and the explicit check for
    // negative y is needed.
    const qsizetype line = verticalScrollBar()->value() + point.y() / lineHeight();
    if (point.y() < 0 || line >= m_program.lineCount())
        return -1;
    const QStringView text = m_program.line(line);
    // The pixel in the text's own coordinates, margin removed and scrolling added.
    const qint64 pixel = qint64(point.x()) - kTextMargin + horizontalScrollBar()->value();
    if (pixel < 0)
        return -1;
    // The character drawn at the pixel's middle.
    const qint64 target = pixel * kUnit + kUnit / 2;
    const Checkpoint start = startBefore(line, target);
    // Where the last run walked past ends; the tabs after it each reach the next stop.
    Checkpoint end = start;
    qsizetype column = -1;
    runs().walk(text, start.index, start.x, [&](qsizetype from, QStringView run, qint64 x, qint64 width) {
        // A target past this run records where the run ends and walks on.
        if (target >= x + width) {
            end = {from + run.size(), x + width};
            return true;
        }
        // A target before the run's start lies among the tabs before it; the walk stops with
        // column still -1.
        if (target >= x) {
            // The last character whose left edge is at or before the point.
            qsizetype low = 0;
            qsizetype high = run.size() - 1;
            while (low < high) {
                // Rounding the middle up makes low = middle always advance, so the search ends.
                const qsizetype middle = (low + high + 1) / 2;
                if (x + runs().width(run.first(middle)) <= target)
                    low = middle;
                else
                    high = middle - 1;
            }
            column = from + low;
        }
        return false;
    });
    // Else on one of the tabs before that run, or after the line's last run, or past the line's end.
    qint64 x = end.x;
    // A target past the line's last tab stop leaves the column at -1.
    for (qsizetype i = end.index; column < 0 && i < text.size(); ++i) {
        x = runs().nextTabStop(x);
        if (target < x)
            column = i;
    }
    return column < 0 ? -1 : m_program.lineStart(line) + column;
}

void ProgramView::scrollToOffset(qsizetype offset)
{
    const qsizetype line = m_program.lineAt(offset);
    if (line < 0)
        return;
    QScrollBar* vertical = verticalScrollBar();
    // A line outside the page goes to the top of the view.
    if (line < vertical->value() || line >= vertical->value() + vertical->pageStep())
        vertical->setValue(int(std::min<qsizetype>(line, INT_MAX)));
    const qint64 x = xAt(line, offset - m_program.lineStart(line));
    QScrollBar* horizontal = horizontalScrollBar();
    const qint64 shownFrom = qint64(horizontal->value()) * kUnit;
    // The view also scrolls when a widest character at x would pass the right margin, and then
    // puts x at the left edge.
    if (x < shownFrom || x + runs().widestPlain() > shownFrom + (viewport()->width() - 2 * kTextMargin) * kUnit)
        horizontal->setValue(int(std::min<qint64>(FloorPixel(x), INT_MAX)));
}

void ProgramView::scrollToRange(qsizetype offset, qsizetype length)
{
    const qsizetype line = m_program.lineAt(offset);
    if (line < 0)
        return;
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value() || line >= vertical->value() + vertical->pageStep())
        vertical->setValue(int(std::clamp<qsizetype>(line - vertical->pageStep() / 2, 0, INT_MAX)));
    // Scrolling down measured the lines that came into sight, so the range reaches this line's end.
    const qsizetype column = offset - m_program.lineStart(line);
    const qint64 left = xAt(line, column);
    const qint64 right = xAt(line, std::min(column + length, m_program.line(line).size()));
    QScrollBar* horizontal = horizontalScrollBar();
    const qint64 shownFrom = qint64(horizontal->value()) * kUnit;
    const qint64 shownWidth = std::max(0, viewport()->width() - 2 * kTextMargin) * kUnit;
    if (left >= shownFrom && right <= shownFrom + shownWidth)
        return;
    // The line's start stays in sight where the range fits beside it; else the range comes to the middle.
    const qint64 from = right <= shownWidth ? 0 : std::max<qint64>(0, left - (shownWidth - (right - left)) / 2);
    horizontal->setValue(int(std::min<qint64>(FloorPixel(from), INT_MAX)));
}

void ProgramView::setHighlight(qsizetype offset, qsizetype length)
{
    // Every empty highlight is stored as 0 and 0, so clearing twice finds nothing changed.
    if (length <= 0)
        offset = length = 0;
    if (offset == m_highlightOffset && length == m_highlightLength)
        return;
    m_highlightOffset = offset;
    m_highlightLength = length;
    viewport()->update();
    if (QAccessible::isActive()) {
        // Assistive tools hear the range as a selection and its start as the cursor.
        QAccessibleTextSelectionEvent selection(this, int(offset), int(offset + length));
        QAccessible::updateAccessibility(&selection);
        QAccessibleTextCursorEvent cursor(this, int(offset));
        QAccessible::updateAccessibility(&cursor);
    }
}

void ProgramView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many lines fit, the page steps and which lines need measuring.
    updateScrollBars();
    measureLinesInSight();
}

void ProgramView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Widths measured in the old font are wrong in the new one, so the runs, the seen width
        // and the checkpoints all go.
        m_runs.reset();
        m_seenWidth = 0;
        m_longLines.clear();
        updateScrollBars();
        measureLinesInSight();
    }
}

void ProgramView::scrollContentsBy(int dx, int dy)
{
    // The scroll bar already holds its new value here, so the lines measured are the ones coming
    // into sight, which can widen the horizontal range.
    if (dy != 0)
        measureLinesInSight();
    QAbstractScrollArea::scrollContentsBy(dx, dy);
}

void ProgramView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Drawn in the font the runs were measured in.
    painter.setFont(font());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    // Text coordinates of the viewport's left edge, which are negative by the margin when
    // unscrolled.
    const qint64 left = (qint64(horizontalScrollBar()->value()) - kTextMargin) * kUnit;
    const qint64 right = left + viewport()->width() * kUnit;
    const qsizetype top = verticalScrollBar()->value();
    // Only the lines the dirty rectangle crosses are drawn.
    const qsizetype first = top + event->rect().top() / height;
    const qsizetype last = std::min<qsizetype>(m_program.lineCount() - 1, top + event->rect().bottom() / height);
    const auto drawLine = [&](qsizetype i) {
        // Each line's baseline lies one ascent below the top of its row.
        const int y = int(i - top) * height + ascent;
        const Checkpoint start = startBefore(i, left);
        runs().walk(m_program.line(i), start.index, start.x, [&](qsizetype, QStringView run, qint64 x, qint64 width) {
            // Runs past the right edge end the walk; runs ending before the left edge are skipped.
            if (x > right)
                return false;
            if (x + width >= left)
                painter.drawText(QPointF(qreal(x - left) / kUnit, y), QString::fromRawData(run.data(), run.size()));
            return true;
        });
    };
    painter.setPen(palette().color(QPalette::Text));
    for (qsizetype i = first; i <= last; ++i)
        drawLine(i);
    // The highlight covers its characters, which are drawn once more on it in the highlight's own text colour.
    if (m_highlightLength > 0) {
        const qsizetype line = m_program.lineAt(m_highlightOffset);
        // The highlight is drawn only when its line is among those painted; the clip keeps the
        // second drawing inside the highlight.
        if (line >= first && line <= last) {
            const QRect highlight = rangeRect(m_highlightOffset, m_highlightLength);
            painter.setClipRect(highlight);
            painter.fillRect(highlight, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            drawLine(line);
        }
    }
}
