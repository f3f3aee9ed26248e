#pragma once

#include "gcode/ArcGeometry.h"
#include "gcode/Toolpath.h"

#include <QStringView>

// Puts a Toolpath together as the reader follows a program: appends segments and holes and keeps the extents,
// lengths and time up to date as it goes, so that nothing needs a second pass over the segments.
//
// Until the program names an axis, the tool sits at an unknown place on it. The builder holds such an axis at 0 and,
// when it is first named, moves everything drawn so far onto the value it is named with (see Toolpath's note on
// where the path begins); the extents take an axis in from then on.
class ToolpathBuilder
{
public:
    ToolpathBuilder(double rapidRate, qsizetype textSize);

    bool isNamed(int axis) const { return m_named[axis]; }
    bool allNamed() const { return m_allNamed; }
    // The program names the axis; on the first naming, the path so far moves onto the value.
    void nameAxis(int axis, double value);
    // Arcs and cycles need every axis: those not yet named are taken where they are held.
    void nameAllAxes(const double position[3]);

    // A straight move from the last end; gives its length.
    double addLine(SegmentKind kind, const double end[3], quint32 line, quint8 flags);
    // An arc from the last end about the centre's a and b coordinates in the plane; gives its length along the
    // curve (helix included).
    double addArc(const double end[3], const double centre[3], ArcPlane plane, bool clockwise, int extraTurns,
                  quint32 line, quint8 flags);
    void addHole(const double top[3], const double bottom[3], quint32 line);
    // Travel the picture does not show, such as a peck drill's ins and outs.
    void addUnseenLength(SegmentKind kind, double length);
    void addFeedSeconds(double seconds) { m_path.m_feedSeconds += seconds; }
    // The moves from here on are the tool's.
    void changeTool(int tool);

    void skip(quint32 line, SkippedLine::Reason reason, QStringView text);
    void note(PathNote::Kind kind, quint32 line);

    struct Ending {
        bool lathe = false;
        bool machineGuessed = true;
        bool cutShort = false;
        bool stopped = false;
        quint32 lineCount = 0;
    };
    Toolpath finish(const Ending& ending);

private:
    void include(int axis, double value);
    // Widens the cutting moves' box by the point, on the axes named so far.
    void includeCut(const double point[3]);
    // Widens it by a cut from the last end to this one.
    void includeCutFromLast(const double end[3]);
    void includePoint(const double point[3]);
    void includeArcBounds(const Point3f& start, const Point3f& centre, PlaneAxes axes, double sweep);
    // Adds what the path did since the last change to the tool that did it.
    void closeToolRun();
    void gatherTools();

    Toolpath m_path;
    double m_last[3] = {0, 0, 0};
    bool m_named[3] = {false, false, false};
    bool m_allNamed = false;
    double m_min[3] = {0, 0, 0};
    double m_max[3] = {0, 0, 0};
    double m_cutMin[3] = {0, 0, 0};
    double m_cutMax[3] = {0, 0, 0};
    bool m_cut = false;
    bool m_lastInCut = false; // the last end is in the cutting moves' box
    quint32 m_notes = 0;      // bit per PathNote::Kind already noted
    int m_tool = 0;
    // The totals when the tool last changed; what a tool did is the difference. Nothing is counted per move.
    double m_feedAtChange = 0;
    double m_rapidAtChange = 0;
    double m_secondsAtChange = 0;
    size_t m_segmentsAtChange = 0;
};
