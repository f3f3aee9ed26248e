#include "gcode/BlockRunner.h"

#include "gcode/ArcGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using Reason = SkippedLine::Reason;

constexpr double kInch = 25.4;
constexpr double kFoot = 0.3048;
constexpr double kPi = 3.141592653589793;
constexpr int kMaxRepeats = 9999;
constexpr int kMaxTurns = 256;
// Under constant surface speed the spindle would turn without limit at the centre; the estimate takes no radius
// below this, where a clamp would have stopped the spindle long before.
constexpr double kSmallestRadius = 1.0;

constexpr quint32 kMillAxes = Block::bits("XYZ");
constexpr quint32 kLatheAxes = Block::bits("XYZUW");
constexpr quint32 kArcWords = Block::bits("IJKR");
constexpr quint32 kOtherAxes = Block::bits("ABC");
constexpr quint32 kMillOtherAxes = Block::bits("ABCUVW");
constexpr quint32 kModeWords = Block::bits("XYZUVWIJKR");
constexpr char kAxisLetters[3] = {'X', 'Y', 'Z'};
constexpr char kCentreLetters[3] = {'I', 'J', 'K'};

bool SamePoint(const double a[3], const double b[3])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

bool IsWholeNumber(double value)
{
    return value == std::floor(value);
}

} // namespace

BlockRunner::BlockRunner(ToolpathBuilder& builder, QStringView text, Mode mode, quint32 endAt)
    : m_builder(builder), m_text(text), m_mode(Mode::Undecided), m_searchBudget(text.size() * 4 + 1000000),
      m_endAt(endAt)
{
    if (mode != Mode::Undecided)
        decide(mode);
}

void BlockRunner::decide(Mode mode)
{
    m_mode = mode;
    if (mode != Mode::Lathe)
        return;
    // A T word read before the program showed its machine turned the turret.
    if (m_state.toolNamed)
        m_builder.changeTool(m_state.turretTool);
    // A lathe turns in the ZX plane and feeds per revolution unless told otherwise.
    if (!m_planeWritten)
        m_state.modes.plane = ArcPlane::ZX;
    m_state.modes.perRevolution = true;
}

