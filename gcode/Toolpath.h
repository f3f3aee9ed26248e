#pragma once

#include "gcode/Extents.h"
#include "gcode/Hole.h"
#include "gcode/PathNote.h"
#include "gcode/PathSegment.h"
#include "gcode/SegmentList.h"
#include "gcode/SkippedLine.h"
#include "gcode/ToolUse.h"

#include <utility>
#include <vector>

// What a G-code program makes the tool do, as GCodeReader read it: the moves, the holes, how far and how long.
// Everything is in mm, seconds and program coordinates; on a lathe x is a radius. A Toolpath is a plain value: it
// may be read on one thread and handed to another.
//
// Where the path begins: before its first move the tool is somewhere the program does not say. Each axis is taken
// to sit at the first value the program gives it (0 for an axis it never names, and 0 when the first word for it is
// incremental), so the moves before an axis is named draw nothing along it and the extents start where the program
// does. origin() is that point; the first segment starts there.
class Toolpath
{
public:
    // At most this many skipped lines are listed; skippedCount() counts them all.
    static constexpr size_t kMaxListedSkips = 1000;

    // Segments in the order the program makes them; their lines never go down.
    const SegmentList& segments() const { return m_segments; }
    Point3f origin() const { return m_origin; }
    Point3f start(size_t segment) const { return segment == 0 ? m_origin : m_segments[segment - 1].end; }
    // An arc's signed sweep in radians about its centre in its plane: negative when clockwise. 0 for other kinds.
    double sweep(size_t segment) const;
    // The segments lines first..last (1-based, inclusive) drew, as [begin, end) indices; empty when none did.
    std::pair<size_t, size_t> segmentsOfLines(quint32 first, quint32 last) const;

    const std::vector<Hole>& holes() const { return m_holes; }
    const Extents& extents() const { return m_extents; }
    // The box of the cutting moves alone (feed moves and arcs, each with its start), so that a picture can fit the
    // part without the rapids out to a tool change; the extents when nothing is cut.
    const Extents& cutExtents() const { return m_cutExtents; }

    // Path lengths in mm: feed moves (G1, arcs along their curve, the cutting moves of drilling cycles, pecks
    // included) and rapids (G0, G28/G30, the positioning moves of drilling cycles).
    double feedLength() const { return m_feedLength; }
    double rapidLength() const { return m_rapidLength; }
    // An estimate of the run time: feed moves at their F, rapids at the rapid rate (mm/min) the reader was given,
    // dwells included; tool changes, acceleration and moves the notes say were left out count nothing.
    double estimatedSeconds() const { return estimatedSeconds(m_rapidRate); }
    // The same estimate for another rapid rate, without reading again.
    double estimatedSeconds(double rapidRate) const;
    // The rapid rate the reader was given, mm/min.
    double rapidRate() const { return m_rapidRate; }

    // The tools in the order the program first uses them, each with what it does; only tools that move. A mill
    // changes tools at M6 (to the last T named), a lathe's turret at the T word, whose first two of four digits name
    // the tool (T0101). Empty when nothing moves; a tool whose moves go nowhere is left out.
    const std::vector<ToolUse>& tools() const { return m_tools; }
    // The changes in segment order; the first at segment 0.
    const std::vector<ToolChange>& toolChanges() const { return m_toolChanges; }

    // Lines not followed, in line order: the first kMaxListedSkips of them.
    const std::vector<SkippedLine>& skippedLines() const { return m_skipped; }
    qsizetype skippedCount() const { return m_skippedCount; }
    // Where the picture differs from the machine, once per kind.
    const std::vector<PathNote>& notes() const { return m_notes; }
    bool hasNote(PathNote::Kind kind) const;

    // Read as a lathe program (XZ plane, x words as diameters unless G8) or a mill program.
    bool isLathe() const { return m_lathe; }
    // True when the reader chose mill or lathe itself; false when the operator told it.
    bool machineGuessed() const { return m_machineGuessed; }
    // The text looks cut short: no program end (M2, M30, M99 or a closing "%"), or exactly the 50000 characters a
    // Brevant server sends at most for viewing.
    bool isCutShort() const { return m_cutShort; }
    // The reader was told to stop before the end of the text (see GCodeReader::Options::progress); what was read up
    // to there is here.
    bool wasStopped() const { return m_stopped; }
    // Lines in the text read (as ProgramText counts them).
    quint32 lineCount() const { return m_lineCount; }

private:
    friend class ToolpathBuilder;

    SegmentList m_segments;
    std::vector<Hole> m_holes;
    std::vector<SkippedLine> m_skipped;
    std::vector<PathNote> m_notes;
    std::vector<ToolUse> m_tools;
    std::vector<ToolChange> m_toolChanges;
    Point3f m_origin;
    Extents m_extents;
    Extents m_cutExtents;
    double m_feedLength = 0;
    double m_rapidLength = 0;
    // Time of the feed moves and dwells; rapids are added for the rate asked for.
    double m_feedSeconds = 0;
    double m_rapidRate = 0;
    qsizetype m_skippedCount = 0;
    quint32 m_lineCount = 0;
    bool m_lathe = false;
    bool m_machineGuessed = true;
    bool m_cutShort = false;
    bool m_stopped = false;
};
