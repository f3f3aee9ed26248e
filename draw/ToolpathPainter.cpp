#include "draw/ToolpathPainter.h"

#include "draw/ImageLines.h"
#include "draw/ToolColours.h"

#include <QPen>

#include <cmath>
#include <vector>

namespace {

// A point this close (in pixels, along both axes) to the last one drawn is passed over.
constexpr double kLeastStep = 0.75;
// Points gathered before they are handed to the painter in one polyline.
constexpr size_t kRunLength = 4096;
// How often, in segments, a frame looks at its stop flag.
constexpr size_t kFrameStopCheckEvery = 1 << 15;
// Highlighted segments drawn at most: a line's drilling cycle may make thousands.
constexpr size_t kMostHighlighted = 20000;

// Which side of the area a point lies beyond, as bits: left, right, above, below.
int Outside(const QPointF& p, const QRectF& area)
{
    return (p.x() < area.left() ? 1 : 0) | (p.x() > area.right() ? 2 : 0) | (p.y() < area.top() ? 4 : 0) |
           (p.y() > area.bottom() ? 8 : 0);
}

bool Included(SegmentKind kind, bool rapids)
{
    return (kind == SegmentKind::Rapid) == rapids;
}

} // namespace

bool ToolpathPainter::paint(QPainter& painter, const QRectF& area, const std::atomic<bool>* stop) const
{
    painter.save();
    painter.fillRect(area, m_style.background);
    // Plain thin lines on an image are written into its pixels, asked for before the clip below rules that out.
    std::optional<ImageLines> direct;
    if (!m_style.antialiased && m_style.lineWidth <= 1 && m_style.rapid.alpha() == 255 && m_style.feed.alpha() == 255)
        direct = ImageLines::For(painter, area);
    painter.setRenderHint(QPainter::Antialiasing, m_style.antialiased);
    painter.setClipRect(area, Qt::IntersectClip);
    ImageLines* lines = direct ? &*direct : nullptr;
    const bool done = m_path.toolpath() && paintPass(painter, lines, area, Pass::Rapids, stop) &&
                      paintPass(painter, lines, area, Pass::Cuts, stop);
    if (done)
        paintHoles(painter, area);
    painter.restore();
    return done;
}

bool ToolpathPainter::paintPass(QPainter& painter, ImageLines* direct, const QRectF& area, Pass pass,
                                const std::atomic<bool>* stop) const
{
    // Tool by tool, each in its colour (the rapids all in theirs), so that the pen changes once a tool however
    // often the program changes tools.
    const bool rapids = pass == Pass::Rapids;
    const std::vector<ToolUse>& tools = m_path.toolpath()->tools();
    const size_t count = std::max<size_t>(1, tools.size());
    for (size_t index = 0; index < count; ++index) {
        const int tool = tools.empty() ? -1 : tools[index].tool;
        if (m_style.onlyTool >= 0 && tool != m_style.onlyTool)
            continue;
        const QColor colour = rapids ? m_style.rapid : ToolColours::of(m_style, index, tools.size());
        if (!paintTool(painter, direct, area, rapids, tool, colour, stop))
            return false;
    }
    return true;
}

bool ToolpathPainter::paintTool(QPainter& painter, ImageLines* direct, const QRectF& area, bool rapids, int tool,
                                const QColor& colour, const std::atomic<bool>* stop) const
{
    if (direct) {
        direct->setPen(colour, rapids);
        return walkTool(rapids, tool, stop, [direct](const QPointF& point, bool starts) {
            if (starts)
                direct->moveTo(point);
            else
                direct->lineTo(point);
        });
    }

    QPen pen(colour, m_style.lineWidth);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    if (rapids)
        pen.setDashPattern({4, 4});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A little beyond the area, so that a line leaving it is drawn to its edge.
    const QRectF reach = area.adjusted(-2, -2, 2, 2);
    std::vector<QPointF> run;
    run.reserve(kRunLength + 1);
    auto flush = [&painter, &run] {
        if (run.size() > 1)
            painter.drawPolyline(run.data(), int(run.size()));
        run.clear();
    };
    QPointF last;
    const bool done = walkTool(rapids, tool, stop, [&](const QPointF& p, bool starts) {
        if (starts) {
            flush();
            last = p;
            run.push_back(last);
            return;
        }
        if (std::abs(p.x() - last.x()) < kLeastStep && std::abs(p.y() - last.y()) < kLeastStep)
            return;
        if ((Outside(p, reach) & Outside(last, reach)) != 0) {
            // Both ends beyond the same edge: nothing of it shows.
            flush();
            last = p;
            return;
        }
        if (run.size() >= kRunLength) {
            flush();
            run.push_back(last);
        }
        if (run.empty())
            run.push_back(last);
        run.push_back(p);
        last = p;
    });
    flush();
    return done;
}

