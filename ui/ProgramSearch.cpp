#include "ui/ProgramSearch.h"

#include <algorithm>

namespace {

// How many places a step tries: a few tens of microseconds of scanning between two looks at the clock.
constexpr qsizetype kStep = 1 << 16;

// Programs are nearly all ASCII, whose letters fold without a table lookup.
char16_t Fold(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}

} // namespace

void ProgramSearch::start(const QString& text, const QString& query)
{
    m_text = text;
    m_query.resize(query.size());
    std::transform(query.cbegin(), query.cend(), m_query.begin(),
                   [](QChar unit) { return QChar(Fold(unit.unicode())); });
    m_steps.clear();
    m_count = 0;
    m_position = 0;
}

void ProgramSearch::clear()
{
    start(QString(), QString());
}

qsizetype ProgramSearch::nextHit(qsizetype from, qsizetype to) const
{
    const char16_t* text = QStringView(m_text).utf16();
    const char16_t* query = QStringView(m_query).utf16();
    const qsizetype length = m_query.size();
    // No hit starts after the last place where the whole query still fits.
    const qsizetype end = std::min(to, m_text.size() - length + 1);
    for (qsizetype i = from; i < end; ++i) {
        if (Fold(text[i]) != query[0])
            continue;
        qsizetype matched = 1;
        while (matched < length && Fold(text[i + matched]) == query[matched])
            ++matched;
        if (matched == length)
            return i;
    }
    return -1;
}

bool ProgramSearch::scan(const QDeadlineTimer& deadline)
{
    while (!finished()) {
        const qsizetype stop = std::min(m_text.size() - m_query.size() + 1, m_position + kStep);
        m_steps.push_back({m_position, m_count});
        qsizetype position = m_position;
        for (qsizetype at = nextHit(position, stop); at >= 0; at = nextHit(position, stop)) {
            ++m_count;
            position = at + m_query.size();
        }
        // A hit near the step's end reaches into the next step, which goes on after it.
        m_position = std::max(position, stop);
        if (deadline.hasExpired())
            break;
    }
    return finished();
}

const ProgramSearch::Step& ProgramSearch::stepAtOffset(qsizetype offset) const
{
    const auto after = std::upper_bound(m_steps.cbegin(), m_steps.cend(), offset,
                                        [](qsizetype value, const Step& step) { return value < step.resume; });
    return *(after - 1);
}

const ProgramSearch::Step& ProgramSearch::stepOfHit(qsizetype index) const
{
    // The last step with no more hits before it than the index holds that hit: the steps after it have more.
    const auto after = std::upper_bound(m_steps.cbegin(), m_steps.cend(), index,
                                        [](qsizetype value, const Step& step) { return value < step.before; });
    return *(after - 1);
}

qsizetype ProgramSearch::hitAt(qsizetype index) const
{
    const Step& step = stepOfHit(index);
    qsizetype at = nextHit(step.resume, m_position);
    for (qsizetype before = step.before; before < index; ++before)
        at = nextHit(at + m_query.size(), m_position);
    return at;
}

qsizetype ProgramSearch::indexAtOrAfter(qsizetype offset) const
{
    // Every hit counted starts before the place the scan goes on from.
    if (offset >= m_position)
        return m_count;
    const Step& step = stepAtOffset(offset);
    qsizetype index = step.before;
    for (qsizetype at = nextHit(step.resume, offset); at >= 0; at = nextHit(at + m_query.size(), offset))
        ++index;
    return index;
}
