#include "gcode/ToolpathBuilder.h"

#include "base/LargePages.h"

#include <algorithm>
#include <cmath>

namespace {

// Most programs make about one segment per line and a line takes twenty-odd characters; a reserve from the text's
// size saves the growing and copying of the segments on the way for most of them.
constexpr qsizetype kCharactersPerSegment = 20;
// Holes come in rows of short lines ("X10. Y20."), but most programs have far fewer; their reserve is a guess that
// costs nothing until used.
constexpr qsizetype kCharactersPerHole = 128;

// Whether the whole circle of the arc lies in the box already: most arcs of a program do, and need no more look.
bool WithinBox(const double least[3], const double most[3], const Point3f& start, const Point3f& centre, PlaneAxes axes)
{
    const double ca = centre[axes.a];
    const double cb = centre[axes.b];
    const double radius = Hypot(double(start[axes.a]) - ca, double(start[axes.b]) - cb);
    return ca - radius >= least[axes.a] && ca + radius <= most[axes.a] && cb - radius >= least[axes.b] &&
           cb + radius <= most[axes.b];
}

// Widens the box by the quadrant points the arc passes.
void GrowByArc(double least[3], double most[3], const Point3f& start, const Point3f& centre, PlaneAxes axes,
               double sweep)
{
    constexpr double kQuarter = 1.5707963267948966;
    constexpr double kTwoPi = 4 * kQuarter;
    const double ca = centre[axes.a];
    const double cb = centre[axes.b];
    const double radius = Hypot(double(start[axes.a]) - ca, double(start[axes.b]) - cb);
    const double startAngle = std::atan2(double(start[axes.b]) - cb, double(start[axes.a]) - ca);
    const double turned = std::fabs(sweep);
    const double offsets[4][2] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // How far the arc turns, its own way, from its start to this quadrant point.
        double toPoint = std::remainder(quadrant * kQuarter - startAngle, kTwoPi);
        if (sweep < 0)
            toPoint = -toPoint;
        if (toPoint < 0)
            toPoint += kTwoPi;
        if (toPoint <= turned) {
            least[axes.a] = std::min(least[axes.a], ca + offsets[quadrant][0]);
            most[axes.a] = std::max(most[axes.a], ca + offsets[quadrant][0]);
            least[axes.b] = std::min(least[axes.b], cb + offsets[quadrant][1]);
            most[axes.b] = std::max(most[axes.b], cb + offsets[quadrant][1]);
        }
    }
}

Point3f ToPoint(const double p[3])
{
    return {float(p[0]), float(p[1]), float(p[2])};
}

} // namespace

ToolpathBuilder::ToolpathBuilder(double rapidRate, qsizetype textSize)
{
    m_path.m_rapidRate = rapidRate;
    std::vector<PathSegment>& segments = m_path.m_segments;
    segments.reserve(size_t(textSize / kCharactersPerSegment));
    AdviseLargePages(segments.data(), qsizetype(segments.capacity() * sizeof(PathSegment)));
    m_path.m_holes.reserve(size_t(textSize / kCharactersPerHole));
    m_path.m_toolChanges.push_back({0, 0});
}

void ToolpathBuilder::nameAxis(int axis, double value)
{
    if (m_named[axis])
        return;
    m_named[axis] = true;
    m_min[axis] = m_max[axis] = value;
    // Cuts before the naming were held at 0 along the axis; they move onto the value as the segments do.
    m_cutMin[axis] = m_cutMax[axis] = value;
    if (value == 0)
        return;
    m_last[axis] = value;
    m_path.m_origin[axis] = float(value);
    // Only straight moves come before the first naming: arcs and cycles name every axis first.
    for (PathSegment& segment : m_path.m_segments)
        segment.end[axis] = float(value);
}

void ToolpathBuilder::nameAllAxes(const double position[3])
{
    for (int axis = 0; axis < 3; ++axis)
        nameAxis(axis, position[axis]);
}

void ToolpathBuilder::include(int axis, double value)
{
    if (!m_named[axis])
        return;
    if (value < m_min[axis])
        m_min[axis] = value;
    if (value > m_max[axis])
        m_max[axis] = value;
}

void ToolpathBuilder::includeCut(const double point[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!m_cut) {
            m_cutMin[axis] = m_cutMax[axis] = point[axis];
        } else {
            m_cutMin[axis] = std::min(m_cutMin[axis], point[axis]);
            m_cutMax[axis] = std::max(m_cutMax[axis], point[axis]);
        }
    }
    m_cut = true;
}

void ToolpathBuilder::includePoint(const double point[3])
{
    include(0, point[0]);
    include(1, point[1]);
    include(2, point[2]);
}