bool BlockRunner::run(const Block& block)
{
    if (m_ended)
        return false;
    if (block.line <= m_skipThrough) {
        // A profile the control passes over once its cycle is done; its macro statements still open and close.
        if (block.unreadable && block.reason == Reason::Macro)
            m_macroBlocks.follow(m_text.sliced(block.begin, block.end - block.begin));
        return true;
    }
    if (block.tapeMark) {
        m_ended = m_started;
        return !m_ended;
    }
    if (block.unreadable) {
        m_started = true;
        if (block.reason == Reason::Macro) {
            m_macroBlocks.follow(m_text.sliced(block.begin, block.end - block.begin));
            if (m_macroBlocks.depth() < m_unclosedDepth)
                m_unclosedEnd = 0;
        }
        skip(block, block.reason);
        return true;
    }
    if (block.isEmpty())
        return true;
    m_started = true;
    m_evidence.gather(block);
    if (runPlainMove(block))
        return true;
    if (m_mode == Mode::Undecided) {
        bool needed = block.hasAny(kModeWords);
        for (int i = 0; i < block.gCount && !needed; ++i) {
            const int code = block.gCodes[i];
            needed = code == 70 || code == 80 || code == 500 || (code >= 700 && code <= 760) || code == 900 ||
                     code == 910 || code == 920 || code == 940 || code == 950 || code == 980 || code == 990;
        }
        if (needed)
            decide(m_evidence.verdict() == MachineEvidence::Verdict::Lathe ? Mode::Lathe : Mode::Mill);
    }
    if (block.hasM(98)) {
        skip(block, Reason::SubprogramCall);
        return true;
    }
    const bool ends = block.hasM(2) || block.hasM(30) || block.hasM(99);
    if (ends && m_macroBlocks.inside() && block.line != m_endAt) {
        // Whether the block around it runs is the macro's to say: the reading goes on, and the end is listed.
        if (m_unclosedEnd == 0) {
            m_unclosedEnd = block.line;
            m_unclosedDepth = m_macroBlocks.depth();
        }
        skip(block, Reason::EndInMacroBlock);
        return true;
    }
    if (isLathe() && ((block.has('X') && block.has('U')) || (block.has('Z') && block.has('W')))) {
        skip(block, Reason::Unreadable);
        return true;
    }

    Modes modes = m_state.modes;
    Actions actions;
    Reason reason = Reason::Unreadable;
    if (!applyCodes(block, modes, actions, reason)) {
        if (setsUnknownMotion(block)) {
            m_state.modes.motion = kUnknownMotion;
            m_state.modes.cycle = 0;
            m_state.cycleHasR = m_state.cycleHasBottom = false;
        }
        skip(block, reason);
        return true;
    }
    const bool otherAction = actions.dataSetting || actions.cancelShift || actions.shift || actions.localShift ||
                             actions.reference || actions.machineCoordinates || actions.fromReference;
    if (actions.latheCycle != 0 && (otherAction || actions.dwell)) {
        skip(block, Reason::Unreadable);
        return true;
    }
    if (actions.dwell && !dwellFits(block, modes, otherAction)) {
        skip(block, Reason::Unreadable);
        return true;
    }
    // A dwell whose time is written in X (or U) moves nothing.
    const bool dwellInAxis = actions.dwell && !block.has('P');
    const bool moves = !(otherAction || dwellInAxis) && actions.latheCycle == 0;
    if (moves && modes.cycle == 0 && modes.motion == kUnknownMotion &&
        block.hasAny((isLathe() ? kLatheAxes : kMillAxes) | kArcWords)) {
        skip(block, Reason::UnknownMotion);
        return true;
    }
    const bool straight = modes.cycle == 0 && modes.motion < 2;
    if (moves && straight && block.hasAny(kArcWords)) {
        // Corner rounding and chamfers on straight moves ("G1 X20 R2") are not followed.
        skip(block, Reason::Unreadable);
        return true;
    }
    // An arc or a cycle may still turn out impossible; only then is the state kept to go back to.
    if ((moves && !straight) || actions.latheCycle != 0)
        m_before = m_state;
    const bool entering = m_state.modes.cycle == 0 && modes.cycle != 0;
    const bool enteringSingle = m_state.modes.motion != modes.motion;
    State& next = m_state;
    next.modes = modes;
    if (actions.cancelShift)
        std::fill(next.shift, next.shift + 3, 0.0);
    applyWords(block, actions, next);
    if (block.has('T') || block.hasM(6))
        takeTool(block, next);

    const quint8 flags = block.blockDelete ? PathSegment::BlockDelete : 0;
    if (next.modes.cycle == 0)
        next.cycleHasR = next.cycleHasBottom = false;
    bool followed = true;
    if (dwellInAxis) {
        // The dwell alone, timed below.
    } else if (actions.dataSetting || actions.cancelShift) {
        // Offsets and shifts set aside: the path goes on in the coordinates the program writes.
    } else if (actions.shift || actions.localShift) {
        // The words say where the tool is in the new coordinates (G92), or where their zero lies in the old ones
        // (G52); the path is drawn on in the old ones, unbroken.
        Target shifted;
        target(block, next, true, shifted);
        if (actions.shift)
            nameAxes(shifted, next);
        for (int axis = 0; axis < 3; ++axis) {
            if (!shifted.written[axis])
                continue;
            if (actions.localShift)
                next.localShift[axis] = shifted.end[axis];
            else
                next.shift[axis] = next.position[axis] - shifted.end[axis] - next.localShift[axis];
        }
        m_builder.note(PathNote::Kind::CoordinateShift, block.line);
    } else if (actions.reference || actions.machineCoordinates || actions.fromReference) {
        Target moved;
        target(block, next, actions.machineCoordinates, moved);
        if (actions.reference)
            passOverUnknownAxes(block, next, moved);
        const bool written = moved.written[0] || moved.written[1] || moved.written[2];
        if (written || actions.reference) {
            nameAxes(moved, next);
            quint8 moveFlags = flags;
            SegmentKind kind = SegmentKind::Rapid;
            if (actions.reference) {
                moveFlags |= PathSegment::ReturnsToReference;
                m_builder.note(PathNote::Kind::ReferenceReturn, block.line);
            } else if (actions.machineCoordinates) {
                moveFlags |= PathSegment::MachineCoordinates;
                m_builder.note(PathNote::Kind::MachineCoordinates, block.line);
                kind = next.modes.motion == 1 ? SegmentKind::Feed : SegmentKind::Rapid;
            }
            line(kind, moved.end, block.line, moveFlags, next);
        }
    } else if (actions.latheCycle != 0) {
        followed = runLatheCycle(block, actions.latheCycle, next, flags, reason);
    } else if (next.modes.cycle != 0) {
        followed = runCycle(block, next, entering, flags, reason);
    } else if (next.modes.motion >= 90) {
        followed = runSingleCycle(block, next, enteringSingle, flags, reason);
    } else {
        followed = runMotion(block, next, flags, reason);
    }
    if (!followed) {
        m_state = m_before;
        skip(block, reason);
        return true;
    }
    if (actions.dwell)
        m_builder.addFeedSeconds(block.has('P')   ? dwellSeconds(block, 'P')
                                 : block.has('X') ? dwellSeconds(block, 'X')
                                                  : dwellSeconds(block, 'U'));
    m_planeWritten = m_planeWritten || block.hasG(170) || block.hasG(180) || block.hasG(190);

    if (block.blockDelete)
        m_builder.note(PathNote::Kind::BlockDelete, block.line);
    if (actions.compensation)
        m_builder.note(PathNote::Kind::CutterCompensation, block.line);
    if (actions.workOffset)
        m_builder.note(PathNote::Kind::WorkOffset, block.line);
    if (block.hasAny(isLathe() ? kOtherAxes : kMillOtherAxes))
        m_builder.note(PathNote::Kind::RotaryAxis, block.line);
    m_ended = ends;
    return !m_ended;
}

