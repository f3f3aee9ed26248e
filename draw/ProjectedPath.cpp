#include "draw/ProjectedPath.h"

#include "base/LargePages.h"
#include "gcode/ArcGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Arcs are drawn as chords no further than this share of the program's size from the true curve: invisible at fit
// and at a few times the zoom, and few enough chords that a large program's arcs cost little more than its lines.
constexpr double kChordTolerance = 1.0 / 4000;
// A tolerance this small in mm is finer than any control moves.
constexpr double kLeastTolerance = 0.0005;
// Chords per turn at most, however large the arc.
constexpr double kMostChordsPerTurn = 720;
// How often, in segments, a long build looks at its stop flag.
constexpr size_t kProjectStopCheckEvery = 1 << 16;

double Tolerance(const Extents& extents)
{
    const double dx = double(extents.max.x) - extents.min.x;
    const double dy = double(extents.max.y) - extents.min.y;
    const double dz = double(extents.max.z) - extents.min.z;
    return std::max(kLeastTolerance, std::sqrt(dx * dx + dy * dy + dz * dz) * kChordTolerance);
}

double SquaredDistanceToChord(const QPointF& p, const Projection::Flat& a, const Projection::Flat& b)
{
    const double abx = double(b.u) - a.u;
    const double aby = double(b.v) - a.v;
    const double apx = p.x() - a.u;
    const double apy = p.y() - a.v;
    const double length = abx * abx + aby * aby;
    const double t = length > 0 ? std::clamp((apx * abx + apy * aby) / length, 0.0, 1.0) : 0.0;
    const double ex = apx - t * abx;
    const double ey = apy - t * aby;
    return ex * ex + ey * ey;
}

} // namespace

ProjectedPath::ProjectedPath(const Toolpath& path, ViewDirection direction, const std::atomic<bool>* stop)
    : m_path(&path), m_direction(direction)
{
    const Projection project(direction, path.isLathe());
    const double tolerance = Tolerance(path.extents());
    const std::vector<PathSegment>& segments = path.segments();
    m_ends.reserve(segments.size());
    // Room for a few chords per arc, so that the points are rarely moved while they grow.
    m_points.reserve(segments.size() * 3 + 1);
    // Both are written from start to end at once: a large program's fill them with memory never touched before.
    AdviseLargePages(m_ends.data(), qsizetype(m_ends.capacity() * sizeof(quint32)));
    AdviseLargePages(m_points.data(), qsizetype(m_points.capacity() * sizeof(Flat)));
    add(project(path.origin()));
    m_all.grow(m_points.back());
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i % kProjectStopCheckEvery == 0 && stop && stop->load(std::memory_order_relaxed)) {
            *this = ProjectedPath();
            return;
        }
        if (segments[i].isArc())
            addArc(path, i, project, tolerance);
        else
            add(project(segments[i].end));
        m_ends.push_back(quint32(m_points.size() - 1));
    }
    m_holes.reserve(path.holes().size());
    for (const Hole& hole : path.holes())
        m_holes.push_back(project(hole.top));
    // The extents hold every point the tool passes through, arcs' curves included: the corners of their box,
    // flattened, bound the picture (exactly, in every view but the oblique one) without a look at each point.
    // The cutting moves' box the same way, for a picture of the part.
    const Extents& extents = path.extents();
    const Extents& cuts = path.cutExtents();
    for (int corner = 0; corner < 8; ++corner) {
        const Point3f point{corner & 1 ? extents.max.x : extents.min.x, corner & 2 ? extents.max.y : extents.min.y,
                            corner & 4 ? extents.max.z : extents.min.z};
        m_all.grow(project(point));
        const Point3f cut{corner & 1 ? cuts.max.x : cuts.min.x, corner & 2 ? cuts.max.y : cuts.min.y,
                          corner & 4 ? cuts.max.z : cuts.min.z};
        m_cuts.grow(project(cut));
    }
}

QRectF ProjectedPath::bounds() const
{
    return m_all.rect();
}

QRectF ProjectedPath::cutBounds() const
{
    return m_cuts.bounded ? m_cuts.rect() : m_all.rect();
}

QRectF ProjectedPath::Box::rect() const
{
    return bounded ? QRectF(QPointF(least.u, least.v), QPointF(most.u, most.v)) : QRectF();
}

void ProjectedPath::add(const Flat& point)
{
    m_points.push_back(point);
}

void ProjectedPath::Box::grow(const Flat& point)
{
    if (!bounded) {
        least = most = point;
        bounded = true;
        return;
    }
    least = {std::min(least.u, point.u), std::min(least.v, point.v)};
    most = {std::max(most.u, point.u), std::max(most.v, point.v)};
}

void ProjectedPath::addArc(const Toolpath& path, size_t segment, const Projection& project, double tolerance)
{
    const PathSegment& arc = path.segments()[segment];
    const Point3f start = path.start(segment);
    const PlaneAxes axes = AxesOf(arc.plane);
    const double sa = double(start[axes.a]) - arc.centre[axes.a];
    const double sb = double(start[axes.b]) - arc.centre[axes.b];
    const double ea = double(arc.end[axes.a]) - arc.centre[axes.a];
    const double eb = double(arc.end[axes.b]) - arc.centre[axes.b];
    const double r0 = std::hypot(sa, sb);
    const double r1 = std::hypot(ea, eb);
    const double radius = std::max(r0, r1);
    const double sweep = path.sweep(segment);
    const double step = tolerance < radius ? 2 * std::acos(1 - tolerance / radius) : M_PI / 2;
    const double most = std::ceil(std::abs(sweep) / (2 * M_PI) * kMostChordsPerTurn);
    const int chords = int(std::clamp(std::ceil(std::abs(sweep) / std::max(step, 1e-9)), 1.0, std::max(1.0, most)));
    // Each chord turns the radius by the same angle: one rotation, applied again and again, in place of a sine and
    // a cosine per point.
    const double turn = sweep / chords;
    const double cosTurn = std::cos(turn);
    const double sinTurn = std::sin(turn);
    double da = sa / std::max(r0, 1e-12);
    double db = sb / std::max(r0, 1e-12);
    Point3f point = start;
    for (int k = 1; k < chords; ++k) {
        const double t = double(k) / chords;
        const double rotated = da * cosTurn - db * sinTurn;
        db = da * sinTurn + db * cosTurn;
        da = rotated;
        const double r = r0 + (r1 - r0) * t;
        point[axes.a] = float(arc.centre[axes.a] + r * da);
        point[axes.b] = float(arc.centre[axes.b] + r * db);
        point[axes.c] = float(start[axes.c] + (double(arc.end[axes.c]) - start[axes.c]) * t);
        add(project(point));
    }
    add(project(arc.end));
}

qsizetype ProjectedPath::nearestSegment(const QPointF& point, double within) const
{
    double best = within * within;
    qsizetype nearest = -1;
    for (size_t i = 0; i < m_ends.size(); ++i) {
        for (size_t k = first(i); k < last(i); ++k) {
            const double distance = SquaredDistanceToChord(point, m_points[k], m_points[k + 1]);
            if (distance <= best) {
                best = distance;
                nearest = qsizetype(i);
            }
        }
    }
    return nearest;
}
