#pragma once

#include "gcode/CycleMove.h"

// G76, a lathe's multiple threading cycle (G code system A, two-block form). Each pass goes in along X, cuts in step
// with the spindle to the end (with the pull-out chamfer), leaves along X and goes back along Z at rapid. The n-th
// pass cuts to depth firstDepth * sqrt(n), at least minimumDepth deeper than the pass before, down to the height less
// the finishing allowance; then the finishing passes cut to the whole height. Each pass starts along the thread's
// flank, so the tool cuts on one edge: shallower passes lie back along Z, towards the start, by their distance from
// the root times tan(angle / 2).
class ThreadingCycle
{
public:
    struct Thread {
        double startX = 0; // A, radius and Z
        double startZ = 0;
        double rootX = 0; // at the end of the thread, radius
        double endZ = 0;
        double taper = 0; // radius at the start less the radius at the end
        double height = 0;
        double firstDepth = 0;
        double minimumDepth = 0;
        double allowance = 0;
        double lead = 0;
        int finishingPasses = 1;
        double chamfer = 0; // the length of the pull-out at 45 degrees, mm
        double angle = 0;   // the tool's, degrees
    };
    // False when the passes would be more than maxMoves moves.
    static bool make(const Thread& thread, size_t maxMoves, CycleMoves& moves);
};
