#include "gcode/BlockScanner.h"

#include <algorithm>

namespace {

constexpr int kMaxIntegerDigits = 9; // beyond any length, feed or code a control takes
constexpr int kMaxSignificantDigits = 19;

// Blanks are spaces, tabs and the other control characters that punched tape and old transfers leave in a program.
bool IsBlank(char16_t c)
{
    return c < 0x20 && c != u'\n' && c != u'\r' && c != 0;
}

bool IsBlankOrSpace(char16_t c)
{
    return c == u' ' || IsBlank(c);
}

// The letter's index 0-25 for A-Z and a-z, or a value above 25.
unsigned LetterIndex(char16_t c)
{
    return unsigned(c | 0x20) - unsigned(u'a');
}

bool IsAddressLetter(char16_t c)
{
    return c < 0x80 && LetterIndex(c) < 26;
}

// No G or M code a control knows goes this high; beyond it a code is just unknown.
constexpr quint64 kLargestCode = 10000;

// The number's mantissa with trailing zeros after the point taken off, down to the given count of decimals.
quint64 Trimmed(quint64 mantissa, int& fractionDigits, int keep)
{
    while (fractionDigits > keep && mantissa % 10 == 0) {
        mantissa /= 10;
        --fractionDigits;
    }
    return mantissa;
}

} // namespace

BlockScanner::BlockScanner(QStringView text)
    : m_begin(reinterpret_cast<const char16_t*>(text.utf16())), m_at(m_begin), m_end(m_begin + text.size())
{
    // A byte-order mark is no part of the first line: decoded (U+FEFF), or a UTF-8 one taken byte by byte in the
    // server's code page, Windows-1252, as the view takes it. A mark with nothing after it stays a line of its own,
    // as ProgramText counts it.
    static constexpr char16_t kUtf8MarkAsAnsi[] = {0xEF, 0xBB, 0xBF};
    qsizetype mark = 0;
    if (m_at < m_end && *m_at == 0xFEFF)
        mark = 1;
    else if (m_end - m_at >= 3 && std::equal(m_at, m_at + 3, kUtf8MarkAsAnsi))
        mark = 3;
    if (mark > 0 && m_end - m_at > mark && m_at[mark] != 0)
        m_at += mark;
}

BlockScanner::BlockScanner(QStringView text, qsizetype from, quint32 linesBefore)
    : m_begin(reinterpret_cast<const char16_t*>(text.utf16())),
      m_at(m_begin + std::clamp<qsizetype>(from, 0, text.size())), m_end(m_begin + text.size()), m_line(linesBefore)
{
}

