#pragma once

#include "gcode/CycleMove.h"

// A lathe's peck cycles (G code system A): G74 pecks along Z (face grooving, or drilling when X stays), stepping
// along X; G75 pecks along X (grooving), stepping along Z. At each place the tool feeds in by the peck, backs off by
// the retract and feeds on, down to the end; at the bottom it moves clear by the relief (from the second place on,
// into what is already cut), comes back out at rapid and steps on. At the end it goes back to the start, A.
class PeckCycles
{
public:
    struct Pecking {
        double startX = 0; // A, radius and Z
        double startZ = 0;
        double endX = 0; // the far corner
        double endZ = 0;
        double peck = 0;       // along the pecking axis; 0 for one cut to the bottom
        double step = 0;       // along the stepping axis between places
        double retract = 0;    // after each peck
        double relief = 0;     // at the bottom
        bool grooving = false; // G75: pecks along X
    };
    // False when the places or the pecks would be more than maxMoves moves.
    static bool make(const Pecking& pecking, size_t maxMoves, CycleMoves& moves);
};
