#include "gcode/Toolpath.h"

#include "gcode/ArcGeometry.h"

#include <algorithm>

double Toolpath::sweep(size_t segment) const
{
    const PathSegment& arc = m_segments[segment];
    if (!arc.isArc())
        return 0;
    return ArcSweep(start(segment), arc.end, arc.centre, arc.plane, arc.has(PathSegment::Clockwise), arc.extraTurns);
}

std::pair<size_t, size_t> Toolpath::segmentsOfLines(quint32 first, quint32 last) const
{
    const auto begin = std::lower_bound(m_segments.begin(), m_segments.end(), first,
                                        [](const PathSegment& segment, quint32 line) { return segment.line < line; });
    const auto end = std::upper_bound(begin, m_segments.end(), last,
                                      [](quint32 line, const PathSegment& segment) { return line < segment.line; });
    return {size_t(begin - m_segments.begin()), size_t(std::max(begin, end) - m_segments.begin())};
}

double Toolpath::estimatedSeconds(double rapidRate) const
{
    return m_feedSeconds + (rapidRate > 0 ? m_rapidLength / rapidRate * 60 : 0);
}

bool Toolpath::hasNote(PathNote::Kind kind) const
{
    return std::any_of(m_notes.begin(), m_notes.end(), [kind](const PathNote& note) { return note.kind == kind; });
}
