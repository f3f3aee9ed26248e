#pragma once

#include "gcode/CycleMove.h"

// A lathe's single cycles (G code system A), each block one pass from the tool's place A and back to it, X as a
// radius:
//   G90 turning:   in along X to the cut's start (X + R), along to the end (X, Z), out along X, back along Z;
//   G92 threading: the same, the cut in step with the spindle at the lead;
//   G94 facing:    in along Z to the cut's start (Z + R), across to the end (X, Z), out along Z, back along X.
// R is the taper: how far the cut's start lies from the end's X (G90, G92) or Z (G94).
class SingleCycles
{
public:
    enum class Kind { Turning, Threading, Facing };

    static void pass(Kind kind, double startX, double startZ, double endX, double endZ, double taper,
                     CycleMoves& moves);
};
