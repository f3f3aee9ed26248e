#include "gcode/TurningCycles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Arcs of the profile are followed as chords this close to the curve when the cuts' ends are found.
constexpr double kSag = 1e-4;
constexpr int kMostChords = 4096;
// Beyond this many points times depths, working out the cuts would take longer than reading any program.
constexpr double kMostWork = 2e7;
constexpr double kNone = std::numeric_limits<double>::infinity();

// A point in the cycle's own axes: u steps from cut to cut, v is the axis each cut runs along.
struct Planar {
    double u;
    double v;
};

void Append(CycleMoves& moves, SegmentKind kind, double x, double z)
{
    CycleMove move;
    move.kind = kind;
    move.x = x;
    move.z = z;
    moves.push_back(move);
}

// The profile moved by (dx, dz), from the tool's place: its first move takes the profile's first block's motion.
void AppendMoved(const Profile& profile, double dx, double dz, bool ownFeeds, CycleMoves& moves)
{
    for (const CycleMove& step : profile.moves) {
        CycleMove move = step;
        move.x += dx;
        move.z += dz;
        move.centreX += dx;
        move.centreZ += dz;
        if (!ownFeeds)
            move.feed = -1;
        moves.push_back(move);
    }
}

// The profile as points, arcs as chords, in the cycle's axes.
std::vector<Planar> Points(const Profile& profile, double dx, double dz, bool facing)
{
    std::vector<Planar> points;
    const auto add = [&points, facing](double x, double z) { points.push_back(facing ? Planar{z, x} : Planar{x, z}); };
    double x = profile.moves.front().x + dx;
    double z = profile.moves.front().z + dz;
    add(x, z);
    for (size_t i = 1; i < profile.moves.size(); ++i) {
        const CycleMove& move = profile.moves[i];
        const double endX = move.x + dx;
        const double endZ = move.z + dz;
        if (move.kind == SegmentKind::Arc) {
            // In the lathe's plane Z is across and X up, as Toolpath::sweep has it.
            const double cx = move.centreX + dx;
            const double cz = move.centreZ + dz;
            const double sa = z - cz;
            const double sb = x - cx;
            const double ea = endZ - cz;
            const double eb = endX - cx;
            double sweep = std::atan2(sa * eb - sb * ea, sa * ea + sb * eb);
            if (move.clockwise)
                sweep = -sweep;
            if (sweep <= 0)
                sweep += kTwoPi;
            if (move.clockwise)
                sweep = -sweep;
            const double radius = std::hypot(sa, sb);
            const double step = radius > kSag ? 2 * std::acos(1 - kSag / radius) : kTwoPi;
            const int chords = std::clamp(int(std::ceil(std::fabs(sweep) / step)), 1, kMostChords);
            const double from = std::atan2(sb, sa);
            for (int chord = 1; chord < chords; ++chord) {
                const double angle = from + sweep * chord / chords;
                add(cx + radius * std::sin(angle), cz + radius * std::cos(angle));
            }
        }
        add(endX, endZ);
        x = endX;
        z = endZ;
    }
    return points;
}

// A stretch of one cut, along v as the cut goes, and the shallowest the profile comes in the gap before it.
struct Span {
    double begin;
    double end;
    double gap;
};

class RoughingPlan
{
public:
    RoughingPlan(const std::vector<Planar>& points, Planar start, double du, double dv)
        : m_start(start), m_du(du), m_dv(dv)
    {
        m_depth.reserve(points.size());
        m_along.reserve(points.size());
        for (const Planar& point : points) {
            m_depth.push_back(du * (point.u - start.u));
            m_along.push_back(dv * (point.v - start.v));
        }
    }

    double deepest() const { return *std::max_element(m_depth.begin(), m_depth.end()); }
    bool goesOneWay() const
    {
        for (size_t i = 1; i < m_along.size(); ++i) {
            if (m_along[i] < m_along[i - 1] - kCycleSame)
                return false;
        }
        return true;
    }
    bool onlyComesOut() const
    {
        for (size_t i = 1; i < m_depth.size(); ++i) {
            if (m_depth[i] > m_depth[i - 1] + kCycleSame)
                return false;
        }
        return true;
    }
    size_t size() const { return m_depth.size(); }

    // Where the cut at this depth is in stock: before the profile starts (there is no part there), and wherever
    // the profile lies deeper.
    std::vector<Span> spans(double level) const
    {
        std::vector<Span> spans;
        bool inside = m_depth[0] > level;
        double begin = 0;
        double gapBefore = kNone;
        double gap = inside ? kNone : m_depth[0];
        if (!inside && m_along[0] > kCycleSame)
            spans.push_back({0, m_along[0], kNone});
        for (size_t i = 1; i < m_depth.size(); ++i) {
            const double d = m_depth[i];
            if (inside == (d > level)) {
                if (!inside)
                    gap = std::min(gap, d);
                continue;
            }
            const double share = (m_depth[i - 1] - level) / (m_depth[i - 1] - d);
            const double crossing = m_along[i - 1] + share * (m_along[i] - m_along[i - 1]);
            if (inside) {
                close(spans, std::max(begin, 0.0), crossing, gapBefore, d, gap);
            } else {
                begin = crossing;
                gapBefore = std::min(gap, level);
            }
            inside = !inside;
        }
        if (inside)
            close(spans, std::max(begin, 0.0), m_along.back(), gapBefore, level, gap);
        return spans;
    }

