#include "link/IniDocument.h"

#include "base/LargePages.h"

#include <algorithm>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Where a line may end at or after from: the first character below 14, as CR, LF and NUL all are; size when there
// is none. Eight characters are judged at a time where the processor can.
qint32 NextControl(const char16_t* data, qint32 from, qint32 size)
{
#ifdef __SSE2__
    const __m128i thirteen = _mm_set1_epi16(13);
    for (; from + 8 <= size; from += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        // The saturating subtraction leaves zero for the characters 0 to 13 and for no other.
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(chunk, thirteen), _mm_setzero_si128()));
        if (found != 0)
            return from + __builtin_ctz(static_cast<unsigned>(found)) / 2;
    }
#endif
    while (from < size && data[from] > 13)
        ++from;
    return from;
}

// How many line breaks the text holds, a CR LF counted once: one more than that is the most lines it can have.
// The room reserved for the lines is then what they fill, with no untouched tail for the system to make resident.
qsizetype CountBreaks(const char16_t* data, qint32 size)
{
    qsizetype count = 0;
    qint32 i = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    // Each of the eight lanes counts its own breaks (a match is -1, so it is subtracted) and is added up before it
    // could overflow. A break is an LF, or a CR the next character of which is not an LF.
    constexpr qint32 kChunksPerSum = 32767;
    while (i + 9 <= size) {
        __m128i lanes = _mm_setzero_si128();
        for (qint32 chunks = 0; chunks < kChunksPerSum && i + 9 <= size; ++chunks, i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi16(next, lf), _mm_cmpeq_epi16(chunk, cr));
            lanes = _mm_sub_epi16(lanes, _mm_or_si128(loneCr, _mm_cmpeq_epi16(chunk, lf)));
        }
        alignas(16) qint16 sums[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), lanes);
        for (const qint16 sum : sums)
            count += sum;
    }
#endif
    for (; i < size; ++i)
        count += data[i] == u'\n' || (data[i] == u'\r' && (i + 1 == size || data[i + 1] != u'\n'));
    return count;
}

} // namespace

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == 0)
            break;
        if (c == u'\r' || c == u'\n') {
            lines.append(QString(data + start, i - start));
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (i > start)
        lines.append(QString(data + start, i - start));
    return lines;
}

QStringView TrimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() < 33)
        ++begin;
    while (end > begin && text[end - 1].unicode() < 33)
        --end;
    return text.sliced(begin, end - begin);
}

QString TrimControls(const QString& text)
{
    const QStringView trimmed = TrimControls(QStringView(text));
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

bool SameKey(QStringView a, QStringView b)
{
    // Letter-case folding keeps every character within its plane, so texts of other lengths never match.
    if (a.size() != b.size())
        return false;
    // Keys are ASCII nearly always, and ASCII letters fold by one bit; the first other character hands the rest of
    // the comparison to the full folding, as "k" and the Kelvin sign fold to the same letter.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if ((x | y) >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) == 0;
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
            return false;
    }
    return true;
}

