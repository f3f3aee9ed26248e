#include "state/ProgramText.h"

#include "base/LargePages.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kMaxCharacters = std::numeric_limits<quint32>::max();

// The number of lines the text splits into, reading the first `size` characters.
size_t CountLines(const char16_t* in, qsizetype size)
{
    size_t lines = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n')
                ++i;
            ++lines;
            lineStart = i + 1;
        }
    }
    return lines + (lineStart < size ? 1 : 0);
}

} // namespace

ProgramText::ProgramText(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const qsizetype size = std::min(nul < 0 ? text.size() : nul, kMaxCharacters);
    if (size == 0)
        return;
    m_sourceLength = size;
    // Counted first so that the positions are allocated once, at their final size.
    std::vector<quint32> starts;
    starts.reserve(CountLines(reinterpret_cast<const char16_t*>(text.constData()), size));
    // Filled from start to end at once: a text of millions of lines fills memory never touched before.
    AdviseLargePages(starts.data(), qsizetype(starts.capacity() * sizeof(quint32)));
    // Every break becomes one LF; the text only shrinks, so it is rewritten where it lies.
    char16_t* data = reinterpret_cast<char16_t*>(text.data());
    qsizetype out = 0;
    starts.push_back(0);
    for (qsizetype in = 0; in < size; ++in) {
        const char16_t c = data[in];
        if (c != u'\n' && c != u'\r') {
            data[out++] = c;
            continue;
        }
        if (c == u'\r' && in + 1 < size && data[in + 1] == u'\n')
            ++in;
        data[out++] = u'\n';
        if (in + 1 < size)
            starts.push_back(quint32(out));
    }
    // A break at the very end adds no line.
    if (data[out - 1] == u'\n')
        --out;
    text.truncate(out);
    m_text = std::move(text);
    m_starts = std::make_shared<const std::vector<quint32>>(std::move(starts));
}

qsizetype ProgramText::lineEnd(qsizetype index) const
{
    return index + 1 < lineCount() ? lineStart(index + 1) - 1 : m_text.size();
}

QStringView ProgramText::line(qsizetype index) const
{
    const qsizetype start = lineStart(index);
    return QStringView(m_text).sliced(start, lineEnd(index) - start);
}

qsizetype ProgramText::lineAt(qsizetype offset) const
{
    if (isEmpty() || offset < 0)
        return -1;
    const auto after = std::upper_bound(m_starts->begin(), m_starts->end(), quint32(std::min(offset, kMaxCharacters)));
    return qsizetype(after - m_starts->begin()) - 1;
}
