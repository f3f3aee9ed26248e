#pragma once

#include "gcode/Toolpath.h"

#include <QStringView>

#include <functional>

// Reads an ISO/Fanuc-style G-code program into a Toolpath, in one pass over the text with no allocation per line.
// Any text is read without crashing or hanging, with memory in proportion to the text; what the reader cannot follow
// is skipped and listed in Toolpath::skippedLines(), and the path goes on after it.
//
// Reads: words with or without blanks (also inside a word: "X 10."), numbers with or without a decimal point ("X10"
// is 10 mm, "X10.", "X.5", "X-.5"), lower case, comments in parentheses and after ";", block delete "/", N and O
// numbers, "%" tape marks.
// Follows: G0-G3 (arcs by I/J/K or R, negative R beyond 180 degrees, full circles, helices, P turns), G4 dwell (X or
// U in seconds; P in seconds with a decimal point, in milliseconds without; by P also before a straight move in the
// same block), G17-G19, G20/G21, G28/G30 (to the intermediate point; an incremental word along an axis not yet known
// leaves it unknown), G29, G40-G42, G52, G53, G54-G59, G80, G90/G91, G90.1/G91.1, G92/G92.1, G94/G95, drilling cycles
// G73, G74, G76 and G81-G89 with G98/G99 and K or L repeats, F, S, T, M2/M30/M99; on a lathe G7/G8 diameter and
// radius modes, U and W incremental words, G50 (speed clamp or coordinate shift), G96/G97 and G98/G99 as feed per
// minute and per revolution, and a lathe's cycles as a Fanuc-style control runs them in G code system A: G90, G92
// and G94 single cycles (their words kept for the lines after), the two-block G71/G72 (types I and II), G73, G74,
// G75 and G76, and G70 (see TurningCycles, PeckCycles, ThreadingCycle, SingleCycles). The profile blocks P to Q are
// drawn only as the cycles cut them: after G71-G73 the reading goes on past block Q. Codes that change nothing drawn
// (G9, G10, G15, G43/G44/G49, G61-G64, G67, G69) are passed over.
// Skips: macro expressions, M98/G65/G66 calls, one-block lathe cycles and other dialects' (and a cycle whose profile
// is missing or holds what a profile cannot), corner rounding on straight moves, unknown G codes such as G16, G51 or
// G68 (see SkippedLine::Reason); after a motion mode it does not follow (splines, threading, probing), the lines with
// axis words until G0-G3 or a drilling cycle comes.
// Stops at the program end: lines after M2, M30, M99 or a closing "%" are counted but not followed. An M2, M30 or M99
// inside a macro block (o-word if, while, do, repeat or sub; WHILE ... DOn) may not run: it is skipped and the
// reading goes on, unless the text never closes that block.
//
// Lines are counted as ProgramText counts them (breaks at CR LF, lone CR and lone LF), so a segment's line is the
// view's line; the first NUL ends the text, and a byte-order mark before the first line is passed over.
class GCodeReader
{
public:
    enum class Machine { Auto, Mill, Lathe };
    static constexpr double kDefaultRapidRate = 10000; // mm/min

    struct Options {
        // Auto guesses from the signs of each machine in the program (see MachineEvidence): as many of a lathe
        // as of a mill leave it a mill program, with a note that says so. The operator's choice overrides the
        // guess.
        Machine machine = Machine::Auto;
        // For the time estimate, mm/min.
        double rapidRate = kDefaultRapidRate;
        // The program's length as the server sent it, when the text given to read() was changed since (ProgramText
        // joins CR LF into one character; see its sourceLength()); -1 when it is the text's own length. Used to tell
        // the view's cut.
        qsizetype receivedLength = -1;
        // Called now and then with the characters read so far and the text's length, on the reading thread; return
        // false to stop reading (Toolpath::wasStopped()). A program whose first moves looked like the other kind of
        // machine, or that ends inside a macro block it never closes, is read a second time, and the count starts
        // again from 0.
        std::function<bool(qsizetype done, qsizetype total)> progress;
    };

    GCodeReader() = default;
    explicit GCodeReader(Options options) : m_options(std::move(options)) {}

    Toolpath read(QStringView text) const;

private:
    Options m_options;
};
