#pragma once

#include "gcode/Block.h"

#include <QStringView>

// Walks a program's text line by line and splits each line into words. Lines break at CR LF, lone CR and lone LF,
// as ProgramText breaks them; the first NUL ends the text, and a byte-order mark before the first line is passed over.
//
// A word is a letter and a number, with blanks allowed anywhere in between and inside the number ("X 1 0." is
// X10.). Comments in parentheses and after ";" are passed over, "/" before the first word marks a block delete, and
// a line holding only "%" is a tape mark. A line with "#", "[", "]", "=" or a run of letters (IF, GOTO, WHILE) is a
// macro statement; any other character or a letter without a number makes the line unreadable.
class BlockScanner
{
public:
    explicit BlockScanner(QStringView text);
    // Starts at the character from, the first of a line, with linesBefore lines before it: a lathe cycle reads its
    // profile blocks with this.
    BlockScanner(QStringView text, qsizetype from, quint32 linesBefore);

    // Reads the next line into the block; false at the end of the text.
    bool next(Block& block);
    // How far the scan has come, in characters.
    qsizetype position() const { return qsizetype(m_at - m_begin); }
    qsizetype size() const { return qsizetype(m_end - m_begin); }
    // Passes over the rest of the text, counting its lines; gives the number of the last line.
    quint32 countRemainingLines();
    quint32 lastLine() const { return m_line; }

private:
    // A number as written: its digits as an integer and where the point goes, so that a code is read exactly.
    struct Number {
        quint64 mantissa = 0;
        int fractionDigits = 0;
        int integerDigitsWritten = 0; // before the point, leading zeros counted
        bool negative = false;
        bool decimalPoint = false;

        double value() const
        {
            // A multiplication where a division would cost several times more; the last bit of a double is far
            // below anything a program means.
            static constexpr double kTenths[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                                 1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                                 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22, 1e-23};
            constexpr int kMost = int(sizeof(kTenths) / sizeof(kTenths[0])) - 1;
            const double magnitude = fractionDigits > kMost ? 0.0 : double(mantissa) * kTenths[fractionDigits];
            return negative ? -magnitude : magnitude;
        }
        // A G code times ten ("54.1" is 541), or -1 for one with more than one decimal.
        int codeTimesTen() const;
        // An M code, or -1 for one with decimals.
        int wholeCode() const;
    };

    // Where the line from p ends: at its break, the first NUL or the text's end.
    const char16_t* lineEnd(const char16_t* p) const;
    void skipToLineEnd();
    // Reads a number after a letter, from at on, and moves at past it; false when there is none or it is too large
    // to be a length or a code.
    bool readNumber(const char16_t*& at, Number& number);
    // The same from m_at, for a number with more digits than a mantissa holds or with blanks inside.
    bool readLongNumber(Number& number);
    bool readNumberWithBlanks(Number& number);

    const char16_t* m_begin;
    const char16_t* m_at;
    const char16_t* m_end;
    quint32 m_line = 0;
};