double ToolpathBuilder::addLine(SegmentKind kind, const double end[3], quint32 line, quint8 flags)
{
    const double length =
        std::sqrt((end[0] - m_last[0]) * (end[0] - m_last[0]) + (end[1] - m_last[1]) * (end[1] - m_last[1]) +
                  (end[2] - m_last[2]) * (end[2] - m_last[2]));
    PathSegment segment;
    segment.end = ToPoint(end);
    segment.line = line;
    segment.kind = kind;
    segment.flags = flags;
    m_path.m_segments.push_back(segment);
    includePoint(end);
    if (kind != SegmentKind::Rapid) {
        includeCut(m_last);
        includeCut(end);
    }
    m_last[0] = end[0];
    m_last[1] = end[1];
    m_last[2] = end[2];
    addUnseenLength(kind, length);
    return length;
}

double ToolpathBuilder::addArc(const double end[3], const double centre[3], ArcPlane plane, bool clockwise,
                               int extraTurns, quint32 line, quint8 flags)
{
    PathSegment segment;
    segment.end = ToPoint(end);
    segment.centre = ToPoint(centre);
    segment.line = line;
    segment.kind = SegmentKind::Arc;
    segment.flags = quint8(flags | (clockwise ? PathSegment::Clockwise : 0));
    segment.plane = plane;
    segment.extraTurns = quint8(extraTurns);

    // Measured on the stored points, so that the length, the extents and Toolpath::sweep agree on the arc.
    const Point3f start = ToPoint(m_last);
    const PlaneAxes axes = AxesOf(plane);
    const double sweep = ArcSweep(start, segment.end, segment.centre, plane, clockwise, extraTurns);
    const double radius = Hypot(double(start[axes.a]) - double(segment.centre[axes.a]),
                                double(start[axes.b]) - double(segment.centre[axes.b]));
    const double length = Hypot(radius * sweep, end[axes.c] - m_last[axes.c]);
    m_path.m_segments.push_back(segment);
    includePoint(end);
    includeArcBounds(start, segment.centre, axes, sweep);
    includeCut(m_last);
    includeCut(end);
    if (!WithinBox(m_cutMin, m_cutMax, start, segment.centre, axes))
        GrowByArc(m_cutMin, m_cutMax, start, segment.centre, axes, sweep);
    m_last[0] = end[0];
    m_last[1] = end[1];
    m_last[2] = end[2];
    m_path.m_feedLength += length;
    return length;
}

void ToolpathBuilder::includeArcBounds(const Point3f& start, const Point3f& centre, PlaneAxes axes, double sweep)
{
    // Most arcs lie inside what the path already covers; only the others need their quadrant points found.
    if (WithinBox(m_min, m_max, start, centre, axes))
        return;
    double least[3] = {m_min[0], m_min[1], m_min[2]};
    double most[3] = {m_max[0], m_max[1], m_max[2]};
    GrowByArc(least, most, start, centre, axes, sweep);
    for (const int axis : {axes.a, axes.b}) {
        include(axis, least[axis]);
        include(axis, most[axis]);
    }
}

void ToolpathBuilder::changeTool(int tool)
{
    if (tool == m_tool)
        return;
    closeToolRun();
    m_tool = tool;
    std::vector<ToolChange>& changes = m_path.m_toolChanges;
    if (changes.back().firstSegment != m_path.m_segments.size()) {
        changes.push_back({m_path.m_segments.size(), tool});
    } else if (changes.size() > 1 && changes[changes.size() - 2].tool == tool) {
        // Back to the tool before without a move of the one between.
        changes.pop_back();
    } else {
        changes.back().tool = tool;
    }
}

void ToolpathBuilder::closeToolRun()
{
    const double feed = m_path.m_feedLength;
    const double rapid = m_path.m_rapidLength;
    const double seconds = m_path.m_feedSeconds;
    const size_t segments = m_path.m_segments.size() - m_segmentsAtChange;
    if (segments > 0) {
        std::vector<ToolUse>& tools = m_path.m_tools;
        auto use = std::find_if(tools.begin(), tools.end(), [this](const ToolUse& use) { return use.tool == m_tool; });
        if (use == tools.end()) {
            tools.push_back({});
            use = tools.end() - 1;
            use->tool = m_tool;
        }
        use->feedLength += feed - m_feedAtChange;
        use->rapidLength += rapid - m_rapidAtChange;
        use->feedSeconds += seconds - m_secondsAtChange;
        use->segments += segments;
    }
    m_feedAtChange = feed;
    m_rapidAtChange = rapid;
    m_secondsAtChange = seconds;
    m_segmentsAtChange = m_path.m_segments.size();
}

