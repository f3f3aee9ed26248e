#pragma once

#include "gcode/SkippedLine.h"

#include <QtGlobal>

// One line of a program as words: the letters written with their values, the G and M codes in the order written,
// and what made the line unreadable, if anything. Kept in one place and refilled line by line, so that reading a
// program allocates nothing per line.
struct Block {
    static constexpr int kMaxCodes = 12;

    quint32 line = 0;    // 1-based
    qsizetype begin = 0; // the line's characters in the text, for listing it when skipped
    qsizetype end = 0;
    quint32 letters = 0;  // bit (letter - 'A') for every letter written, G and M excepted
    quint32 decimals = 0; // the same bits, for the values written with a decimal point
    double values[26] = {};
    // G codes times ten ("G54.1" is 541); -1 for one with more than one decimal.
    int gCodes[kMaxCodes] = {};
    int gCount = 0;
    int mCodes[kMaxCodes] = {}; // -1 for one with decimals
    int mCount = 0;
    int toolDigits = 0; // of a T word, the digits before its point, leading zeros counted ("T0101" has 4)
    int sequence = -1;  // the N number, -1 for none or one that is not a whole number a control takes
    bool blockDelete = false;
    bool tapeMark = false; // a "%" line
    bool unreadable = false;
    SkippedLine::Reason reason = SkippedLine::Reason::Unreadable;

    static constexpr quint32 bit(char letter) { return 1u << (letter - 'A'); }
    static constexpr quint32 bits(const char* letters)
    {
        quint32 all = 0;
        for (const char* letter = letters; *letter; ++letter)
            all |= bit(*letter);
        return all;
    }
    bool has(char letter) const { return (letters & bit(letter)) != 0; }
    bool hasAny(quint32 bits) const { return (letters & bits) != 0; }
    double value(char letter) const { return values[letter - 'A']; }
    bool hasDecimalPoint(char letter) const { return (decimals & bit(letter)) != 0; }
    bool hasG(int code) const;
    bool hasM(int code) const;
    // Nothing the reader acts on: no word, no code.
    bool isEmpty() const { return letters == 0 && gCount == 0 && mCount == 0; }
};

inline bool Block::hasG(int code) const
{
    for (int i = 0; i < gCount; ++i) {
        if (gCodes[i] == code)
            return true;
    }
    return false;
}

inline bool Block::hasM(int code) const
{
    for (int i = 0; i < mCount; ++i) {
        if (mCodes[i] == code)
            return true;
    }
    return false;
}
