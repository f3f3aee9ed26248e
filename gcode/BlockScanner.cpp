#include "gcode/BlockScanner.h"

#include <algorithm>

namespace {

constexpr int kMaxIntegerDigits = 9; // beyond any length, feed or code a control takes
constexpr int kMaxSignificantDigits = 19;
// The least whole part with more than kMaxIntegerDigits digits.
constexpr quint64 kIntegerLimit = 1000000000;

// Blanks are spaces, tabs and the other control characters that punched tape and old transfers leave in a program:
// a bit for each of them up to the space, all but NUL, LF and CR.
constexpr quint64 kBlankBits = 0x1FFFFDBFEull;

constexpr bool IsBlankOrSpace(char16_t c)
{
    return c <= 0x20 && ((kBlankBits >> c) & 1) != 0;
}

// The letter's index 0-25 for A-Z and a-z, or a value above 25.
constexpr unsigned LetterIndex(char16_t c)
{
    return unsigned(c | 0x20) - unsigned(u'a');
}

constexpr bool IsAddressLetter(char16_t c)
{
    return c < 0x80 && LetterIndex(c) < 26;
}

// What a character starts in a line, for one jump per character: ASCII only, everything above is Other.
enum class ScanClass : quint8 { Other, Letter, Blank, LineEnd, Comment, Remark, BlockDelete, TapeMark, Macro };

struct ScanClasses {
    ScanClass of[0x80] = {};