    Planar at(double depth, double along) const { return {m_start.u + m_du * depth, m_start.v + m_dv * along}; }

private:
    static void close(std::vector<Span>& spans, double begin, double end, double gapBefore, double depth, double& gap)
    {
        if (end - begin > kCycleSame) {
            spans.push_back({begin, end, gapBefore});
            gap = depth;
        } else {
            // Too short to cut: the gaps either side are one.
            gap = std::min(gapBefore, depth);
        }
    }

    Planar m_start;
    double m_du;
    double m_dv;
    std::vector<double> m_depth; // from the start, positive into the stock
    std::vector<double> m_along; // from the start, positive the way the cuts go
};

} // namespace

TurningCycles::Outcome TurningCycles::roughing(const Profile& profile, const Roughing& cut, size_t maxMoves,
                                               CycleMoves& moves)
{
    const bool facing = cut.facing;
    const std::vector<Planar> points = Points(profile, cut.allowanceX, cut.allowanceZ, facing);
    const Planar start = facing ? Planar{cut.startZ, cut.startX} : Planar{cut.startX, cut.startZ};
    // The cuts step towards the profile's deepest point, and run the way the profile goes.
    const Planar* deepest = &points.front();
    for (const Planar& point : points) {
        if (std::fabs(point.u - start.u) > std::fabs(deepest->u - start.u))
            deepest = &point;
    }
    const double du = AxisSign(deepest->u - start.u);
    const double dv = points.back().v - points.front().v;
    if (std::fabs(dv) < kCycleSame)
        return Outcome::NotMonotonic;
    const RoughingPlan plan(points, start, du, AxisSign(dv));
    if (!plan.goesOneWay() || (!cut.pockets && !plan.onlyComesOut()))
        return Outcome::NotMonotonic;

    const double deepestDepth = plan.deepest();
    const double levels = deepestDepth > kCycleSame ? std::ceil((deepestDepth - kCycleSame) / cut.depth) - 1 : 0;
    if (levels * double(plan.size()) > kMostWork || levels * 4 > double(maxMoves))
        return Outcome::TooManyPasses;

    const SegmentKind approach = profile.moves.front().kind;
    double depth = 0;
    double along = 0;
    const auto go = [&](SegmentKind kind, double toDepth, double toAlong) {
        if (std::fabs(toDepth - depth) < kCycleSame && std::fabs(toAlong - along) < kCycleSame)
            return;
        const Planar point = plan.at(toDepth, toAlong);
        Append(moves, kind, facing ? point.v : point.u, facing ? point.u : point.v);
        depth = toDepth;
        along = toAlong;
    };
    const double e = cut.retract;
    for (int k = 1; k <= int(levels); ++k) {
        const double level = k * cut.depth;
        double clearance = level;
        for (const Span& span : plan.spans(level)) {
            clearance = std::min(clearance, span.gap);
            if (span.begin < kCycleSame && along < kCycleSame) {
                go(approach, level, 0);
            } else {
                // Over the profile, clear of it by the retract, and down into the stock.
                const double over = std::min(level, span.gap) - e;
                go(SegmentKind::Rapid, over, along);
                go(SegmentKind::Rapid, over, span.begin);
                go(SegmentKind::Feed, level, span.begin);
            }
            go(SegmentKind::Feed, level, span.end);
            go(SegmentKind::Feed, level - e, span.end - e);
        }
        go(SegmentKind::Rapid, clearance - e, along);
        go(SegmentKind::Rapid, clearance - e, 0);
        if (moves.size() > maxMoves)
            return Outcome::TooManyPasses;
    }
    // The last pass along the profile, leaving the allowance.
    AppendMoved(profile, cut.allowanceX, cut.allowanceZ, false, moves);
    moves[moves.size() - profile.moves.size()].kind = approach;
    Append(moves, SegmentKind::Rapid, cut.startX, cut.startZ);
    return moves.size() > maxMoves ? Outcome::TooManyPasses : Outcome::Made;
}

TurningCycles::Outcome TurningCycles::pattern(const Profile& profile, double startX, double startZ, double reliefX,
                                              double reliefZ, int passes, double allowanceX, double allowanceZ,
                                              size_t maxMoves, CycleMoves& moves)
{
    if (double(passes) * double(profile.moves.size() + 1) > double(maxMoves))
        return Outcome::TooManyPasses;
    for (int pass = 1; pass <= passes; ++pass) {
        // The relief shrinks evenly from the whole of it to none; the allowance stays.
        const double share = passes == 1 ? 0.0 : double(passes - pass) / (passes - 1);
        AppendMoved(profile, reliefX * share + allowanceX, reliefZ * share + allowanceZ, false, moves);
        Append(moves, SegmentKind::Rapid, startX, startZ);
    }
    return Outcome::Made;
}

void TurningCycles::finishing(const Profile& profile, double startX, double startZ, CycleMoves& moves)
{
    AppendMoved(profile, 0, 0, true, moves);
    Append(moves, SegmentKind::Rapid, startX, startZ);
}
