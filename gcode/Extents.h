#pragma once

#include "gcode/PathSegment.h"

// The smallest box holding every point the tool passes through, in mm (a lathe's x as a radius), from the first
// programmed position on; arcs count with their whole curve, not only their ends. An axis the program never names
// has min = max = 0.
struct Extents {
    Point3f min;
    Point3f max;
};
