#pragma once

#include "gcode/PathSegment.h"

#include <vector>

// One move of a lathe cycle as the cycle works it out: X as a radius and Z, in mm and program coordinates, from where
// the move before it ended.
struct CycleMove {
    SegmentKind kind = SegmentKind::Feed;
    double x = 0;
    double z = 0;
    // Arcs only.
    double centreX = 0;
    double centreZ = 0;
    bool clockwise = false;
    // The feed this move is cut at, in mm/rev or mm/min as the modes say; negative for the feed in force.
    double feed = -1;
    // Cut in step with the spindle: the feed is the lead, per revolution whatever the feed mode.
    bool threading = false;
};

using CycleMoves = std::vector<CycleMove>;

// Closer than this counts as the same place in a cycle's arithmetic: far below a control's least step.
inline constexpr double kCycleSame = 1e-6;

// Which way a cycle's distance along an axis runs, a zero one counted as plus.
inline double AxisSign(double value)
{
    return value < 0 ? -1.0 : 1.0;
}
