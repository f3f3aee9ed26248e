#include "gcode/PeckCycles.h"

#include <algorithm>
#include <cmath>

bool PeckCycles::make(const Pecking& pecking, size_t maxMoves, CycleMoves& moves)
{
    const bool grooving = pecking.grooving;
    // c is the pecking axis, s the stepping one.
    const double c0 = grooving ? pecking.startX : pecking.startZ;
    const double c1 = grooving ? pecking.endX : pecking.endZ;
    const double s0 = grooving ? pecking.startZ : pecking.startX;
    const double s1 = grooving ? pecking.endZ : pecking.endX;
    const double depth = std::fabs(c1 - c0);
    const double width = std::fabs(s1 - s0);
    const double dc = AxisSign(c1 - c0);
    const double ds = AxisSign(s1 - s0);
    const double places = width < kCycleSame ? 1 : std::ceil(width / pecking.step - kCycleSame) + 1;
    const double pecks = pecking.peck > kCycleSame ? std::ceil(depth / pecking.peck - kCycleSame) : 1;
    if (places * pecks * 2 + places * 3 > double(maxMoves))
        return false;
    const auto go = [&moves, grooving](SegmentKind kind, double c, double s) {
        CycleMove move;
        move.kind = kind;
        move.x = grooving ? c : s;
        move.z = grooving ? s : c;
        moves.push_back(move);
    };
    for (int place = 0; place < int(places); ++place) {
        const double s = place + 1 == int(places) ? s1 : s0 + ds * pecking.step * place;
        if (place > 0)
            go(SegmentKind::Rapid, c0, s);
        double reached = 0;
        while (depth - reached > kCycleSame) {
            const double cut = pecking.peck > kCycleSame ? std::min(pecking.peck, depth - reached) : depth;
            if (reached > 0 && pecking.retract > 0)
                go(SegmentKind::Rapid, c0 + dc * (reached - pecking.retract), s);
            reached += cut;
            go(SegmentKind::Feed, c0 + dc * reached, s);
        }
        const double clear = place > 0 ? s - ds * pecking.relief : s;
        if (clear != s)
            go(SegmentKind::Rapid, c1, clear);
        go(SegmentKind::Rapid, c0, clear);
    }
    go(SegmentKind::Rapid, c0, s0);
    return true;
}
