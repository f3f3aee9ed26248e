#include "ui/ProgramSearch.h"

#include <algorithm>

namespace {

// How many places are tried between two looks at the clock: a few tens of microseconds of scanning.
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
    m_hits.clear();
    m_position = 0;
}

void ProgramSearch::clear()
{
    m_text.clear();
    m_query.clear();
    m_hits = {};
    m_position = 0;
}

bool ProgramSearch::matchesAt(const char16_t* text, qsizetype offset) const
{
    const char16_t* query = reinterpret_cast<const char16_t*>(m_query.constData());
    for (qsizetype i = 1; i < m_query.size(); ++i) {
        if (Fold(text[offset + i]) != query[i])
            return false;
    }
    return true;
}

bool ProgramSearch::scan(const QDeadlineTimer& deadline)
{
    if (finished())
        return true;
    const char16_t* text = QStringView(m_text).utf16();
    // The last place a hit can start.
    const qsizetype last = m_text.size() - m_query.size();
    while (m_position <= last) {
        const qsizetype stop = std::min(last + 1, m_position + kStep);
        const char16_t first = m_query.front().unicode();
        qsizetype i = m_position;
        while (i < stop) {
            if (Fold(text[i]) == first && matchesAt(text, i)) {
                m_hits.push_back(quint32(i));
                i += m_query.size();
            } else {
                ++i;
            }
        }
        m_position = i;
        if (deadline.hasExpired())
            break;
    }
    return finished();
}
