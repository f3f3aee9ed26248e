#pragma once

#include "gcode/CycleMove.h"

#include <QStringView>

// The blocks a lathe's profile cycles (G70-G73) name by P and Q: the finished shape, from block N p to block N q.
// Read from the text as a control reads them, in the modes in force at the cycle, without running them.
struct Profile {
    // Each block's move, the first one from the tool's place at the cycle; a feed written in the blocks goes with
    // every move after it.
    CycleMoves moves;
    // What the first block names: X alone makes a type I roughing cycle, X and Z type II.
    bool firstNamesX = false;
    bool firstNamesZ = false;
    bool compensation = false; // G41 or G42 among the blocks
    quint32 lastLine = 0;      // the line of block N q
};

// Where and how the profile is read: the tool's place and the modes at the cycle.
struct ProfileFrame {
    double x = 0; // radius, mm
    double z = 0;
    double shiftX = 0; // from the program's zero to the drawing's, mm
    double shiftZ = 0;
    double scale = 1; // mm per program unit
    bool diameter = true;
    bool incremental = false;
    int motion = 1; // G0-G3 in force, or another value for none of them
};

class CycleProfile
{
public:
    enum class Outcome { Read, NotFound, NotFollowed };

    // Finds block N p in the text, first from the character from on (its line is linesBefore + 1), then from the
    // start; gives where its line starts and the lines before it. Every character looked through is taken from the
    // budget, so that a program of many cycles cannot make the reading slow; an empty budget finds nothing.
    static bool locate(QStringView text, qsizetype from, quint32 linesBefore, int p, qint64& budget, qsizetype& found,
                       quint32& foundLinesBefore);
    // Reads the blocks from the line starting at from (block N p) to block N q. NotFound when block N q does not
    // come; NotFollowed when a block between does what the reader does not follow in a profile (a macro, a call,
    // a code other than G0-G3, G40-G42, G96-G99, an arc off its circle).
    static Outcome read(QStringView text, qsizetype from, quint32 linesBefore, int q, const ProfileFrame& frame,
                        qint64& budget, Profile& profile);
};
