#include "gcode/BlockScanner.h"

#include <cmath>

namespace {

constexpr int kMaxIntegerDigits = 9; // beyond any length, feed or code a control takes
constexpr int kMaxSignificantDigits = 19;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                                   1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
                                   1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30};
constexpr int kMaxFractionDigits = int(sizeof(kPowersOfTen) / sizeof(kPowersOfTen[0])) - 1;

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

bool IsLetter(char16_t c)
{
    return c < 0x80 && LetterIndex(c) < 26;
}

// No G or M code a control knows goes this high; beyond it a code is just unknown.
constexpr double kLargestCode = 10000;

// The code times ten when it has at most one decimal, else -1.
int CodeTimesTen(double value)
{
    const double tenfold = value * 10;
    const double rounded = std::round(tenfold);
    return value >= 0 && value < kLargestCode && std::fabs(tenfold - rounded) < 1e-6 ? int(rounded) : -1;
}

int WholeCode(double value)
{
    const double rounded = std::round(value);
    return value >= 0 && value < kLargestCode && std::fabs(value - rounded) < 1e-9 ? int(rounded) : -1;
}

} // namespace

BlockScanner::BlockScanner(QStringView text)
    : m_begin(reinterpret_cast<const char16_t*>(text.utf16())), m_at(m_begin), m_end(m_begin + text.size())
{
}

bool BlockScanner::readNumber(double& value, bool& decimalPoint)
{
    const char16_t* p = m_at;
    bool negative = false;
    if (p < m_end && (*p == u'-' || *p == u'+')) {
        negative = *p == u'-';
        ++p;
    }
    quint64 mantissa = 0;
    int significant = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    decimalPoint = false;
    for (; p < m_end; ++p) {
        const char16_t c = *p;
        const unsigned digit = unsigned(c) - unsigned(u'0');
        if (digit < 10) {
            anyDigit = true;
            if (!decimalPoint && (mantissa != 0 || digit != 0))
                ++integerDigits;
            if (significant < kMaxSignificantDigits) {
                mantissa = mantissa * 10 + digit;
                if (mantissa != 0)
                    ++significant;
                if (decimalPoint)
                    ++fractionDigits;
            }
        } else if (c == u'.' && !decimalPoint) {
            decimalPoint = true;
        } else if (!IsBlankOrSpace(c)) {
            break;
        }
    }
    m_at = p;
    if (!anyDigit || integerDigits > kMaxIntegerDigits)
        return false;
    const double magnitude =
        fractionDigits > kMaxFractionDigits ? 0.0 : double(mantissa) / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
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
        if (IsLetter(c)) {
            const unsigned index = LetterIndex(c);
            ++m_at;
            while (m_at < m_end && IsBlankOrSpace(*m_at))
                ++m_at;
            if (m_at < m_end && (IsLetter(*m_at) || *m_at == u'#' || *m_at == u'[')) {
                fail(SkippedLine::Reason::Macro);
                continue;
            }
            double value = 0;
            bool decimalPoint = false;
            if (!readNumber(value, decimalPoint)) {
                fail(SkippedLine::Reason::Unreadable);
                continue;
            }
            const char letter = char('A' + index);
            if (letter == 'N' || letter == 'O')
                continue;
            words = true;
            if (letter == 'G' || letter == 'M') {
                int& count = letter == 'G' ? block.gCount : block.mCount;
                if (count == Block::kMaxCodes) {
                    fail(SkippedLine::Reason::Unreadable);
                    continue;
                }
                (letter == 'G' ? block.gCodes : block.mCodes)[count++] =
                    letter == 'G' ? CodeTimesTen(value) : WholeCode(value);
                continue;
            }
            const quint32 bit = 1u << index;
            if (block.letters & bit) {
                fail(SkippedLine::Reason::Unreadable); // the same word twice: which one the control takes varies
                continue;
            }
            block.letters |= bit;
            if (decimalPoint)
                block.decimals |= bit;
            block.values[index] = value;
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
