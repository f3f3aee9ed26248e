#pragma once

#include "draw/ViewDirection.h"

#include <QColor>
#include <QtGlobal>

// How a toolpath is drawn: the colours (the caller's, so that the window uses its theme and a file its own), the
// pen and the highlighted lines. The defaults suit a white page.
struct DrawStyle {
    QColor background{0xff, 0xff, 0xff};
    // Feed moves and arcs, solid; a program of several tools draws each in its own colour (see ToolColours).
    QColor feed{0x00, 0x4e, 0xa8};
    // Rapids, dashed: dimmer than the feed moves so that the cut stands out.
    QColor rapid{0x9a, 0xa0, 0xa8};
    QColor hole{0xc0, 0x4a, 0x00};
    QColor highlight{0xd0, 0x00, 0x50};
    // Widths in the painter's pixels: 1 is the thinnest line, the fastest to draw.
    double lineWidth = 1;
    double highlightWidth = 3;
    double holeRadius = 3;
    // Smooth edges cost about twice the time of plain ones; a picture of millions of moves is drawn without them.
    bool antialiased = true;
    // The tool (a T number) whose moves alone are drawn; -1 for all of them.
    int onlyTool = -1;
};

struct DrawOptions {
    ViewDirection view = ViewDirection::Top;
    DrawStyle style;
    // The source lines (1-based, inclusive) whose segments are drawn over the rest in the highlight colour; 0 for
    // none.
    quint32 highlightFirst = 0;
    quint32 highlightLast = 0;
    // Room left around the picture, in the painter's pixels.
    double margin = 12;
    // The picture fits the cutting moves, the rapids running off its edge where they go further (to a tool change,
    // say); or everything.
    bool fitEverything = false;
};