bool ParseIniInteger(QStringView text, int& value)
{
    QStringView digits(text);
    const bool hex =
        (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) || text.startsWith(u'$');
    if (hex) {
        // Hexadecimal values carry no sign and read as the 32-bit pattern they spell, so "$FFFFFFFF" is -1. Leading
        // zeros add nothing, so only a value whose significant digits need more than 32 bits is refused.
        digits = digits.mid(text[0] == u'$' ? 1 : 2);
        if (digits.isEmpty())
            return false;
        quint32 bits = 0;
        for (const QChar c : digits) {
            const char16_t u = c.unicode();
            int d = -1;
            if (u >= u'0' && u <= u'9')
                d = u - u'0';
            else if (u >= u'a' && u <= u'f')
                d = u - u'a' + 10;
            else if (u >= u'A' && u <= u'F')
                d = u - u'A' + 10;
            if (d < 0 || bits > 0x0FFFFFFFu)
                return false;
            bits = bits * 16 + static_cast<quint32>(d);
        }
        value = static_cast<int>(bits);
        return true;
    }
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return false;
    qint64 magnitude = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    const qint64 signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

void IniDocument::clear()
{
    // Dropped, not only emptied: the room a million-line reply took is not kept for the short replies after it.
    m_text = QString();
    m_lines = QVector<Line>();
    m_sections = QVector<Section>();
}

void IniDocument::loadText(QString text)
{
    m_text = std::move(text);
    m_sections.clear();
    const char16_t* data = reinterpret_cast<const char16_t*>(m_text.constData());
    const qint32 size = static_cast<qint32>(std::min<qsizetype>(m_text.size(), std::numeric_limits<qint32>::max()));
    auto trim = [data](qint32& begin, qint32& end) {
        while (begin < end && data[begin] < 33)
            ++begin;
        while (end > begin && data[end - 1] < 33)
            --end;
    };
    // Room for every line at once, so that a long reply's lines are not copied as they grow. The last reply's room
    // serves again when it fits without being far larger: memory used again costs nothing to touch, but the room of
    // a million-line reply is not kept for the short replies after it.
    constexpr qsizetype kSmallRoom = 64 * 1024;
    const qsizetype mostLines = 1 + CountBreaks(data, size);
    if (m_lines.capacity() < mostLines || m_lines.capacity() > 2 * mostLines + kSmallRoom)
        m_lines = QVector<Line>();
    m_lines.clear();
    m_lines.reserve(mostLines);
    AdviseLargePages(m_lines.data(), m_lines.capacity() * qsizetype(sizeof(Line)));
    // One pass: each line is found, trimmed and judged where it lies; nothing of it is copied.
    qint32 lineStart = 0;
    while (lineStart < size) {
        qint32 lineEnd = NextControl(data, lineStart, size);
        while (lineEnd < size && data[lineEnd] != u'\r' && data[lineEnd] != u'\n' && data[lineEnd] != 0)
            lineEnd = NextControl(data, lineEnd + 1, size);
        qint32 begin = lineStart;
        qint32 end = lineEnd;
        trim(begin, end);
        if (begin < end && data[begin] != u';') {
            if (data[begin] == u'[' && data[end - 1] == u']') {
                qint32 nameBegin = begin + 1;
                qint32 nameEnd = end - 1;
                trim(nameBegin, nameEnd);
                m_sections.append(Section{nameBegin, nameEnd - nameBegin, static_cast<qint32>(m_lines.size()), 0});
            } else if (!m_sections.isEmpty()) {
                qint32 eq = begin;
                while (eq < end && data[eq] != u'=')
                    ++eq;
                Line line;
                if (eq < end) {
                    qint32 nameEnd = eq;
                    qint32 valueBegin = eq + 1;
                    qint32 valueEnd = end;
                    trim(begin, nameEnd);
                    trim(valueBegin, valueEnd);
                    line = Line{begin, nameEnd - begin, valueBegin, valueEnd - valueBegin};
                } else {
                    line = Line{begin, -1, begin, end - begin};
                }
                m_lines.append(line);
            }
        }
        if (lineEnd == size || data[lineEnd] == 0)
            break;
        lineStart = lineEnd + 1;
        if (data[lineEnd] == u'\r' && lineStart < size && data[lineStart] == u'\n')
            ++lineStart;
    }
    Q_ASSERT(m_lines.size() <= mostLines);
    // A line belongs to the last section opened before it, so each section's lines run up to the next section's.
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const qsizetype next = s + 1 < m_sections.size() ? m_sections.at(s + 1).firstLine : m_lines.size();
        m_sections[s].lineCount = static_cast<qint32>(next - m_sections.at(s).firstLine);
    }
}

const IniDocument::Section* IniDocument::findSection(QStringView name) const
{
    for (const Section& section : m_sections) {
        if (SameKey(this->name(section), name))
            return &section;
    }
    return nullptr;
}

const IniDocument::Line* IniDocument::findEntry(const Section& section, QStringView key) const
{
    for (const Line* line = linesBegin(section); line != linesEnd(section); ++line) {
        if (line->nameLength == key.size() && SameKey(name(*line), key))
            return line;
    }
    return nullptr;
}

const IniDocument::Line* IniDocument::findEntry(QStringView section, QStringView key) const
{
    const Section* found = findSection(section);
    return found ? findEntry(*found, key) : nullptr;
}

bool IniDocument::hasKey(QStringView section, QStringView key) const
{
    return findEntry(section, key) != nullptr;
}

QString IniDocument::readString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const Line* line = findEntry(section, key);
    return line ? value(*line).toString() : defaultValue;
}

int IniDocument::readInteger(QStringView section, QStringView key, int defaultValue) const
{
    const Line* line = findEntry(section, key);
    int value = 0;
    return line && ParseIniInteger(this->value(*line), value) ? value : defaultValue;
}
