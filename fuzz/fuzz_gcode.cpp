// A program's text read into a toolpath: any bytes, read as a mill, a lathe or either, must give a toolpath whose
// numbers are finite, whose extents hold every point it reaches, whose lines are the text's, and whose size stays in
// proportion to the text.
#include "FuzzCheck.h"

#include "gcode/GCodeReader.h"
#include "gcode/ToolpathSummary.h"
#include "state/ProgramText.h"

#include <QJsonDocument>

#include <cmath>

namespace {

bool Finite(const Point3f& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool Inside(const Point3f& point, const Extents& extents)
{
    for (int axis = 0; axis < 3; ++axis) {
        const double slack = 1e-3 + 1e-5 * std::fabs(double(point[axis]));
        if (point[axis] < extents.min[axis] - slack || point[axis] > extents.max[axis] + slack)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the machine; the rest is the program, one character per byte.
    GCodeReader::Options options;
    options.machine = GCodeReader::Machine(data[0] % 3);
    const QString text = QString::fromLatin1(InputBytes(data + 1, size - 1));
    const Toolpath path = GCodeReader(options).read(text);

    Require(qsizetype(path.lineCount()) == ProgramText(text).lineCount(), "the lines are ProgramText's");
    // A line makes at most a handful of segments and a hole; repeats and a lathe's cycles add at most their budgets.
    Require(path.segments().size() <= 6 * size + 4 * 100000 + 400000, "segments in proportion to the text");
    Require(path.holes().size() <= size + 100000, "holes in proportion to the text");

    const Extents& extents = path.extents();
    Require(Finite(extents.min) && Finite(extents.max), "finite extents");
    Require(std::isfinite(path.feedLength()) && path.feedLength() >= 0, "a finite feed length");
    Require(std::isfinite(path.rapidLength()) && path.rapidLength() >= 0, "a finite rapid length");
    Require(std::isfinite(path.estimatedSeconds()) && path.estimatedSeconds() >= 0, "a finite time");
    Require(Inside(path.origin(), extents), "the origin lies in the extents");
    quint32 line = 0;
    for (size_t i = 0; i < path.segments().size(); ++i) {
        const PathSegment& segment = path.segments()[i];
        Require(segment.line >= line && segment.line >= 1 && segment.line <= path.lineCount(),
                "segment lines go forwards through the text");
        line = segment.line;
        Require(Finite(segment.end) && Finite(segment.centre), "finite segment points");
        Require(Inside(segment.end, extents), "every segment ends in the extents");
        const double sweep = path.sweep(i);
        Require(std::isfinite(sweep) && std::fabs(sweep) <= 2 * 3.1416 * 257, "a bounded sweep");
        Require(segment.isArc() == (sweep != 0), "arcs and only arcs sweep");
    }
    for (const Hole& hole : path.holes())
        Require(Inside(hole.top, extents) && Inside(hole.bottom, extents), "holes lie in the extents");

    Require(path.skippedLines().size() <= Toolpath::kMaxListedSkips &&
                qsizetype(path.skippedLines().size()) <= path.skippedCount(),
            "the listed skips are at most the count");
    line = 0;
    for (const SkippedLine& skipped : path.skippedLines()) {
        Require(skipped.line > line && skipped.line <= path.lineCount(), "each skipped line once, in order");
        Require(skipped.text.size() <= SkippedLine::kMaxText, "skipped text is cut short");
        line = skipped.line;
    }
    // The tools share the path out between them, each within the path's extents.
    double toolFeed = 0;
    size_t toolSegments = 0;
    for (const ToolUse& tool : path.tools()) {
        Require(std::isfinite(tool.feedLength) && tool.feedLength >= 0 && std::isfinite(tool.rapidLength) &&
                    tool.rapidLength >= 0 && std::isfinite(tool.estimatedSeconds(path.rapidRate())),
                "finite tool figures");
        Require(Inside(tool.extents.min, extents) && Inside(tool.extents.max, extents), "tools inside the extents");
        toolFeed += tool.feedLength;
        toolSegments += tool.segments;
    }
    Require(toolFeed <= path.feedLength() * (1 + 1e-9) + 1e-6, "the tools' feed is the path's at most");
    Require(toolSegments <= path.segments().size(), "the tools' segments are the path's at most");
    Require(path.segments().empty() || (!path.toolChanges().empty() && path.toolChanges().front().firstSegment == 0),
            "the first tool change is at the first segment");
    Require(!QJsonDocument(ToolpathSummary(path)).toJson().isEmpty(), "the summary is JSON");
    return 0;
}