template <typename Visit>
bool ToolpathPainter::walkTool(bool rapids, int tool, const std::atomic<bool>* stop, Visit&& visit) const
{
    const Toolpath& path = *m_path.toolpath();
    const SegmentList& segments = path.segments();
    const std::vector<ToolChange>& changes = path.toolChanges();
    const std::vector<ProjectedPath::Flat>& points = m_path.points();
    const size_t count = std::min(segments.size(), m_path.segmentCount());
    for (size_t run = 0; run < changes.size(); ++run) {
        if (tool >= 0 && changes[run].tool != tool)
            continue;
        const size_t end = run + 1 < changes.size() ? changes[run + 1].firstSegment : count;
        bool chained = false;
        for (size_t i = changes[run].firstSegment; i < std::min(end, count); ++i) {
            if (i % kFrameStopCheckEvery == 0 && stop && stop->load(std::memory_order_relaxed))
                return false;
            if (!Included(segments[i].kind, rapids)) {
                chained = false;
                continue;
            }
            const size_t first = m_path.first(i);
            if (!chained) {
                visit(m_transform.map(points[first].u, points[first].v), true);
                chained = true;
            }
            for (size_t k = first + 1; k <= m_path.last(i); ++k)
                visit(m_transform.map(points[k].u, points[k].v), false);
        }
    }
    return true;
}

void ToolpathPainter::paintHoles(QPainter& painter, const QRectF& area) const
{
    if (m_path.holes().empty())
        return;
    QPen pen(m_style.hole, m_style.lineWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // One bit per pixel of the area: a hole drilled again at every depth of a layered program is drawn once.
    const int width = std::max(1, int(std::ceil(area.width())));
    const int height = std::max(1, int(std::ceil(area.height())));
    std::vector<bool> drawn(size_t(width) * size_t(height));
    const double radius = m_style.holeRadius;
    const QRectF reach = area.adjusted(-radius, -radius, radius, radius);
    for (const ProjectedPath::Flat& hole : m_path.holes()) {
        const QPointF centre = m_transform.map(hole.u, hole.v);
        if (!reach.contains(centre))
            continue;
        const int x = std::clamp(int(centre.x() - area.left()), 0, width - 1);
        const int y = std::clamp(int(centre.y() - area.top()), 0, height - 1);
        const size_t pixel = size_t(y) * size_t(width) + size_t(x);
        if (drawn[pixel])
            continue;
        drawn[pixel] = true;
        painter.drawEllipse(centre, radius, radius);
    }
}

void ToolpathPainter::paintLines(QPainter& painter, quint32 first, quint32 last) const
{
    if (!m_path.toolpath() || first == 0 || last < first)
        return;
    const auto [begin, end] = m_path.toolpath()->segmentsOfLines(first, last);
    if (begin >= end || end > m_path.segmentCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(m_style.highlight, m_style.highlightWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(m_style.highlight);
    const std::vector<ProjectedPath::Flat>& points = m_path.points();
    std::vector<QPointF> line;
    for (size_t i = begin; i < std::min(end, begin + kMostHighlighted); ++i) {
        line.clear();
        for (size_t k = m_path.first(i); k <= m_path.last(i); ++k)
            line.push_back(m_transform.map(points[k].u, points[k].v));
        painter.drawPolyline(line.data(), int(line.size()));
        painter.drawEllipse(line.back(), m_style.highlightWidth, m_style.highlightWidth);
    }
    painter.restore();
}