void ToolpathBuilder::gatherTools()
{
    closeToolRun();
    std::vector<ToolUse>& tools = m_path.m_tools;
    // A tool that went nowhere (the first move of a program, from the place the tool is taken to be at) is no tool
    // at work.
    tools.erase(std::remove_if(tools.begin(), tools.end(),
                               [](const ToolUse& use) { return use.feedLength == 0 && use.rapidLength == 0; }),
                tools.end());
    if (tools.size() == 1)
        tools.front().extents = m_path.m_extents;
    if (tools.size() <= 1)
        return;
    // Each tool's box, from the ends of its moves and the quadrant points its arcs pass.
    const std::vector<PathSegment>& segments = m_path.m_segments;
    const std::vector<ToolChange>& changes = m_path.m_toolChanges;
    struct Box {
        double least[3] = {0, 0, 0};
        double most[3] = {0, 0, 0};
        bool started = false;
    };
    std::vector<Box> boxes(tools.size());
    for (size_t run = 0; run < changes.size(); ++run) {
        const size_t begin = changes[run].firstSegment;
        const size_t end = run + 1 < changes.size() ? changes[run + 1].firstSegment : segments.size();
        if (begin >= end)
            continue;
        const auto use = std::find_if(tools.begin(), tools.end(),
                                      [&changes, run](const ToolUse& use) { return use.tool == changes[run].tool; });
        if (use == tools.end())
            continue;
        const size_t index = size_t(use - tools.begin());
        double* least = boxes[index].least;
        double* most = boxes[index].most;
        const Point3f start = m_path.start(begin);
        const bool first = !boxes[index].started;
        boxes[index].started = true;
        for (int axis = 0; axis < 3; ++axis) {
            least[axis] = first ? double(start[axis]) : std::min(double(start[axis]), least[axis]);
            most[axis] = first ? double(start[axis]) : std::max(double(start[axis]), most[axis]);
        }
        for (size_t i = begin; i < end; ++i) {
            const PathSegment& segment = segments[i];
            for (int axis = 0; axis < 3; ++axis) {
                least[axis] = std::min(least[axis], double(segment.end[axis]));
                most[axis] = std::max(most[axis], double(segment.end[axis]));
            }
            if (segment.isArc() && !WithinBox(least, most, m_path.start(i), segment.centre, AxesOf(segment.plane)))
                GrowByArc(least, most, m_path.start(i), segment.centre, AxesOf(segment.plane), m_path.sweep(i));
        }
    }
    for (size_t index = 0; index < tools.size(); ++index) {
        for (int axis = 0; axis < 3; ++axis) {
            tools[index].extents.min[axis] = m_named[axis] ? float(boxes[index].least[axis]) : 0.0f;
            tools[index].extents.max[axis] = m_named[axis] ? float(boxes[index].most[axis]) : 0.0f;
        }
    }
}

void ToolpathBuilder::addHole(const double top[3], const double bottom[3], quint32 line)
{
    m_path.m_holes.push_back({ToPoint(top), ToPoint(bottom), line});
}

void ToolpathBuilder::addUnseenLength(SegmentKind kind, double length)
{
    (kind == SegmentKind::Rapid ? m_path.m_rapidLength : m_path.m_feedLength) += length;
}

void ToolpathBuilder::skip(quint32 line, SkippedLine::Reason reason, QStringView text)
{
    ++m_path.m_skippedCount;
    if (m_path.m_skipped.size() < Toolpath::kMaxListedSkips)
        m_path.m_skipped.push_back({line, reason, text.left(SkippedLine::kMaxText).toString()});
}

void ToolpathBuilder::note(PathNote::Kind kind, quint32 line)
{
    const quint32 bit = 1u << int(kind);
    if (m_notes & bit)
        return;
    m_notes |= bit;
    m_path.m_notes.push_back({line, kind});
}

Toolpath ToolpathBuilder::finish(const Ending& ending)
{
    for (int axis = 0; axis < 3; ++axis) {
        m_path.m_extents.min[axis] = m_named[axis] ? float(m_min[axis]) : 0.0f;
        m_path.m_extents.max[axis] = m_named[axis] ? float(m_max[axis]) : 0.0f;
        m_path.m_cutExtents.min[axis] = m_cut && m_named[axis] ? float(m_cutMin[axis]) : m_path.m_extents.min[axis];
        m_path.m_cutExtents.max[axis] = m_cut && m_named[axis] ? float(m_cutMax[axis]) : m_path.m_extents.max[axis];
    }
    gatherTools();
    m_path.m_lathe = ending.lathe;
    m_path.m_machineGuessed = ending.machineGuessed;
    m_path.m_cutShort = ending.cutShort;
    m_path.m_stopped = ending.stopped;
    m_path.m_lineCount = ending.lineCount;
    // The reserve was a guess from the text's size: the segments keep to what they need.
    std::vector<PathSegment>& segments = m_path.m_segments;
    if (segments.capacity() != segments.size()) {
        std::vector<PathSegment> exact;
        exact.reserve(segments.size());
        AdviseLargePages(exact.data(), qsizetype(segments.size() * sizeof(PathSegment)));
        exact.assign(segments.begin(), segments.end());
        segments.swap(exact);
    }
    return std::move(m_path);
}