    constexpr ScanClasses()
    {
        for (int c = 0; c < 0x80; ++c) {
            if (IsAddressLetter(char16_t(c)))
                of[c] = ScanClass::Letter;
            else if (IsBlankOrSpace(char16_t(c)))
                of[c] = ScanClass::Blank;
        }
        of[0] = of[int(u'\n')] = of[int(u'\r')] = ScanClass::LineEnd;
        of[int(u'(')] = ScanClass::Comment;
        of[int(u';')] = ScanClass::Remark;
        of[int(u'/')] = ScanClass::BlockDelete;
        of[int(u'%')] = ScanClass::TapeMark;
        of[int(u'#')] = of[int(u'[')] = of[int(u']')] = of[int(u'=')] = ScanClass::Macro;
    }
};

constexpr ScanClasses kScanClasses;

ScanClass ClassOf(char16_t c)
{
    return c < 0x80 ? kScanClasses.of[c] : ScanClass::Other;
}

// Block numbers, program numbers and codes: the letters whose words are not kept as values.
constexpr quint32 kNotValueLetters =
    (1u << ('N' - 'A')) | (1u << ('O' - 'A')) | (1u << ('G' - 'A')) | (1u << ('M' - 'A'));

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

Q_ALWAYS_INLINE bool BlockScanner::readNumber(const char16_t*& at, Number& number)
{
    // The common shape first, "-12.345" with no blank inside and at most as many digits as the mantissa holds
    // exactly, in two plain digit loops; anything else goes to the careful readings, which give the same for it.
    const char16_t* p = at;
    const char16_t* const end = m_end;
    const bool negative = p < end && *p == u'-';
    if (p < end && (*p == u'-' || *p == u'+'))
        ++p;
    const char16_t* const digits = p;
    quint64 mantissa = 0;
    unsigned digit = 0;
    while (p < end && (digit = unsigned(*p) - unsigned(u'0')) < 10) {
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    const quint64 integer = mantissa;
    const int integerDigitsWritten = int(p - digits);
    int fractionDigits = 0;
    bool decimalPoint = false;
    if (p < end && *p == u'.') {
        decimalPoint = true;
        const char16_t* const fraction = ++p;
        while (p < end && (digit = unsigned(*p) - unsigned(u'0')) < 10) {
            mantissa = mantissa * 10 + digit;
            ++p;
        }
        fractionDigits = int(p - fraction);
    }
    // Blanks may go on inside the number ("X 1 0 ."): the careful reading takes those. Blanks before the next
    // word are passed over here, once.
    const char16_t* const last = p;
    while (p < end && IsBlankOrSpace(*p))
        ++p;
    const bool blanksInside = p != last && p < end && (unsigned(*p) - unsigned(u'0') < 10 || *p == u'.');
    if (blanksInside || integerDigitsWritten + fractionDigits > kMaxSignificantDigits) {
        m_at = at;
        const bool read = readLongNumber(number);
        at = m_at;
        return read;
    }
    at = p;
    number.mantissa = mantissa;
    number.fractionDigits = fractionDigits;
    number.integerDigitsWritten = integerDigitsWritten;
    number.negative = negative;
    number.decimalPoint = decimalPoint;
    // Leading zeros left out, the whole part has at most kMaxIntegerDigits digits when it is below the power of ten.
    return integerDigitsWritten + fractionDigits > 0 && integer < kIntegerLimit;
}

bool BlockScanner::readLongNumber(Number& number)
{
    // Digits past what the mantissa holds are dropped, and blanks inside a number send it to the reading below.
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
    m_at = lineEnd(m_at);
}

const char16_t* BlockScanner::lineEnd(const char16_t* p) const
{
    while (p < m_end && *p != u'\n' && *p != u'\r' && *p != 0)
        ++p;
    return p;
}

bool BlockScanner::next(Block& block)
{
    // The scan goes on in a local pointer, kept in a register, and is stored back once at the line's end.
    const char16_t* p = m_at;
    if (p < m_end && *p == 0)
        m_end = p;
    const char16_t* const end = m_end;
    if (p >= end)
        return false;
    block.line = ++m_line;
    block.begin = qsizetype(p - m_begin);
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
    auto fail = [this, &block, &p](SkippedLine::Reason reason) {
        block.unreadable = true;
        block.reason = reason;
        p = lineEnd(p);
    };
    bool lineEnded = false;
    while (!lineEnded && p < end) {
        const char16_t c = *p;
        switch (ClassOf(c)) {
        case ScanClass::Letter: {
            const unsigned index = LetterIndex(c);
            ++p;
            while (p < end && IsBlankOrSpace(*p))
                ++p;
            const char16_t* const word = p;
            Number number;
            if (!readNumber(p, number)) {
                // A letter after a letter (IF, GOTO) or a variable after it (X#1, X[#1+2]) is a macro statement.
                const bool macro = word < end && (IsAddressLetter(*word) || *word == u'#' || *word == u'[');
                fail(macro ? SkippedLine::Reason::Macro : SkippedLine::Reason::Unreadable);
                break;
            }
            const char letter = char('A' + index);
            const quint32 bit = 1u << index;
            // One test tells the letters of values, nearly every word, from the four that are not.
            if ((bit & kNotValueLetters) != 0) {
                if (letter == 'N') {
                    // Five digits at most, as a control numbers its blocks.
                    block.sequence =
                        number.decimalPoint || number.negative || number.mantissa > 99999 ? -1 : int(number.mantissa);
                    break;
                }
                if (letter == 'O')
                    break;
                words = true;
                int& count = letter == 'G' ? block.gCount : block.mCount;
                if (count == Block::kMaxCodes) {
                    fail(SkippedLine::Reason::Unreadable);
                    break;
                }
                (letter == 'G' ? block.gCodes : block.mCodes)[count++] =
                    letter == 'G' ? number.codeTimesTen() : number.wholeCode();
                break;
            }
            words = true;
            if (block.letters & bit) {
                fail(SkippedLine::Reason::Unreadable); // the same word twice: which one the control takes varies
                break;
            }
            block.letters |= bit;
            if (number.decimalPoint)
                block.decimals |= bit;
            block.values[index] = number.value();
            if (letter == 'T')
                block.toolDigits = number.integerDigitsWritten;
            break;
        }
        case ScanClass::Blank:
            ++p;
            break;
        case ScanClass::LineEnd:
            lineEnded = true;
            break;
        case ScanClass::Comment:
            while (p < end && *p != u')' && *p != u'\n' && *p != u'\r' && *p != 0)
                ++p;
            if (p < end && *p == u')')
                ++p;
            break;
        case ScanClass::Remark:
            p = lineEnd(p);
            break;
        case ScanClass::BlockDelete:
            if (words || block.blockDelete) {
                fail(SkippedLine::Reason::Unreadable);
            } else {
                block.blockDelete = true;
                ++p;
            }
            break;
        case ScanClass::TapeMark:
            if (words) {
                fail(SkippedLine::Reason::Unreadable);
            } else {
                block.tapeMark = true;
                p = lineEnd(p);
            }
            break;
        case ScanClass::Macro:
            fail(SkippedLine::Reason::Macro);
            break;
        case ScanClass::Other:
            fail(SkippedLine::Reason::Unreadable);
            break;
        }
    }
    block.end = qsizetype(p - m_begin);
    if (p < end) {
        if (*p == 0) {
            m_end = p;
        } else {
            if (*p == u'\r' && p + 1 < end && p[1] == u'\n')
                ++p;
            ++p;
        }
    }
    m_at = p;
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
