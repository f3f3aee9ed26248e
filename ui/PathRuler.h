#pragma once

#include "draw/ProjectedPath.h"
#include "draw/ViewTransform.h"

#include <QPointF>
#include <QString>

// The picture's ruler: two points on the plane of a 2-D view (mm, u across and v up), placed by taps that snap to
// the nearest move end or arc centre within a few pixels; a third tap starts a new ruler.
class PathRuler
{
public:
    // How far a tap reaches for a point to snap to, in pixels.
    static constexpr double kSnapPixels = 8;

    // Where a tap at the widget point places a ruler end: the nearest move end or centre of an arc drawn in the
    // view's plane within reach, or the point itself.
    static QPointF snap(const ProjectedPath& path, const ViewTransform& transform, const QPointF& tap);
    // Whether the view is flat enough to measure on: not the oblique one.
    static bool measures(ViewDirection direction) { return direction != ViewDirection::Oblique; }

    void add(const QPointF& point);
    void clear() { m_ends = 0; }
    int ends() const { return m_ends; }
    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }
    // "Ruler: 111.803 mm; X 100, Y 50", the parts named for the view; a lathe's X given on the diameter. Empty until
    // both ends are placed.
    QString text(ViewDirection direction, bool lathe) const;

private:
    QPointF m_from;
    QPointF m_to;
    int m_ends = 0;
};
