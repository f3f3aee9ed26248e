#pragma once

#include "draw/Projection.h"
#include "draw/ViewDirection.h"
#include "gcode/Toolpath.h"

#include <QPointF>
#include <QRectF>

#include <atomic>
#include <vector>

// A toolpath flattened for one view, once, so that each frame only scales and shifts points: every segment as a
// polyline on the picture's plane (an arc as short chords no further than a set tolerance from its curve), the
// holes' tops, and the box around it all. Built on any thread; read-only afterwards, so frames may be drawn from it
// on several threads at once. It refers to the toolpath, which must outlive it.
class ProjectedPath
{
public:
    using Flat = Projection::Flat;

    ProjectedPath() = default;
    // Stops early, leaving an empty path, when the flag is set.
    ProjectedPath(const Toolpath& path, ViewDirection direction, const std::atomic<bool>* stop = nullptr);

    const Toolpath* toolpath() const { return m_path; }
    ViewDirection direction() const { return m_direction; }
    bool isEmpty() const { return m_ends.empty() && m_holes.empty(); }
    // The polyline of segment i is points()[first(i)] to points()[last(i)]; it starts where segment i - 1 ended.
    const std::vector<Flat>& points() const { return m_points; }
    size_t first(size_t segment) const { return segment == 0 ? 0 : m_ends[segment - 1]; }
    size_t last(size_t segment) const { return m_ends[segment]; }
    size_t segmentCount() const { return m_ends.size(); }
    const std::vector<Flat>& holes() const { return m_holes; }
    // Around every point and hole; a null rectangle when there is nothing.
    QRectF bounds() const;
    // Around the feed moves and arcs, the part as it is cut, without the rapids to and from a tool change; bounds()
    // when nothing is cut.
    QRectF cutBounds() const;

    // The segment passing nearest to the plane point, no further than the distance (mm); -1 when none does.
    qsizetype nearestSegment(const QPointF& point, double within) const;

private:
    void addArc(const Toolpath& path, size_t segment, const Projection& project, double tolerance);
    void add(const Flat& point);
    struct Box {
        Flat least{0, 0};
        Flat most{0, 0};
        bool bounded = false;
        // Widens the box to hold the point.
        void grow(const Flat& point);
        QRectF rect() const;
    };

    const Toolpath* m_path = nullptr;
    ViewDirection m_direction = ViewDirection::Top;
    std::vector<Flat> m_points;
    std::vector<quint32> m_ends;
    std::vector<Flat> m_holes;
    Box m_all;
    Box m_cuts;
};
