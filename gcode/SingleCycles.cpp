#include "gcode/SingleCycles.h"

namespace {

void Append(CycleMoves& moves, SegmentKind kind, double x, double z, bool threading = false)
{
    CycleMove move;
    move.kind = kind;
    move.x = x;
    move.z = z;
    move.threading = threading;
    moves.push_back(move);
}

} // namespace

void SingleCycles::pass(Kind kind, double startX, double startZ, double endX, double endZ, double taper,
                        CycleMoves& moves)
{
    if (kind == Kind::Facing) {
        Append(moves, SegmentKind::Rapid, startX, endZ + taper);
        Append(moves, SegmentKind::Feed, endX, endZ);
        Append(moves, SegmentKind::Feed, endX, startZ);
        Append(moves, SegmentKind::Rapid, startX, startZ);
        return;
    }
    const bool threading = kind == Kind::Threading;
    Append(moves, SegmentKind::Rapid, endX + taper, startZ);
    Append(moves, SegmentKind::Feed, endX, endZ, threading);
    // A thread is left at rapid: the spindle's sync ends with the cut.
    Append(moves, threading ? SegmentKind::Rapid : SegmentKind::Feed, startX, endZ);
    Append(moves, SegmentKind::Rapid, startX, startZ);
}
