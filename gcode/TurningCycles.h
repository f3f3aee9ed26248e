#pragma once

#include "gcode/CycleProfile.h"

// The moves of a lathe's cycles along a profile, as a Fanuc-style control (G code system A) makes them: G71 and G72
// stock removal, G73 pattern repeating and G70 finishing. Each starts from the tool's place at the cycle (A) and
// ends back there.
class TurningCycles
{
public:
    enum class Outcome { Made, NotMonotonic, TooManyPasses };

    struct Roughing {
        double startX = 0; // A, radius and Z
        double startZ = 0;
        double depth = 0;      // of each cut, from the first block
        double retract = 0;    // after each cut, at 45 degrees
        double allowanceX = 0; // the finishing allowance, radius
        double allowanceZ = 0;
        bool facing = false;  // G72: cuts along X, stepping in Z
        bool pockets = false; // type II: the profile may go in and out along the stepping axis
    };
    // G71 (G72): cuts along Z (X) at each depth from A towards the profile moved by the allowance, each followed by
    // the retract and a rapid back, then one pass along the moved profile. Type I takes a profile that only ever
    // comes out along the stepping axis; type II cuts each pocket at each depth, crossing between them at the
    // retract above the profile. Both take a profile that goes one way along the cutting axis.
    static Outcome roughing(const Profile& profile, const Roughing& cut, size_t maxMoves, CycleMoves& moves);
    // G73: passes along the profile, the first moved by the relief and the allowance, the last by the allowance.
    static Outcome pattern(const Profile& profile, double startX, double startZ, double reliefX, double reliefZ,
                           int passes, double allowanceX, double allowanceZ, size_t maxMoves, CycleMoves& moves);
    // G70: the profile itself, with its own feeds.
    static void finishing(const Profile& profile, double startX, double startZ, CycleMoves& moves);
};