inline bool BlockScanner::readNumber(Number& number)
{
    // The common shape first, "-12.345" with no blank inside, in two plain digit loops.
    const char16_t* const start = m_at;
    const char16_t* p = start;
    const bool negative = p < m_end && *p == u'-';
    if (p < m_end && (*p == u'-' || *p == u'+'))
        ++p;
    const char16_t* const digits = p;
    while (p < m_end && *p == u'0')
        ++p;
    quint64 mantissa = 0;
    const char16_t* const integer = p;
    unsigned digit = 0;
    while (p < m_end && (digit = unsigned(*p) - unsigned(u'0')) < 10) {
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    const int integerDigits = int(p - integer);
    const int integerDigitsWritten = int(p - digits);
    int fractionDigits = 0;
    bool decimalPoint = false;
    if (p < m_end && *p == u'.') {
        decimalPoint = true;
        ++p;
        const char16_t* const fraction = p;
        const qsizetype room = std::max(0, kMaxSignificantDigits - integerDigits);
        while (p < m_end && (digit = unsigned(*p) - unsigned(u'0')) < 10) {
            if (p - fraction < room)
                mantissa = mantissa * 10 + digit;
            ++p;
        }
        fractionDigits = int(std::min<qsizetype>(p - fraction, room));
    }
    if (p < m_end && IsBlankOrSpace(*p)) {
        // Blanks may go on inside the number ("X 1 0 ."): the careful reading below takes those.
        const char16_t* after = p;
        while (after < m_end && IsBlankOrSpace(*after))
            ++after;
        if (after < m_end && (unsigned(*after) - unsigned(u'0') < 10 || *after == u'.')) {
            m_at = start;
            return readNumberWithBlanks(number);
        }
    }
    m_at = p;
    number.mantissa = mantissa;
    number.fractionDigits = fractionDigits;
    number.integerDigitsWritten = integerDigitsWritten;
    number.negative = negative;
    number.decimalPoint = decimalPoint;
    const bool anyDigit = p - digits > (decimalPoint ? 1 : 0);
    return anyDigit && integerDigits <= kMaxIntegerDigits;
}

bool BlockScanner::readNumberWithBlanks(Number& number)
{
    // Kept in locals, so that the digit loop runs in registers.
    const char16_t* p = m_at;
    bool negative = false;
    if (p < m_end && (*p == u'-' || *p == u'+')) {
        negative = *p == u'-';
        ++p;
    }
    quint64 mantissa = 0;
    int fractionDigits = 0;
    int kept = 0;          // digits in the mantissa, leading zeros left out
    int integerDigits = 0; // the same, before the point
    int integerDigitsWritten = 0;
    bool decimalPoint = false;
    bool anyDigit = false;
    for (;;) {
        unsigned digit = 0;
        while (p < m_end && (digit = unsigned(*p) - unsigned(u'0')) < 10) {
            ++p;
            anyDigit = true;
            integerDigitsWritten += !decimalPoint;
            if (mantissa == 0 && digit == 0) {
                fractionDigits += decimalPoint;
                continue;
            }
            if (kept < kMaxSignificantDigits) {
                mantissa = mantissa * 10 + digit;
                ++kept;
                fractionDigits += decimalPoint;
            }
            integerDigits += !decimalPoint;
        }
        if (p == m_end)
            break;
        if (*p == u'.' && !decimalPoint) {
            decimalPoint = true;
            ++p;
        } else if (IsBlankOrSpace(*p)) {
            ++p;
        } else {
            break;
        }
    }
    m_at = p;
    number.mantissa = mantissa;
    number.fractionDigits = fractionDigits;
    number.integerDigitsWritten = integerDigitsWritten;
    number.negative = negative;
    number.decimalPoint = decimalPoint;
    return anyDigit && integerDigits <= kMaxIntegerDigits;
}

int BlockScanner::Number::codeTimesTen() const
{
    int decimals = fractionDigits;
    const quint64 code = Trimmed(mantissa, decimals, 1);
    if ((negative && code != 0) || decimals > 1 || code >= kLargestCode * 10)
        return -1;
    return int(decimals == 0 ? code * 10 : code);
}

int BlockScanner::Number::wholeCode() const
{
    int decimals = fractionDigits;
    const quint64 code = Trimmed(mantissa, decimals, 0);
    return (negative && code != 0) || decimals > 0 || code >= kLargestCode ? -1 : int(code);
}

void BlockScanner::skipToLineEnd()
{
    while (m_at < m_end && *m_at != u'\n' && *m_at != u'\r' && *m_at != 0)
        ++m_at;
}

bool BlockScanner::next(Block& block)
{
    if (m_at < m_end && *m_at == 0)
        m_end = m_at;
    if (m_at >= m_end)
        return false;
    block.line = ++m_line;
    block.begin = position();
    block.letters = 0;
    block.decimals = 0;
    block.gCount = 0;
    block.mCount = 0;
    block.blockDelete = false;
    block.tapeMark = false;
    block.unreadable = false;
    block.sequence = -1;

    // Words other than N and O seen so far: a "/" or a "%" must come before them.
    bool words = false;
    auto fail = [this, &block](SkippedLine::Reason reason) {
        block.unreadable = true;
        block.reason = reason;
        skipToLineEnd();
    };
    bool lineEnded = false;
    while (!lineEnded && m_at < m_end) {
        const char16_t c = *m_at;
        if (IsAddressLetter(c)) {
            const unsigned index = LetterIndex(c);
            ++m_at;
            while (m_at < m_end && IsBlankOrSpace(*m_at))
                ++m_at;
            if (m_at < m_end && (IsAddressLetter(*m_at) || *m_at == u'#' || *m_at == u'[')) {
                fail(SkippedLine::Reason::Macro);
                continue;
            }
            Number number;
            if (!readNumber(number)) {
                fail(SkippedLine::Reason::Unreadable);
                continue;
            }
            const char letter = char('A' + index);
            if (letter == 'N') {
                // Five digits at most, as a control numbers its blocks.
                block.sequence =
                    number.decimalPoint || number.negative || number.mantissa > 99999 ? -1 : int(number.mantissa);
                continue;
            }
            if (letter == 'O')
                continue;
            words = true;
            if (letter == 'G' || letter == 'M') {
                int& count = letter == 'G' ? block.gCount : block.mCount;
                if (count == Block::kMaxCodes) {
                    fail(SkippedLine::Reason::Unreadable);
                    continue;
                }
                (letter == 'G' ? block.gCodes : block.mCodes)[count++] =
                    letter == 'G' ? number.codeTimesTen() : number.wholeCode();
                continue;
            }
            const quint32 bit = 1u << index;
            if (block.letters & bit) {
                fail(SkippedLine::Reason::Unreadable); // the same word twice: which one the control takes varies
                continue;
            }
            block.letters |= bit;
            if (number.decimalPoint)
                block.decimals |= bit;
            block.values[index] = number.value();
            if (letter == 'T')
                block.toolDigits = number.integerDigitsWritten;
            continue;
        }
        switch (c) {
        case u'\n':
        case u'\r':
        case 0:
            lineEnded = true;
            break;
        case u' ':
            ++m_at;
            break;
        case u'(':
            while (m_at < m_end && *m_at != u')' && *m_at != u'\n' && *m_at != u'\r' && *m_at != 0)
                ++m_at;
            if (m_at < m_end && *m_at == u')')
                ++m_at;
            break;
        case u';':
            skipToLineEnd();
            break;
        case u'/':
            if (words || block.blockDelete) {
                fail(SkippedLine::Reason::Unreadable);
            } else {
                block.blockDelete = true;
                ++m_at;
            }
            break;
        case u'%':
            if (words) {
                fail(SkippedLine::Reason::Unreadable);
            } else {
                block.tapeMark = true;
                skipToLineEnd();
            }
            break;
        case u'#':
        case u'[':
        case u']':
        case u'=':
            fail(SkippedLine::Reason::Macro);
            break;
        default:
            if (IsBlank(c))
                ++m_at;
            else
                fail(SkippedLine::Reason::Unreadable);
            break;
        }
    }
    block.end = position();
    if (m_at < m_end) {
        if (*m_at == 0) {
            m_end = m_at;
        } else {
            if (*m_at == u'\r' && m_at + 1 < m_end && m_at[1] == u'\n')
                ++m_at;
            ++m_at;
        }
    }
    return true;
}

quint32 BlockScanner::countRemainingLines()
{
    while (m_at < m_end) {
        if (*m_at == 0) {
            m_end = m_at;
            break;
        }
        ++m_line;
        skipToLineEnd();
        if (m_at < m_end && *m_at != 0) {
            if (*m_at == u'\r' && m_at + 1 < m_end && m_at[1] == u'\n')
                ++m_at;
            ++m_at;
        }
    }
    return m_line;
}
