#pragma once

#include "gcode/PathSegment.h"

// A hole a drilling cycle made: from its top (the R level) down to its bottom (the cycle's Z), along the axis the
// cycle drills (Z in G17, Y in G18, X in G19, and Z on a lathe).
struct Hole {
    Point3f top;
    Point3f bottom;
    quint32 line = 0; // 1-based source line of the block that drilled it
};
