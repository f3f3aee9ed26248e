#pragma once

#include "gcode/Block.h"
#include "gcode/CycleMove.h"
#include "gcode/CycleProfile.h"
#include "gcode/MachineEvidence.h"
#include "gcode/MacroBlocks.h"
#include "gcode/ToolpathBuilder.h"

#include <QStringView>

// Follows a program block by block as a control would, with its modal state (motion, plane, units, distance and
// feed modes, spindle, drilling cycle, coordinate shifts), and tells the builder what the tool does. A block it
// cannot follow is skipped whole: none of its words takes effect.
class BlockRunner
{
public:
    // A lathe reads G90, G92, G94 with axis words and G70-G76 as its own cycles, G98/G99 as feed modes, X as a
    // diameter. Undecided leaves the choice to the first block whose meaning depends on it.
    enum class Mode { Undecided, Mill, Lathe };

    // An end at line endAt (M2, M30 or M99) ends the program even inside a macro block; 0 for none.
    BlockRunner(ToolpathBuilder& builder, QStringView text, Mode mode, quint32 endAt = 0);

    // Follows one line; false once the program has ended (M2, M30, M99 or a closing "%"), after which nothing
    // more is followed. An end inside a macro block, which may not run, does not end the program.
    bool run(const Block& block);
    bool hasEnded() const { return m_ended; }
    // The first end inside a macro block of which no closing statement has come yet, 0 when there is none. At the
    // end of the text such a block was never one: the end in it is the program's.
    quint32 unclosedEnd() const { return m_unclosedEnd; }
    Mode mode() const { return m_mode; }
    // What everything read says of the machine.
    const MachineEvidence& evidence() const { return m_evidence; }

private:
    // The modes a block's G codes set, apart from the rest of the state so that a block is read into a copy of
    // them cheaply and they take effect only when the block can be followed.
    struct Modes {
        int motion = 0; // G0-G3, a lathe's single cycle (90, 92, 94), or kUnknownMotion
        int cycle = 0;  // the drilling cycle in force, 0 for none
        ArcPlane plane = ArcPlane::XY;
        double scale = 1; // mm per program unit
        bool incremental = false;
        bool centreAbsolute = false;
        bool perRevolution = false;
        bool constantSurface = false;
        bool diameter = true;
        bool returnToInitial = true;
    };
    // What the first blocks of a lathe's cycles set (a control keeps them as parameters), and the words a single
    // cycle keeps while it is in force.
    struct LatheSettings {
        double roughDepth = 0; // G71 U, G72 W
        double roughRetract = 0;
        double reliefX = 0; // G73 U W R
        double reliefZ = 0;
        int divisions = 0;
        double peckRetract = 0;  // G74, G75 R
        int finishingPasses = 0; // G76 P, Q, R
        int chamfer = 0;         // tenths of the lead
        int angle = 0;
        double minimumDepth = 0;
        double allowance = 0;
        double singleX = 0; // G90, G92, G94: the end and the taper
        double singleZ = 0;
        double singleTaper = 0;
        bool rough = false;
        bool pattern = false;
        bool thread = false;
    };
    struct State {
        Modes modes;
        LatheSettings lathe;
        double position[3] = {0, 0, 0};
        double shift[3] = {0, 0, 0};      // G92, or G50 with axes on a lathe
        double localShift[3] = {0, 0, 0}; // G52
        double feed = 0;                  // mm/min, or mm/rev
        double spindle = 0;               // rpm
        double surfaceSpeed = 0;          // m/min, under G96
        double speedClamp = 0;            // rpm, from G50 S on a lathe
        double initialLevel = 0;
        double cycleR = 0;
        double cycleBottom = 0;
        double peck = 0;
        double cycleDwell = 0;
        bool cycleHasR = false;
        bool cycleHasBottom = false;
        // The last T word, as a mill's next tool and as a lathe's turret tool (T0101 is tool 1).
        int selectedTool = 0;
        int turretTool = 0;
        bool toolNamed = false;
    };
    // What a block's G codes ask for beyond its modal changes.
    struct Actions {
        bool dwell = false;
        bool dataSetting = false;
        bool shift = false;
        bool cancelShift = false;
        bool localShift = false;
        bool speedClamp = false;
        bool reference = false;
        bool fromReference = false;
        bool machineCoordinates = false;
        bool compensation = false;
        bool workOffset = false;
        int latheCycle = 0; // G70-G76 on a lathe
    };
    // A block's end point, and the value each axis it names for the first time is taken to start at.
    struct Target {
        double end[3];
        double start[3];
        bool written[3] = {false, false, false};
    };

