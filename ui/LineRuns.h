#pragma once

#include <QFontMetricsF>
#include <QStringView>

#include <algorithm>

// Where the characters of a program line are drawn. A line is drawn as runs of characters between tabs, each tab
// reaching the next stop of eight widest plain characters; a long run is cut into pieces so that no single draw
// or measurement shapes more than a few thousand characters. Positions count from the line's start, in 64ths of a
// pixel: a font's advances are mostly fractional (7.21875 px for a 12 px monospace face), and in these units they
// add up exactly, so a line summed piece by piece, or counted in columns, ends where Qt draws its last character.
class LineRuns
{
public:
    static constexpr int kTabColumns = 8;
    static constexpr qsizetype kRunLimit = 2000;
    static constexpr qint64 kUnitsPerPixel = 64;

    explicit LineRuns(const QFontMetricsF& metrics);

    // The columns the line takes when it holds only plain characters (printable ASCII) and tabs,
    // each plain character one column; -1 when it holds any other character. Drawn, the line is at most this many
    // widest plain characters wide, and exactly that in a font whose plain characters are all alike.
    static qint64 PlainColumns(QStringView line);

    qint64 widestPlain() const { return m_widestPlain; }
    qint64 nextTabStop(qint64 x) const { return (x / m_tabWidth + 1) * m_tabWidth; }
    // The drawn width of a run without tabs.
    qint64 width(QStringView run) const;

    // Calls step(from, run, x, width) for each run from the character `from` on, which is drawn at x; stops when
    // step returns false. Returns where the line ends, or where the run step refused starts.
    template <typename Step> qint64 walk(QStringView line, qsizetype from, qint64 x, Step step) const
    {
        qsizetype i = from;
        while (i < line.size()) {
            if (line[i] == u'\t') {
                x = nextTabStop(x);
                ++i;
                continue;
            }
            const qsizetype limit = std::min(line.size(), i + kRunLimit);
            qsizetype end = i;
            while (end < limit && line[end] != u'\t')
                ++end;
            // A piece never ends between the two halves of a character.
            if (end == limit && end < line.size() && end - 1 > i && line[end - 1].isHighSurrogate())
                --end;
            const QStringView run = line.sliced(i, end - i);
            const qint64 runWidth = width(run);
            if (!step(i, run, x, runWidth))
                return x;
            x += runWidth;
            i = end;
        }
        return x;
    }

private:
    qint64 toUnits(qreal pixels) const { return qRound64(pixels * kUnitsPerPixel); }

    QFontMetricsF m_metrics;
    qint64 m_widestPlain = kUnitsPerPixel;
    // Whether every plain character has the same width: then a run of them is measured by counting.
    bool m_plainAlike = false;
    qint64 m_tabWidth = kTabColumns * kUnitsPerPixel;
};
