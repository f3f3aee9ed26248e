#pragma once

#include "gcode/Block.h"

#include <QStringView>

// Walks a program's text line by line and splits each line into words. Lines break at CR LF, lone CR and lone LF,
// as ProgramText breaks them; the first NUL ends the text.
//
// A word is a letter and a number, with blanks allowed anywhere in between and inside the number ("X 1 0." is
// X10.). Comments in parentheses and after ";" are passed over, "/" before the first word marks a block delete, and
// a line holding only "%" is a tape mark. A line with "#", "[", "]", "=" or a run of letters (IF, GOTO, WHILE) is a
// macro statement; any other character or a letter without a number makes the line unreadable.
class BlockScanner
{
public:
    explicit BlockScanner(QStringView text);

    // Reads the next line into the block; false at the end of the text.
    bool next(Block& block);
    // How far the scan has come, in characters.
    qsizetype position() const { return qsizetype(m_at - m_begin); }
    qsizetype size() const { return qsizetype(m_end - m_begin); }
    // Passes over the rest of the text, counting its lines; gives the number of the last line.
    quint32 countRemainingLines();
    quint32 lastLine() const { return m_line; }

private:
    void skipToLineEnd();
    // Reads a number after a letter; false when there is none or it is too large to be a length or a code.
    bool readNumber(double& value, bool& decimalPoint);

    const char16_t* m_begin;
    const char16_t* m_at;
    const char16_t* m_end;
    quint32 m_line = 0;
};