    // A motion mode the reader does not follow (splines, threading, probing): the axis
    // words of the lines after it cannot be drawn until a motion code it follows comes.
    static constexpr int kUnknownMotion = -1;

    bool isLathe() const { return m_mode == Mode::Lathe; }
    void decide(Mode mode);
    bool setsUnknownMotion(const Block& block) const;
    // Whether the dwell can be followed with whatever else the block asks for.
    bool dwellFits(const Block& block, const Modes& modes, bool otherAction) const;
    bool applyCodes(const Block& block, Modes& modes, Actions& actions, SkippedLine::Reason& reason) const;
    void applyWords(const Block& block, const Actions& actions, State& next) const;
    // A lathe's turret turns to the tool at its T word; a mill takes the tool named last at M6.
    void takeTool(const Block& block, State& next);
    // The end point of the block's axis words; machine coordinates are absolute and unshifted.
    void target(const Block& block, const State& state, bool machine, Target& target) const;
    void targetAxis(const Block& block, const State& state, bool machine, int axis, Target& target) const;
    double axisWord(const Block& block, int axis, const State& state, bool& written, bool& incremental) const;
    // Names the axes the target writes and moves the state's position onto their starts.
    void nameAxes(const Target& target, State& state);
    // G28 and G30 along axes still unknown by incremental words: those axes stay unknown.
    void passOverUnknownAxes(const Block& block, const State& state, Target& target) const;

    // Follows a block that is only a straight move in the modes in force, the most common by far; false for any
    // other, which run() then follows in full.
    bool runPlainMove(const Block& block);
    bool runMotion(const Block& block, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runArc(const Block& block, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runCycle(const Block& block, State& next, bool entering, quint8 flags, SkippedLine::Reason& reason);
    void line(SegmentKind kind, const double end[3], quint32 line, quint8 flags, State& state);
    // A lathe's cycles (BlockRunnerLathe.cpp).
    bool runLatheCycle(const Block& block, int cycle, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runProfileCycle(const Block& block, int cycle, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runPeckCycle(const Block& block, int cycle, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runThreadingCycle(const Block& block, State& next, quint8 flags, SkippedLine::Reason& reason);
    bool runSingleCycle(const Block& block, State& next, bool entering, quint8 flags, SkippedLine::Reason& reason);
    // Finds and reads the profile blocks P to Q that the cycle names.
    CycleProfile::Outcome profileOf(const Block& block, const State& state, Profile& profile);
    struct KnownProfile;
    const KnownProfile* locateProfile(const Block& block, int p);
    // The control goes on after block Q once a roughing cycle is done: the lines up to it are passed over.
    void passOverProfile(const Block& block);
    void runCycleMoves(const CycleMoves& moves, quint32 line, quint8 flags, State& next);
    double feedSeconds(const State& state, double length, double radius, quint32 line);
    static double dwellSeconds(const Block& block, char letter);
    void skip(const Block& block, SkippedLine::Reason reason);

    ToolpathBuilder& m_builder;
    QStringView m_text;
    Mode m_mode;
    State m_state;
    State m_before; // the state before a block that may yet be skipped
    bool m_planeWritten = false;
    bool m_started = false;
    bool m_ended = false;
    // Holes beyond the first of each block that repeats may still add, so that a few short lines asking for
    // thousands of repeats each cannot fill the memory.
    qint64 m_repeatBudget = 100000;
    MachineEvidence m_evidence;
    MacroBlocks m_macroBlocks;
    // Lathe cycles: where profiles were found, so that G70 finds its roughing cycle's at once; the characters left
    // to look through for profiles and the moves left to draw for cycles, so that a program of many cycles cannot
    // make the reading slow or the path huge; the last line of a profile the control passes over after its cycle.
    struct KnownProfile {
        int p = -1;
        qsizetype begin = 0;
        quint32 linesBefore = 0;
    };
    static constexpr int kKnownProfiles = 8;
    KnownProfile m_profiles[kKnownProfiles];
    int m_nextProfile = 0;
    qint64 m_searchBudget;
    size_t m_cycleMoveBudget = 400000;
    quint32 m_skipThrough = 0;
    quint32 m_endAt = 0;
    quint32 m_unclosedEnd = 0;
    qsizetype m_unclosedDepth = 0; // the blocks around it
};
