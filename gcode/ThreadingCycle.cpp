#include "gcode/ThreadingCycle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMostPasses = 10000;

} // namespace

bool ThreadingCycle::make(const Thread& thread, size_t maxMoves, CycleMoves& moves)
{
    const double rough = thread.height - thread.allowance;
    std::vector<double> depths;
    if (thread.firstDepth > kCycleSame) {
        double depth = 0;
        for (int n = 1; rough - depth > kCycleSame; ++n) {
            if (n > kMostPasses)
                return false;
            depth = std::min(rough, std::max(thread.firstDepth * std::sqrt(double(n)), depth + thread.minimumDepth));
            depths.push_back(depth);
        }
    }
    if (thread.finishingPasses > kMostPasses || (depths.size() + size_t(thread.finishingPasses)) * 5 > maxMoves)
        return false;
    depths.insert(depths.end(), size_t(thread.finishingPasses), thread.height);

    const double inward = AxisSign(thread.rootX - thread.startX);
    const double along = AxisSign(thread.endZ - thread.startZ);
    const double crest = thread.rootX - inward * thread.height;
    const double flank = std::tan(thread.angle / 2 * kPi / 180);
    const double length = std::fabs(thread.endZ - thread.startZ);
    const double chamfer = std::min(thread.chamfer, length);
    const auto go = [&moves, &thread](SegmentKind kind, double x, double z, bool cut) {
        CycleMove move;
        move.kind = kind;
        move.x = x;
        move.z = z;
        move.threading = cut;
        move.feed = cut ? thread.lead : -1;
        moves.push_back(move);
    };
    for (const double depth : depths) {
        const double back = -along * (thread.height - depth) * flank;
        const double x = crest + inward * depth;
        go(SegmentKind::Rapid, thread.startX, thread.startZ + back, false);
        go(SegmentKind::Rapid, x + thread.taper, thread.startZ + back, false);
        if (chamfer > kCycleSame) {
            // The taper runs on along the chamfer; the pull-out leaves at 45 degrees from where it starts.
            const double share = length > kCycleSame ? chamfer / length : 0.0;
            const double atChamfer = x + thread.taper * share;
            go(SegmentKind::Feed, atChamfer, thread.endZ + back - along * chamfer, true);
            go(SegmentKind::Feed, atChamfer - inward * chamfer, thread.endZ + back, true);
        } else {
            go(SegmentKind::Feed, x, thread.endZ + back, true);
        }
        go(SegmentKind::Rapid, thread.startX, thread.endZ + back, false);
    }
    go(SegmentKind::Rapid, thread.startX, thread.startZ, false);
    return true;
}
