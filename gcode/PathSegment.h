#pragma once

#include <QtGlobal>

// A point of the toolpath in millimetres, in the program's coordinates (work offsets are not known to the reader).
// On a lathe x is a radius, whatever the program wrote, and y stays 0 unless the program moves a Y axis.
struct Point3f {
    float x = 0;
    float y = 0;
    float z = 0;

    // Axis 0 is x, 1 is y, 2 is z.
    float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
};

// How the tool went along a segment.
enum class SegmentKind : quint8 {
    Rapid, // G0, and the positioning moves of drilling cycles and of G28/G30
    Feed,  // G1, and the cutting moves of drilling cycles
    Arc,   // G2/G3: a circular or helical arc, see PathSegment::centre
};

// The plane an arc turns in, named by its two axes (a, b); the third axis c = a x b is the one a helix climbs
// along and the one "clockwise" is seen from (looking from +c towards -c).
enum class ArcPlane : quint8 {
    XY, // G17: a = X, b = Y, c = Z
    ZX, // G18: a = Z, b = X, c = Y (a lathe's plane)
    YZ, // G19: a = Y, b = Z, c = X
};

// One move of the tool, 32 bytes, no side tables. A segment starts where the one before it ended: the path is one
// unbroken chain (Toolpath::start gives a segment's start). The first segment starts at Toolpath::origin().
struct PathSegment {
    // Flags, or-ed into PathSegment::flags.
    enum Flag : quint8 {
        Clockwise = 0x01,          // arcs: G2 (clockwise seen from +c); without it G3
        ReturnsToReference = 0x02, // G28/G30: the segment ends at the intermediate point; the machine then goes on
                                   // to its reference point, which is not drawn (the path goes on from here)
        MachineCoordinates = 0x04, // G53: the end was written in machine coordinates and is drawn as if it were not
        DrillingCycle = 0x08,      // one of the moves a drilling cycle makes at a hole (G73, G74, G76, G81-G89)
        BlockDelete = 0x10,        // the block starts with "/": drawn as if the block delete switch is off
    };

    Point3f end;
    // Arcs only: the centre. Its a and b coordinates are the circle's centre in the arc's plane; its c coordinate is
    // unused (a helix's c goes from the start's c to the end's c evenly over the sweep).
    Point3f centre;
    // The source line, 1-based: line N is ProgramText::line(N - 1), counting lines as ProgramText does.
    quint32 line = 0;
    SegmentKind kind = SegmentKind::Feed;
    quint8 flags = 0;
    ArcPlane plane = ArcPlane::XY;
    // Arcs only: whole turns added to the sweep from start to end. The sweep is the angle from start to end about
    // the centre in the arc's direction, in (0, 2 pi] (a start equal to the end in the plane makes 2 pi, a full
    // circle), plus 2 pi for each extra turn. Toolpath::sweep works it out.
    quint8 extraTurns = 0;

    bool isArc() const { return kind == SegmentKind::Arc; }
    bool has(Flag flag) const { return (flags & flag) != 0; }
};

static_assert(sizeof(PathSegment) == 32, "a segment takes 32 bytes");
