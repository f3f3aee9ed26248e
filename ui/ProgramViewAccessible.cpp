/*
 * Serves the program view to screen readers through Qt's text interface, taking every range from
 * the view's one joined text instead of keeping a copy. textAtOffset finds the line that holds an
 * offset through ProgramText. For lines and paragraphs it answers with that line. For characters,
 * words and sentences it runs a QTextBoundaryFinder over that line alone. textBeforeOffset and
 * textAfterOffset find the item at the offset, then ask textAtOffset again one step past its start
 * or at its end. The view's highlight stands in for the selection and cursor, and the geometry
 * calls map the view's viewport coordinates to and from the screen.
 */
#include "ui/ProgramViewAccessible.h"

#include "ui/ProgramView.h"

#include <QTextBoundaryFinder>

#include <climits>

namespace {

// The item of a boundary type inside a line (with its LF), from its own boundaries.
std::pair<qsizetype, qsizetype> ItemInLine(QTextBoundaryFinder::BoundaryType type, QStringView line, qsizetype position)
{
    // The finder sees only the line, so a search costs the line's length, not the program's. The
    // position is counted from the line's start.
    QTextBoundaryFinder finder(type, line.data(), int(line.size()));
    finder.setPosition(int(position));
    // Off a boundary, the item began at the boundary before the position; a -1 from
    // toPreviousBoundary, meaning none, becomes the line's start. Example: in the line "foo
    // bar\n", position 5 is not a word boundary, so start is 4.
    qsizetype start = finder.isAtBoundary() ? position : finder.toPreviousBoundary();
    if (start < 0)
        start = 0;
    finder.setPosition(int(start));
    // From the start, the next boundary ends the item: from 4 in "foo bar\n" that is 7, giving
    // "bar".
    qsizetype end = finder.toNextBoundary();
    // With no later boundary, or none past the position, the item shrinks to the one character at
    // the position, cut off at the line's end.
    if (end < 0 || end <= position)
        end = std::min(line.size(), position + 1);
    return {start, end};
}

} // namespace

// The role is editable text, and state() adds read-only and multi-line to it.
ProgramViewAccessible::ProgramViewAccessible(ProgramView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* ProgramViewAccessible::Create(const QString&, QObject* object)
{
    // Any object that is not a ProgramView gets null from this factory.
    auto* view = qobject_cast<ProgramView*>(object);
    return view ? new ProgramViewAccessible(view) : nullptr;
}

ProgramView* ProgramViewAccessible::view() const
{
    // The widget is always the ProgramView given to the constructor, so the static cast holds.
    return static_cast<ProgramView*>(widget());
}

void* ProgramViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the text interface is added here; every other interface type is answered by the widget
    // base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ProgramViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void ProgramViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The outputs are zeroed first, so asking for a selection that does not exist gives the empty
    // range 0..0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = int(view()->highlightOffset());
    *endOffset = int(view()->highlightOffset() + view()->highlightLength());
}

int ProgramViewAccessible::selectionCount() const
{
    // A highlight of length 0 counts as no selection.
    return view()->highlightLength() > 0 ? 1 : 0;
}

int ProgramViewAccessible::cursorPosition() const
{
    return int(view()->highlightOffset());
}

int ProgramViewAccessible::characterCount() const
{
    // The interface counts in int, so a text longer than INT_MAX characters is reported as INT_MAX
    // long.
    return int(std::min<qsizetype>(view()->toPlainText().size(), INT_MAX));
}

QString ProgramViewAccessible::text(int startOffset, int endOffset) const
{
    // Both ends are kept inside the text, and the end is kept at or after the start. A reversed
    // request such as (10, 5) gives an empty string.
    const qsizetype start = std::clamp(startOffset, 0, characterCount());
    const qsizetype end = std::clamp(endOffset, int(start), characterCount());
    return view()->toPlainText().mid(start, end - start);
}

QString ProgramViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    const int count = characterCount();
    // The code takes -1 as the end of the text and -2 as the cursor, that is, the highlight's
    // start.
    if (offset == -1)
        offset = count;
    else if (offset == -2)
        offset = cursorPosition();
    *startOffset = *endOffset = -1;
    // The outputs stay -1 when the text is empty or the offset lies outside 0..count.
    if (offset < 0 || offset > count || count == 0)
        return QString();
    // At the very end there is no character, so the empty range count..count is given.
    if (offset == count) {
        *startOffset = *endOffset = count;
        return QString();
    }
    const ProgramText& program = view()->program();
    const qsizetype line = program.lineAt(offset);
    // The line is found from the offset; the item bounds below start from this line's range.
    const qsizetype lineStart = program.lineStart(line);
    // A line's item runs to the start of the next line, its LF included; the last line ends with the text.
    const qsizetype lineEnd = std::min<qsizetype>(program.lineEnd(line) + 1, count);
    qsizetype start = lineStart;
    qsizetype end = lineEnd;
    // Grapheme is kept for CharBoundary, so a letter with combining marks counts as one character.
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundaryType) {
    case QAccessible::NoBoundary:
        // NoBoundary gives the whole text as one item.
        start = 0;
        end = count;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        break;
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Words and characters never cross a line break; a sentence is read within its line.
        if (boundaryType == QAccessible::WordBoundary)
            type = QTextBoundaryFinder::Word;
        else if (boundaryType == QAccessible::SentenceBoundary)
            type = QTextBoundaryFinder::Sentence;
        // The view borrows the kept text without copying it. It includes the line's LF, so the
        // finder sees the line end.
        const QStringView lineText = QStringView(program.text()).sliced(lineStart, lineEnd - lineStart);
        // The finder works in line-relative positions, so the offset is shifted to the line and
        // the result shifted back.
        const auto [itemStart, itemEnd] = ItemInLine(type, lineText, offset - lineStart);
        start = lineStart + itemStart;
        end = lineStart + itemEnd;
        break;
    }
    }
    *startOffset = int(start);
    *endOffset = int(end);
    // The answer goes through text(), which copies only the found range.
    return text(*startOffset, *endOffset);
}

QString ProgramViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    int start = -1;
    int end = -1;
    // The item at the offset is found first; its start tells where the item before it ends.
    // Example: in "ab cd" the word at 4 is 3..5, so the word before is asked for at 2 and is the
    // space 2..3.
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    // Nothing lies before an item starting at 0, before a failed lookup's -1, or before
    // NoBoundary's whole text.
    if (start <= 0 || boundaryType == QAccessible::NoBoundary)
        return QString();
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString ProgramViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                               int* endOffset) const
{
    int start = -1;
    int end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    // At the text's end textAtOffset returns count..count, and asking again at count returns the
    // same empty range.
    if (end < 0 || boundaryType == QAccessible::NoBoundary)
        return QString();
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect ProgramViewAccessible::characterRect(int offset) const
{
    const QRect rect = view()->characterRect(offset);
    // A null rectangle from the view is passed on as it is rather than mapped to the screen.
    if (rect.isNull())
        return rect;
    return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int ProgramViewAccessible::offsetAtPoint(const QPoint& point) const
{
    // A screen point is mapped into the viewport; off the text the view's -1 is the answer.
    return int(view()->offsetAt(view()->viewport()->mapFromGlobal(point)));
}

void ProgramViewAccessible::scrollToSubstring(int startIndex, int)
{
    view()->scrollToOffset(startIndex);
}

QString ProgramViewAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One look for the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
