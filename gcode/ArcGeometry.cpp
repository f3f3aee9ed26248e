/*
 * Works out arc geometry within the arc's plane, with AxesOf picking which two coordinates span
 * it: ArcSweep turns a start, end and centre into a signed sweep, and CentreFromRadius finds the
 * centre for an R word.
 */
#include "gcode/ArcGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

} // namespace

double ArcSweep(const Point3f& start, const Point3f& end, const Point3f& centre, ArcPlane plane, bool clockwise,
                int extraTurns)
{
    const PlaneAxes axes = AxesOf(plane);
    const double sa = double(start[axes.a]) - double(centre[axes.a]);
    const double sb = double(start[axes.b]) - double(centre[axes.b]);
    const double ea = double(end[axes.a]) - double(centre[axes.a]);
    const double eb = double(end[axes.b]) - double(centre[axes.b]);
    const double chord =
        Hypot(double(end[axes.a]) - double(start[axes.a]), double(end[axes.b]) - double(start[axes.b]));
    // Start and end closer than kCoincidentMm keep this full circle.
    double sweep = kTwoPi;
    if (chord >= kCoincidentMm) {
        // Counter-clockwise angle from start to end, then taken the arc's way round.
        sweep = std::atan2(sa * eb - sb * ea, sa * ea + sb * eb);
        if (clockwise)
            sweep = -sweep;
        // Example: start (1,0), end (0,1), centre at origin gives pi/2; clockwise it becomes
        // -pi/2, then 3pi/2, returned as -3pi/2.
        if (sweep <= 0)
            sweep += kTwoPi;
    }
    sweep += kTwoPi * extraTurns;
    return clockwise ? -sweep : sweep;
}

bool CentreFromRadius(double a0, double b0, double a1, double b1, double r, bool clockwise, double& ca, double& cb)
{
    const double da = a1 - a0;
    const double db = b1 - b0;
    const double chord = Hypot(da, db);
    const double radius = std::fabs(r);
    if (chord < kCoincidentMm || radius < kCoincidentMm)
        return false;
    const double half = chord / 2;
    double rise = 0;
    if (radius > half)
        rise = std::sqrt(radius * radius - half * half);
    else if (half - radius > std::max(kCoincidentMm * 4, radius * 1e-4))
        return false;
    // Going from start to end, a counter-clockwise arc of at most half a circle has its centre on the left.
    const double side = (clockwise ? -1.0 : 1.0) * (r > 0 ? 1.0 : -1.0);
    // Steps rise along the chord's left normal (-db, da)/chord. Example: (0,0) to (2,0), r=sqrt2,
    // counter-clockwise gives rise 1 and centre (1,1).
    ca = (a0 + a1) / 2 - side * rise * db / chord;
    cb = (b0 + b1) / 2 + side * rise * da / chord;
    return true;
}
