#pragma once

#include "gcode/Extents.h"

#include <QtGlobal>

#include <cstddef>

// Where the path changes tools: from segment firstSegment on, the tool cuts until the next change. Tool 0 is the one
// in the spindle or turret before the program names any.
struct ToolChange {
    size_t firstSegment = 0;
    int tool = 0;
};

// What one tool does over the whole program, all its turns at work added up.
struct ToolUse {
    int tool = 0;
    double feedLength = 0;  // mm
    double rapidLength = 0; // mm
    double feedSeconds = 0; // feed moves and dwells; rapids are timed for a rate, see estimatedSeconds()
    size_t segments = 0;
    Extents extents;

    double estimatedSeconds(double rapidRate) const
    {
        return feedSeconds + (rapidRate > 0 ? rapidLength / rapidRate * 60 : 0);
    }
};