bool BlockRunner::setsUnknownMotion(const Block& block) const
{
    const bool lathe = isLathe();
    for (int i = 0; i < block.gCount; ++i) {
        switch (block.gCodes[i]) {
        case 22: // involute, exponential and 3-D circular interpolation
        case 23:
        case 24:
        case 32:
        case 33:
        case 34:
        case 52: // NURBS
        case 62:
        case 320: // threading
        case 330:
        case 331: // rigid tapping
        case 382: // probing
        case 383:
        case 384:
        case 385:
            return true;
        case 50: // a spline with axis words; G5 and G5.1 without them switch a high-speed mode
        case 51:
            if (block.hasAny(kMillAxes))
                return true;
            break;
        case 340: // variable lead and circular threading on a lathe; patterns and measuring on a mill
        case 350:
        case 360:
            if (lathe)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

bool BlockRunner::dwellFits(const Block& block, const Modes& modes, bool otherAction) const
{
    // A dwell and a return, a shift or a setting in one block are more than a control takes.
    if (otherAction)
        return false;
    const quint32 moving = (isLathe() ? kLatheAxes : kMillAxes) | kArcWords;
    if (!block.has('P')) {
        // The time is written in X (or U): with another axis word, what moves cannot be told.
        return !block.hasAny(moving & ~Block::bit(block.has('X') ? 'X' : 'U'));
    }
    // An arc reads P as its turns and a drilling cycle as its own dwell; a straight move takes the dwell first.
    return !block.hasAny(moving) || (modes.cycle == 0 && modes.motion < 2);
}

// Inlined: a move reads up to three axis words, and most lines are a move.
Q_ALWAYS_INLINE double BlockRunner::axisWord(const Block& block, int axis, const State& state, bool& written,
                                             bool& incremental) const
{
    const bool lathe = isLathe();
    const double toRadius = lathe && axis == 0 && state.modes.diameter ? 0.5 : 1.0;
    const char letter = kAxisLetters[axis];
    written = true;
    incremental = state.modes.incremental;
    if (block.has(letter))
        return block.value(letter) * state.modes.scale * toRadius;
    const char incrementalLetter = axis == 0 ? 'U' : axis == 2 ? 'W' : 0;
    if (lathe && incrementalLetter && block.has(incrementalLetter)) {
        incremental = true;
        return block.value(incrementalLetter) * state.modes.scale * toRadius;
    }
    written = false;
    return 0;
}

void BlockRunner::passOverUnknownAxes(const Block& block, const State& state, Target& target) const
{
    // An incremental word along an axis whose place is still unknown puts the intermediate point nowhere known:
    // that axis stays unknown, as the return leaves it.
    for (int axis = 0; axis < 3; ++axis) {
        if (!target.written[axis] || m_builder.isNamed(axis))
            continue;
        bool written = false;
        bool incremental = false;
        axisWord(block, axis, state, written, incremental);
        if (incremental) {
            target.written[axis] = false;
            target.end[axis] = target.start[axis] = state.position[axis];
        }
    }
}

bool BlockRunner::runPlainMove(const Block& block)
{
    // Most lines of a large program are this: X, Y and Z words (U and W on a lathe) and an F, after a G0 to G3 or
    // none, in the modes in force, with the arc's centre (I, J, K or R) for G2 and G3. They take the short way;
    // anything more goes the whole way through run().
    if (m_mode == Mode::Undecided || block.mCount != 0 || block.blockDelete || m_state.modes.cycle != 0)
        return false;
    int motion = m_state.modes.motion;
    if (block.gCount == 1 && block.gCodes[0] >= 0 && block.gCodes[0] <= 30 && block.gCodes[0] % 10 == 0)
        motion = block.gCodes[0] / 10;
    else if (block.gCount != 0 || motion < 0 || motion >= 4)
        return false;
    const quint32 axes = isLathe() ? kLatheAxes : kMillAxes;
    const quint32 words = (motion >= 2 ? axes | kArcWords : axes) | Block::bit('F');
    if ((block.letters & ~words) != 0 || (block.letters & axes) == 0)
        return false;
    if (isLathe() && ((block.has('X') && block.has('U')) || (block.has('Z') && block.has('W'))))
        return false;
    const int motionBefore = m_state.modes.motion;
    const double feedBefore = m_state.feed;
    m_state.modes.motion = motion;
    if (block.has('F'))
        m_state.feed = block.value('F') * m_state.modes.scale;
    if (motion >= 2) {
        // An arc that cannot be drawn changes nothing: run() then goes the whole way and lists it.
        Reason reason = Reason::Unreadable;
        if (runArc(block, m_state, 0, reason))
            return true;
        m_state.modes.motion = motionBefore;
        m_state.feed = feedBefore;
        return false;
    }
    Target moved;
    target(block, m_state, false, moved);
    nameAxes(moved, m_state);
    line(motion == 0 ? SegmentKind::Rapid : SegmentKind::Feed, moved.end, block.line, 0, m_state);
    return true;
}

bool BlockRunner::applyCodes(const Block& block, Modes& modes, Actions& actions, Reason& reason) const
{
    const bool lathe = isLathe();
    const bool latheAxes = block.hasAny(Block::bits("XZUW"));
    for (int i = 0; i < block.gCount; ++i) {
        const int code = block.gCodes[i];
        switch (code) {
        case 0:
        case 10:
        case 20:
        case 30:
            modes.motion = code / 10;
            modes.cycle = 0;
            break;
        case 40:
            actions.dwell = true;
            break;
        case 70:
        case 80:
            modes.diameter = code == 70;
            break;
        case 90:  // exact stop
        case 110: // data setting off
        case 150: // polar coordinates off
        case 400: // cutter compensation off
        case 430: // tool length offsets: the path is drawn for the programmed point
        case 440:
        case 490:
        case 501: // mirror image off
        case 610: // cutting modes
        case 611:
        case 620:
        case 630:
        case 640:
        case 670: // modal macro call off
        case 690: // rotation off
            break;
        case 100:
            actions.dataSetting = true;
            break;
        case 170:
        case 180:
        case 190:
            modes.plane = code == 170 ? ArcPlane::XY : code == 180 ? ArcPlane::ZX : ArcPlane::YZ;
            break;
        case 200:
        case 210:
            modes.scale = code == 200 ? kInch : 1.0;
            break;
        case 280:
        case 300:
            actions.reference = true;
            break;
        case 290:
            actions.fromReference = true;
            break;
        case 410:
        case 420:
            actions.compensation = true;
            break;
        case 500:
            // On a lathe: a spindle speed clamp with S, a coordinate shift with axes. On a mill: scaling off.
            actions.speedClamp = lathe && block.has('S');
            actions.shift = lathe && latheAxes;
            break;
        case 520:
            actions.localShift = true;
            break;
        case 530:
            actions.machineCoordinates = true;
            break;
        case 540:
        case 541:
        case 550:
        case 560:
        case 570:
        case 580:
        case 590:
        case 591:
        case 592:
        case 593:
        case 594:
        case 595:
        case 596:
        case 597:
        case 598:
        case 599:
            actions.workOffset = true;
            break;
        case 650:
        case 660:
            reason = Reason::SubprogramCall;
            return false;
        case 700:
        case 710:
        case 720:
        case 730:
        case 740:
        case 750:
        case 760:
            if (lathe) {
                actions.latheCycle = code / 10;
                break;
            }
            if (code == 700 || code == 710 || code == 720 || code == 750) {
                reason = Reason::UnknownCode;
                return false;
            }
            modes.cycle = code / 10;
            break;
        case 800:
            modes.cycle = 0;
            break;
        case 810:
        case 820:
        case 830:
        case 840:
        case 850:
        case 860:
        case 870:
        case 880:
        case 890:
            modes.cycle = code / 10;
            break;
        case 900:
        case 920:
        case 940:
            // A lathe's single cycles: turning, threading, facing.
            if (lathe && latheAxes) {
                modes.motion = code / 10;
                modes.cycle = 0;
                break;
            }
            if (code == 900)
                modes.incremental = false;
            else if (code == 920)
                actions.shift = !lathe;
            else
                modes.perRevolution = false;
            break;
        case 910:
            modes.incremental = true;
            break;
        case 901:
        case 911:
            modes.centreAbsolute = code == 901;
            break;
        case 921:
            actions.cancelShift = true;
            break;
        case 950:
            modes.perRevolution = true;
            break;
        case 960:
        case 970:
            modes.constantSurface = code == 960;
            break;
        case 980:
        case 990:
            if (lathe)
                modes.perRevolution = code == 990;
            else
                modes.returnToInitial = code == 980;
            break;
        default:
            reason = Reason::UnknownCode;
            return false;
        }
    }
    return true;
}

void BlockRunner::applyWords(const Block& block, const Actions& actions, State& next) const
{
    if (block.has('F'))
        next.feed = block.value('F') * next.modes.scale;
    if (block.has('S')) {
        const double s = block.value('S');
        if (actions.speedClamp)
            next.speedClamp = s;
        else if (next.modes.constantSurface)
            next.surfaceSpeed = next.modes.scale == 1.0 ? s : s * kFoot;
        else
            next.spindle = s;
    }
}

void BlockRunner::takeTool(const Block& block, State& next)
{
    if (block.has('T')) {
        const int tool = int(std::clamp(block.value('T'), 0.0, 99999999.0));
        next.selectedTool = tool;
        // Four digits (or three, the leading zero left out): the tool, then its offset.
        next.turretTool = block.toolDigits >= 3 ? tool / 100 : tool;
        next.toolNamed = true;
        if (isLathe())
            m_builder.changeTool(next.turretTool);
    }
    // M6 is a mill's, whatever is yet to tell the machine.
    if (block.hasM(6) && m_mode != Mode::Lathe)
        m_builder.changeTool(next.selectedTool);
}

// One axis of the target; inlined with the axis a constant, so that its letters and whether it is a lathe's
// diameter are known where it is compiled.
Q_ALWAYS_INLINE void BlockRunner::targetAxis(const Block& block, const State& state, bool machine, int axis,
                                             Target& target) const
{
    bool incremental = false;
    const double value = axisWord(block, axis, state, target.written[axis], incremental);
    const double here = state.position[axis];
    if (!target.written[axis]) {
        target.end[axis] = target.start[axis] = here;
        return;
    }
    if (machine)
        incremental = false;
    const double offset = machine ? 0.0 : state.shift[axis] + state.localShift[axis];
    target.end[axis] = incremental ? here + value : value + offset;
    // An axis named for the first time starts where its first absolute word puts it, or at 0.
    target.start[axis] = m_builder.isNamed(axis) || incremental ? here : target.end[axis];
}

void BlockRunner::target(const Block& block, const State& state, bool machine, Target& target) const
{
    targetAxis(block, state, machine, 0, target);
    targetAxis(block, state, machine, 1, target);
    targetAxis(block, state, machine, 2, target);
}

void BlockRunner::nameAxes(const Target& target, State& state)
{
    if (m_builder.allNamed())
        return;
    for (int axis = 0; axis < 3; ++axis) {
        if (!target.written[axis] || m_builder.isNamed(axis))
            continue;
        state.position[axis] = target.start[axis];
        m_builder.nameAxis(axis, target.start[axis]);
    }
}

void BlockRunner::line(SegmentKind kind, const double end[3], quint32 line, quint8 flags, State& state)
{
    if (end[1] != state.position[1])
        m_evidence.sawYMotion();
    const double length = m_builder.addLine(kind, end, line, flags);
    if (kind == SegmentKind::Feed)
        m_builder.addFeedSeconds(
            feedSeconds(state, length, (std::fabs(state.position[0]) + std::fabs(end[0])) / 2, line));
    std::copy(end, end + 3, state.position);
}

bool BlockRunner::runMotion(const Block& block, State& next, quint8 flags, Reason& reason)
{
    const quint32 axes = isLathe() ? kLatheAxes : kMillAxes;
    if (next.modes.motion >= 2)
        return block.hasAny(axes | kArcWords) ? runArc(block, next, flags, reason) : true;
    if (!block.hasAny(axes))
        return true;
    Target moved;
    target(block, next, false, moved);
    nameAxes(moved, next);
    line(next.modes.motion == 0 ? SegmentKind::Rapid : SegmentKind::Feed, moved.end, block.line, flags, next);
    return true;
}

bool BlockRunner::runArc(const Block& block, State& next, quint8 flags, Reason& reason)
{
    reason = Reason::ImpossibleArc;
    const bool clockwise = next.modes.motion == 2;
    const PlaneAxes axes = AxesOf(next.modes.plane);
    Target moved;
    target(block, next, false, moved);
    const double* start = moved.start;
    const double* end = moved.end;
    double centre[3] = {start[0], start[1], start[2]};
    if (block.has('R')) {
        if (!CentreFromRadius(start[axes.a], start[axes.b], end[axes.a], end[axes.b],
                              block.value('R') * next.modes.scale, clockwise, centre[axes.a], centre[axes.b]))
            return false;
    } else {
        const char letterA = kCentreLetters[axes.a];
        const char letterB = kCentreLetters[axes.b];
        if (!block.has(letterA) && !block.has(letterB))
            return false;
        for (const int axis : {axes.a, axes.b}) {
            const char letter = kCentreLetters[axis];
            const double value = block.has(letter) ? block.value(letter) * next.modes.scale : 0.0;
            centre[axis] =
                next.modes.centreAbsolute ? value + next.shift[axis] + next.localShift[axis] : start[axis] + value;
        }
        const double fromStart = Hypot(start[axes.a] - centre[axes.a], start[axes.b] - centre[axes.b]);
        const double fromEnd = Hypot(end[axes.a] - centre[axes.a], end[axes.b] - centre[axes.b]);
        // The end must lie on the circle, give or take the rounding of written coordinates.
        if (fromStart < kCoincidentMm || std::fabs(fromStart - fromEnd) > std::max(0.005, fromStart * 1e-3))
            return false;
    }
    int extraTurns = 0;
    if (block.has('P')) {
        const double turns = block.value('P');
        if (turns < 1 || !IsWholeNumber(turns)) {
            reason = Reason::Unreadable;
            return false;
        }
        if (turns > kMaxTurns) {
            reason = Reason::TooManyTurns;
            return false;
        }
        extraTurns = int(turns) - 1;
    }
    nameAxes(moved, next);
    m_builder.nameAllAxes(next.position);
    if (next.modes.plane != ArcPlane::ZX || end[1] != next.position[1])
        m_evidence.sawYMotion();
    const double length = m_builder.addArc(end, centre, next.modes.plane, clockwise, extraTurns, block.line, flags);
    m_builder.addFeedSeconds(feedSeconds(next, length, (std::fabs(start[0]) + std::fabs(end[0])) / 2, block.line));
    std::copy(end, end + 3, next.position);
    return true;
}

bool BlockRunner::runCycle(const Block& block, State& next, bool entering, quint8 flags, Reason& reason)
{
    const bool lathe = isLathe();
    // A lathe drills along its spindle, Z; a mill along the axis square to its plane.
    const PlaneAxes axes = lathe ? PlaneAxes{0, 1, 2} : AxesOf(next.modes.plane);
    const quint32 positionWords = lathe ? Block::bits("XUYZWR")
                                        : Block::bit(kAxisLetters[axes.a]) | Block::bit(kAxisLetters[axes.b]) |
                                              Block::bit(kAxisLetters[axes.c]) | Block::bit('R');
    if (!block.hasAny(positionWords))
        return true;
    Target moved;
    target(block, next, false, moved);
    // The drilling axis's word is the bottom, not a place to go: the tool starts where it is, or at R when the
    // program has not yet said where that is.
    const bool levelKnown = m_builder.isNamed(axes.c);
    const double rWord = block.has('R') ? block.value('R') * next.modes.scale : 0.0;
    const double rOffset = next.shift[axes.c] + next.localShift[axes.c];
    const double level =
        levelKnown || !block.has('R') || next.modes.incremental ? next.position[axes.c] : rWord + rOffset;
    moved.start[axes.c] = level;
    moved.written[axes.c] = moved.written[axes.c] || !levelKnown;
    if (entering)
        next.initialLevel = level;
    if (block.has('R')) {
        next.cycleR = next.modes.incremental ? next.initialLevel + rWord : rWord + rOffset;
        next.cycleHasR = true;
    } else if (!next.cycleHasR) {
        next.cycleR = level;
    }
    bool bottomWritten = false;
    bool bottomIncremental = false;
    const double bottomWord = axisWord(block, axes.c, next, bottomWritten, bottomIncremental);
    if (bottomWritten) {
        next.cycleBottom = bottomIncremental ? next.cycleR + bottomWord : bottomWord + rOffset;
        next.cycleHasBottom = true;
    } else if (!next.cycleHasBottom) {
        reason = Reason::IncompleteCycle;
        return false;
    }
    if (block.has('Q'))
        next.peck = std::fabs(block.value('Q')) * next.modes.scale;
    if (block.has('P'))
        next.cycleDwell = dwellSeconds(block, 'P');

    double repeats = 1;
    if (block.has('K') || block.has('L')) {
        repeats = block.value(block.has('K') ? 'K' : 'L');
        if (repeats < 0 || !IsWholeNumber(repeats)) {
            reason = Reason::Unreadable;
            return false;
        }
        if (repeats > kMaxRepeats || repeats - 1 > double(m_repeatBudget)) {
            reason = Reason::TooManyRepeats;
            return false;
        }
        if (repeats > 1)
            m_repeatBudget -= qint64(repeats) - 1;
    }

    nameAxes(moved, next);
    m_builder.nameAllAxes(next.position);
    // The hole position steps by the written increment on every repeat, or stays put when written absolute.
    double step[3] = {0, 0, 0};
    double spot[3] = {next.position[0], next.position[1], next.position[2]};
    for (const int axis : {axes.a, axes.b}) {
        if (!moved.written[axis])
            continue;
        bool written = false;
        bool incremental = false;
        const double value = axisWord(block, axis, next, written, incremental);
        if (incremental) {
            step[axis] = value;
            spot[axis] = next.position[axis];
        } else {
            spot[axis] = moved.end[axis];
        }
    }
    const double r = next.cycleR;
    const double bottom = next.cycleBottom;
    const double retract = lathe || next.modes.returnToInitial ? next.initialLevel : r;
    const bool feedsOut =
        next.modes.cycle == 74 || next.modes.cycle == 84 || next.modes.cycle == 85 || next.modes.cycle == 89;
    const quint8 cycleFlags = flags | PathSegment::DrillingCycle;
    const double depth = std::fabs(r - bottom);
    for (int hole = 0; hole < int(repeats); ++hole) {
        double point[3] = {next.position[0], next.position[1], next.position[2]};
        point[axes.a] = spot[axes.a] + step[axes.a];
        point[axes.b] = spot[axes.b] + step[axes.b];
        spot[axes.a] = point[axes.a];
        spot[axes.b] = point[axes.b];
        if (!SamePoint(point, next.position))
            line(SegmentKind::Rapid, point, block.line, cycleFlags, next);
        double top[3] = {point[0], point[1], point[2]};
        top[axes.c] = r;
        if (!SamePoint(top, next.position))
            line(SegmentKind::Rapid, top, block.line, cycleFlags, next);
        double down[3] = {point[0], point[1], point[2]};
        down[axes.c] = bottom;
        line(SegmentKind::Feed, down, block.line, cycleFlags, next);
        m_builder.addFeedSeconds(next.cycleDwell);
        if ((next.modes.cycle == 83) && next.peck > 0 && next.peck < depth) {
            // Each peck but the last goes back up to R and down again to where it stopped.
            const double pecks = std::ceil(depth / next.peck);
            m_builder.addUnseenLength(SegmentKind::Rapid, next.peck * pecks * (pecks - 1));
        }
        double up[3] = {point[0], point[1], point[2]};
        if (feedsOut) {
            up[axes.c] = r;
            line(SegmentKind::Feed, up, block.line, cycleFlags, next);
        }
        up[axes.c] = retract;
        if (!SamePoint(up, next.position))
            line(SegmentKind::Rapid, up, block.line, cycleFlags, next);
        m_builder.addHole(top, down, block.line);
    }
    return true;
}

double BlockRunner::feedSeconds(const State& state, double length, double radius, quint32 line)
{
    if (length <= 0)
        return 0;
    double rate = state.feed;
    if (state.modes.perRevolution) {
        double rpm = state.spindle;
        if (state.modes.constantSurface) {
            rpm = state.surfaceSpeed * 1000 / (2 * kPi * std::max(radius, kSmallestRadius));
            if (state.speedClamp > 0)
                rpm = std::min(rpm, state.speedClamp);
        }
        if (!(rpm > 0)) {
            m_builder.note(PathNote::Kind::NoSpindleSpeed, line);
            return 0;
        }
        rate *= rpm;
    }
    if (!(rate > 0)) {
        m_builder.note(PathNote::Kind::NoFeedRate, line);
        return 0;
    }
    return length / rate * 60;
}

double BlockRunner::dwellSeconds(const Block& block, char letter)
{
    if (!block.has(letter))
        return 0;
    const double value = std::fabs(block.value(letter));
    // P counts milliseconds unless written with a decimal point; X and U count seconds.
    return letter == 'P' && !block.hasDecimalPoint('P') ? value / 1000 : value;
}

void BlockRunner::skip(const Block& block, Reason reason)
{
    m_builder.skip(block.line, reason, m_text.sliced(block.begin, block.end - block.begin));
}
