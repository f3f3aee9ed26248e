#pragma once

#include "gcode/PathSegment.h"

#include <cmath>

// The axes of an arc's plane as indices 0-2 (x, y, z): a and b span the plane, c is the axis a helix climbs.
struct PlaneAxes {
    int a;
    int b;
    int c;
};

inline PlaneAxes AxesOf(ArcPlane plane)
{
    return plane == ArcPlane::ZX ? PlaneAxes{2, 0, 1} : plane == ArcPlane::YZ ? PlaneAxes{1, 2, 0} : PlaneAxes{0, 1, 2};
}

// sqrt(a^2 + b^2), without std::hypot's care for values beyond any length a program can write.
inline double Hypot(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// Start and end closer than this in the plane make a full circle: half the least step a control takes (1 um), and
// more than the rounding of a float coordinate within 4 m.
constexpr double kCoincidentMm = 0.0005;

// The signed sweep in radians from start to end about the centre, negative when clockwise: in (0, 2 pi] turned the
// arc's way (2 pi when start and end coincide in the plane), plus 2 pi per extra turn.
double ArcSweep(const Point3f& start, const Point3f& end, const Point3f& centre, ArcPlane plane, bool clockwise,
                int extraTurns);

// The centre of the arc of radius r from (a0, b0) to (a1, b1) in the plane: on the side that makes the arc at most
// half a circle for a positive r, more than half for a negative one. False when the chord is zero or longer than
// the diameter by more than rounding.
bool CentreFromRadius(double a0, double b0, double a1, double b1, double r, bool clockwise, double& ca, double& cb);
