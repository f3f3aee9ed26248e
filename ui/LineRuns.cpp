#include "ui/LineRuns.h"

#include <QString>

#include <climits>

namespace {

// Printable ASCII, which every fixed-pitch face draws alike. Latin-1's upper half is left out: a CJK face (the
// system's fixed-pitch face on a Chinese or Japanese desktop) draws some of it full width, and some narrower, so that a
// line's width counted in its widest character would run far past where the line ends.
bool IsPlain(char16_t c)
{
    return c >= 0x20 && c <= 0x7E;
}

} // namespace

LineRuns::LineRuns(const QFontMetricsF& metrics) : m_metrics(metrics)
{
    qint64 narrowest = LLONG_MAX;
    qint64 widest = 0;
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        if (!IsPlain(c))
            continue;
        const qint64 advance = toUnits(m_metrics.horizontalAdvance(QChar(c)));
        narrowest = std::min(narrowest, advance);
        widest = std::max(widest, advance);
    }
    m_widestPlain = std::max<qint64>(1, widest);
    m_plainAlike = narrowest == widest;
    m_tabWidth = kTabColumns * m_widestPlain;
}

qint64 LineRuns::PlainColumns(QStringView line)
{
    qint64 columns = 0;
    for (const QChar c : line) {
        if (c == u'\t')
            columns = (columns / kTabColumns + 1) * kTabColumns;
        else if (IsPlain(c.unicode()))
            ++columns;
        else
            return -1;
    }
    return columns;
}

qint64 LineRuns::width(QStringView run) const
{
    if (m_plainAlike && std::all_of(run.begin(), run.end(), [](QChar c) { return IsPlain(c.unicode()); }))
        return run.size() * m_widestPlain;
    return toUnits(m_metrics.horizontalAdvance(QString::fromRawData(run.data(), run.size())));
}
