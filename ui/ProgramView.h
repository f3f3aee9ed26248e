#pragma once

#include "state/ProgramText.h"
#include "ui/LineRuns.h"

#include <QAbstractScrollArea>
#include <QHash>

#include <optional>
#include <vector>

// The view page's read-only program text. It keeps the program once (ProgramText: one text, lines as positions in
// it) and paints only the lines in sight, one fixed line height apart, so that showing a program of millions of
// lines costs little more than splitting it: a text document would lay out a block for every line first. No
// wrapping, no editing, no links, no keyboard focus; both scroll bars are always shown. Screen readers read the
// program through its text interface (ProgramViewAccessible), served from the same text. One range of a line can be
// highlighted, as a find shows its hit: in the theme's selection colours, and to a screen reader as the selection.
class ProgramView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ProgramView(QWidget* parent = nullptr);

    void setProgram(ProgramText program);
    const ProgramText& program() const { return m_program; }
    // The lines joined by LF; shares the kept text, copies nothing.
    const QString& toPlainText() const { return m_program.text(); }
    void clear();

    // Where the character at the text offset is drawn, in viewport coordinates: the pixels whose middles lie in it,
    // the pixels at which offsetAt finds it.
    QRect characterRect(qsizetype offset) const;
    // The text offset of the character drawn at the viewport point, or -1 off the text.
    qsizetype offsetAt(QPoint point) const;
    // Scrolls so that the character at the text offset is in sight.
    void scrollToOffset(qsizetype offset);

    // Where the characters of one line from the text offset on are drawn, as characterRect draws each of them.
    QRect rangeRect(qsizetype offset, qsizetype length) const;
    // Scrolls so that the characters of one line from the text offset on are in sight; a line out of sight comes to
    // the middle of the view, so that the lines around it are seen too.
    void scrollToRange(qsizetype offset, qsizetype length);
    // Highlights the characters of one line from the text offset on; a length of 0 highlights nothing. A new
    // program drops the highlight.
    void setHighlight(qsizetype offset, qsizetype length);
    qsizetype highlightOffset() const { return m_highlightOffset; }
    qsizetype highlightLength() const { return m_highlightLength; }

signals:
    // A new program is shown, or the view is cleared.
    void programChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A point from which a long line can be drawn without measuring what lies before it. Positions along a line
    // are in LineRuns' units, sixty-fourths of a pixel; the scroll bars and the viewport count whole pixels.
    struct Checkpoint {
        qsizetype index;
        qint64 x;
    };
    struct LongLine {
        std::vector<Checkpoint> checkpoints;
        qint64 width = 0;
    };

    int lineHeight() const;
    int textWidth() const;
    void updateScrollBars();
    void updateHorizontalRange();
    qsizetype lastLineInSight() const;
    void measureLinesInSight();
    qint64 lineWidth(qsizetype line) const;
    const LongLine& longLine(qsizetype line) const;
    // The checkpoint of the line from which to walk to reach the position x.
    Checkpoint startBefore(qsizetype line, qint64 x) const;
    qint64 xAt(qsizetype line, qsizetype column) const;
    // The pixels of a line from the position left to the position right, in viewport coordinates.
    QRect pixelRect(qsizetype line, qint64 left, qint64 right) const;

    // Measured from the font on first use, so that a window whose view page is not on show never loads its font.
    const LineRuns& runs() const;

    ProgramText m_program;
    mutable std::optional<LineRuns> m_runs;
    // The widest line of plain characters and tabs, in columns; measured once per program, whatever the font.
    qint64 m_plainColumns = 0;
    // The widest line measured so far: lines with other characters are measured as they come into sight, and the
    // horizontal range widens then, so that every line can be scrolled fully into view once it is in sight.
    qint64 m_seenWidth = 0;
    mutable QHash<qsizetype, LongLine> m_longLines;
    qsizetype m_highlightOffset = 0;
    qsizetype m_highlightLength = 0;
};
