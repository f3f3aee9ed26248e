#pragma once

#include "draw/DrawOptions.h"

// The colour each tool's feed moves are drawn in: the style's feed colour while the program uses one tool, else a
// colour of Okabe and Ito's palette, which colour-blind eyes tell apart, by the tool's place in the order of use
// (the first keeps the feed colour). The set depends on the background: on a dark one its deep blue is dropped for
// want of contrast, on a light one its yellow.
class ToolColours
{
public:
    static QColor of(const DrawStyle& style, size_t toolIndex, size_t toolCount);
};
