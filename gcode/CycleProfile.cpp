#include "gcode/CycleProfile.h"

#include "gcode/ArcGeometry.h"
#include "gcode/BlockScanner.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kProfileWords = Block::bits("XZUWIKRFST");

// What a block of the profile may ask for: moves, compensation, and the spindle and feed modes that G70 cuts with.
bool IsProfileCode(int code)
{
    switch (code) {
    case 0:
    case 10:
    case 20:
    case 30:
    case 400:
    case 410:
    case 420:
    case 960:
    case 970:
    case 980:
    case 990:
        return true;
    default:
        return false;
    }
}

bool IsProfileBlock(const Block& block)
{
    if (block.unreadable || block.tapeMark || block.blockDelete || (block.letters & ~kProfileWords) != 0)
        return false;
    if ((block.has('X') && block.has('U')) || (block.has('Z') && block.has('W')))
        return false;
    for (int i = 0; i < block.gCount; ++i) {
        if (!IsProfileCode(block.gCodes[i]))
            return false;
    }
    // Calls and ends leave the profile: no control cuts a shape through them.
    return !(block.hasM(98) || block.hasM(99) || block.hasM(2) || block.hasM(30));
}

// Follows one block of the profile from the frame's place, which it moves on; false when it cannot be followed.
bool Follow(const Block& block, ProfileFrame& frame, double& feed, Profile& profile)
{
    if (!IsProfileBlock(block))
        return false;
    for (int i = 0; i < block.gCount; ++i) {
        const int code = block.gCodes[i];
        if (code <= 30)
            frame.motion = code / 10;
        profile.compensation = profile.compensation || code == 410 || code == 420;
    }
    if (block.has('F'))
        feed = block.value('F') * frame.scale;
    const bool namesX = block.has('X') || block.has('U');
    const bool namesZ = block.has('Z') || block.has('W');
    const bool arcWords = block.hasAny(Block::bits("IKR"));
    if (!namesX && !namesZ && !arcWords)
        return true;
    if (frame.motion < 0 || frame.motion > 3 || (frame.motion < 2 && arcWords))
        return false;
    const double toRadius = frame.diameter ? 0.5 : 1.0;
    double x = frame.x;
    double z = frame.z;
    if (block.has('X'))
        x = block.value('X') * frame.scale * toRadius + (frame.incremental ? frame.x : frame.shiftX);
    else if (block.has('U'))
        x = frame.x + block.value('U') * frame.scale * toRadius;
    if (block.has('Z'))
        z = block.value('Z') * frame.scale + (frame.incremental ? frame.z : frame.shiftZ);
    else if (block.has('W'))
        z = frame.z + block.value('W') * frame.scale;
    CycleMove move;
    move.kind = frame.motion == 0 ? SegmentKind::Rapid : SegmentKind::Feed;
    move.x = x;
    move.z = z;
    move.feed = feed;
    if (frame.motion >= 2) {
        move.kind = SegmentKind::Arc;
        move.clockwise = frame.motion == 2;
        // The lathe's plane: Z across, X up.
        if (block.has('R')) {
            if (!CentreFromRadius(frame.z, frame.x, z, x, block.value('R') * frame.scale, move.clockwise, move.centreZ,
                                  move.centreX))
                return false;
        } else {
            if (!block.has('I') && !block.has('K'))
                return false;
            move.centreX = frame.x + (block.has('I') ? block.value('I') * frame.scale : 0.0);
            move.centreZ = frame.z + (block.has('K') ? block.value('K') * frame.scale : 0.0);
            const double fromStart = Hypot(frame.x - move.centreX, frame.z - move.centreZ);
            const double fromEnd = Hypot(x - move.centreX, z - move.centreZ);
            if (fromStart < kCoincidentMm || std::fabs(fromStart - fromEnd) > std::max(0.005, fromStart * 1e-3))
                return false;
        }
        // A full circle is no part of a shape a lathe turns.
        if (Hypot(x - frame.x, z - frame.z) < kCoincidentMm)
            return false;
    }
    profile.moves.push_back(move);
    frame.x = x;
    frame.z = z;
    return true;
}

} // namespace

bool CycleProfile::locate(QStringView text, qsizetype from, quint32 linesBefore, int p, qint64& budget,
                          qsizetype& found, quint32& foundLinesBefore)
{
    // After the cycle first, where a roughing cycle's shape is written; then from the start, where G70 finds it.
    const std::pair<qsizetype, quint32> starts[2] = {{from, linesBefore}, {0, 0}};
    for (const auto& [start, lines] : starts) {
        BlockScanner scanner(text, start, lines);
        Block block;
        qsizetype lineStart = scanner.position();
        while (budget > 0 && scanner.next(block)) {
            budget -= scanner.position() - lineStart;
            if (block.sequence == p) {
                found = block.begin;
                foundLinesBefore = block.line - 1;
                return true;
            }
            lineStart = scanner.position();
            if (start == 0 && lineStart >= from)
                break;
        }
    }
    return false;
}

CycleProfile::Outcome CycleProfile::read(QStringView text, qsizetype from, quint32 linesBefore, int q,
                                         const ProfileFrame& frame, qint64& budget, Profile& profile)
{
    BlockScanner scanner(text, from, linesBefore);
    Block block;
    ProfileFrame here = frame;
    double feed = -1;
    qsizetype lineStart = scanner.position();
    bool first = true;
    while (budget > 0 && scanner.next(block)) {
        budget -= scanner.position() - lineStart;
        lineStart = scanner.position();
        if (first) {
            profile.firstNamesX = block.has('X') || block.has('U');
            profile.firstNamesZ = block.has('Z') || block.has('W');
            first = false;
        }
        if (!block.isEmpty() || block.unreadable || block.tapeMark) {
            if (!Follow(block, here, feed, profile))
                return Outcome::NotFollowed;
        }
        if (block.sequence == q) {
            profile.lastLine = block.line;
            return Outcome::Read;
        }
    }
    return Outcome::NotFound;
}
