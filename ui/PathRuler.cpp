/*
 * Places and reads out the picture's two-point ruler. snap turns a widget tap into a point on the
 * view's plane, preferring whichever point lies closest within kSnapPixels: the path's first
 * point, each segment's last point, or the centre of an arc turning about the axis the view looks
 * along. add fills the two ends in turn, and text measures the gap between them and names its
 * parts after the view's axes.
 */
#include "ui/PathRuler.h"

#include "draw/Projection.h"
#include "gcode/ArcGeometry.h"
#include "ui/PathNumbers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The axis a view looks along (0-2 for x, y, z): only arcs turning about it show their centre as a point.
int HiddenAxis(ViewDirection direction, bool lathe)
{
    switch (direction) {
    case ViewDirection::Top:
        return lathe ? 1 : 2;
    case ViewDirection::Front:
        return 1;
    case ViewDirection::Side:
        return 0;
    case ViewDirection::Oblique:
        break;
    }
    // An oblique view looks along no single axis, so -1 names none and no arc centre is offered
    // there.
    return -1;
}

// The view's axes across and up, as Projection lays them.
std::pair<char, char> AxisNames(ViewDirection direction, bool lathe)
{
    switch (direction) {
    case ViewDirection::Top:
        return lathe ? std::pair{'Z', 'X'} : std::pair{'X', 'Y'};
    case ViewDirection::Front:
        return {'X', 'Z'};
    case ViewDirection::Side:
        return {'Y', 'Z'};
    case ViewDirection::Oblique:
        break;
    }
    // The oblique view has no named axes; measures() keeps the ruler off it anyway.
    return {'U', 'V'};
}

} // namespace

QPointF PathRuler::snap(const ProjectedPath& path, const ViewTransform& transform, const QPointF& tap)
{
    // With nothing in reach, the ruler end is the tapped point itself, taken back to the plane.
    QPointF best = transform.unmap(tap);
    // Distances are compared squared, so no root is taken; a point 5 pixels off gives 25, within
    // 64. Because the test is <=, a later point at the same distance wins.
    double nearest = kSnapPixels * kSnapPixels;
    const auto consider = [&](double u, double v) {
        const QPointF at = transform.map(u, v);
        const double dx = at.x() - tap.x();
        const double dy = at.y() - tap.y();
        const double distance = dx * dx + dy * dy;
        if (distance <= nearest) {
            nearest = distance;
            best = QPointF(u, v);
        }
    };
    const std::vector<ProjectedPath::Flat>& points = path.points();
    if (!points.empty())
        consider(points[0].u, points[0].v);
    // path.last(i) is the index of segment i's last point, so every move end is offered once, with
    // the path's first point before them.
    for (size_t i = 0; i < path.segmentCount(); ++i)
        consider(points[path.last(i)].u, points[path.last(i)].v);
    const Toolpath* toolpath = path.toolpath();
    if (!toolpath)
        return best;
    const int hidden = HiddenAxis(path.direction(), toolpath->isLathe());
    const Projection project(path.direction(), toolpath->isLathe());
    for (const PathSegment& segment : toolpath->segments()) {
        // Only an arc turning about the hidden axis has its centre drawn as a point in this view.
        if (segment.isArc() && AxesOf(segment.plane).c == hidden) {
            const ProjectedPath::Flat centre = project(segment.centre);
            consider(centre.u, centre.v);
        }
    }
    return best;
}

void PathRuler::add(const QPointF& point)
{
    // A third tap finds two ends and falls through, starting a new ruler from that point.
    if (m_ends == 1) {
        m_to = point;
        m_ends = 2;
        return;
    }
    m_from = point;
    m_ends = 1;
}

QString PathRuler::text(ViewDirection direction, bool lathe) const
{
    if (m_ends < 2)
        return QString();
    const auto [across, up] = AxisNames(direction, lathe);
    double du = std::abs(m_to.x() - m_from.x());
    double dv = std::abs(m_to.y() - m_from.y());
    // The distance is taken on the picture before the lathe doubling. From (0,0) to (100,50) it is
    // 111.803, and on a lathe's top view, where X is up, dv becomes 100 while the distance stays
    // 111.803.
    const double distance = std::hypot(du, dv);
    // A lathe's X is a radius on the picture and a diameter everywhere it is written.
    if (lathe && across == 'X')
        du *= 2;
    if (lathe && up == 'X')
        dv *= 2;
    const bool diameter = lathe && (across == 'X' || up == 'X');
    return QCoreApplication::translate("PathRuler", "Ruler: %1 mm; %2 %3, %4 %5%6")
        .arg(PathNumbers::millimetres(distance))
        .arg(QLatin1Char(across))
        .arg(PathNumbers::millimetres(du))
        .arg(QLatin1Char(up))
        .arg(PathNumbers::millimetres(dv))
        .arg(diameter ? QCoreApplication::translate("PathRuler", " (X on the diameter)") : QString());
}
