// BlockRunner: a lathe's cycles, G70-G76 and the single cycles G90, G92 and G94 (G code system A).
#include "gcode/BlockRunner.h"

#include "gcode/PeckCycles.h"
#include "gcode/SingleCycles.h"
#include "gcode/ThreadingCycle.h"
#include "gcode/TurningCycles.h"

#include <cmath>

namespace {

using Reason = SkippedLine::Reason;

constexpr int kMostDivisions = 9999;

// A sequence number as P and Q write it: a whole number of at most five digits; -1 for anything else.
int SequenceOf(const Block& block, char letter)
{
    const double value = block.value(letter);
    return value >= 0 && value <= 99999 && value == std::floor(value) ? int(value) : -1;
}

// Words that only take their values from the first block of a cycle, and those of its second block.
bool WritesOnly(const Block& block, const char* letters)
{
    return (block.letters & ~Block::bits(letters)) == 0;
}

// P and Q of G74-G76 count the least input step (um, or 0.1 thou) unless written with a decimal point.
double Increments(const Block& block, char letter, double scale)
{
    const double value = std::fabs(block.value(letter)) * scale;
    return block.hasDecimalPoint(letter) ? value : value / (scale == 1.0 ? 1000 : 10000);
}

} // namespace

bool BlockRunner::runLatheCycle(const Block& block, int cycle, State& next, quint8 flags, Reason& reason)
{
    reason = Reason::LatheCycle;
    switch (cycle) {
    case 70:
    case 71:
    case 72:
    case 73:
        return runProfileCycle(block, cycle, next, flags, reason);
    case 74:
    case 75:
        return runPeckCycle(block, cycle, next, flags, reason);
    default:
        return runThreadingCycle(block, next, flags, reason);
    }
}

const BlockRunner::KnownProfile* BlockRunner::locateProfile(const Block& block, int p)
{
    const KnownProfile* known = std::find_if(std::begin(m_profiles), std::end(m_profiles),
                                             [p](const KnownProfile& profile) { return profile.p == p; });
    if (known != std::end(m_profiles))
        return known;
    // The next line's start: past this line's break, CR LF taken as one.
    qsizetype from = block.end;
    if (from < m_text.size() && m_text[from] == u'\r')
        ++from;
    if (from < m_text.size() && m_text[from] == u'\n' && (from == block.end || m_text[from - 1] == u'\r'))
        ++from;
    qsizetype found = 0;
    quint32 linesBefore = 0;
    if (!CycleProfile::locate(m_text, from, block.line, p, m_searchBudget, found, linesBefore))
        return nullptr;
    KnownProfile& added = m_profiles[m_nextProfile];
    m_nextProfile = (m_nextProfile + 1) % kKnownProfiles;
    added = {p, found, linesBefore};
    return &added;
}

void BlockRunner::passOverProfile(const Block& block)
{
    const int p = SequenceOf(block, 'P');
    const int q = SequenceOf(block, 'Q');
    const KnownProfile* known = p < 0 || q < 0 ? nullptr : locateProfile(block, p);
    qsizetype end = 0;
    quint32 linesBefore = 0;
    if (known && CycleProfile::locate(m_text, known->begin, known->linesBefore, q, m_searchBudget, end, linesBefore))
        m_skipThrough = std::max(m_skipThrough, linesBefore + 1);
}

CycleProfile::Outcome BlockRunner::profileOf(const Block& block, const State& state, Profile& profile)
{
    const int p = SequenceOf(block, 'P');
    const int q = SequenceOf(block, 'Q');
    const KnownProfile* known = p < 0 || q < 0 ? nullptr : locateProfile(block, p);
    if (!known)
        return CycleProfile::Outcome::NotFound;
    ProfileFrame frame;
    frame.x = state.position[0];
    frame.z = state.position[2];
    frame.shiftX = state.shift[0] + state.localShift[0];
    frame.shiftZ = state.shift[2] + state.localShift[2];
    frame.scale = state.modes.scale;
    frame.diameter = state.modes.diameter;
    frame.incremental = state.modes.incremental;
    frame.motion = state.modes.motion >= 0 && state.modes.motion <= 3 ? state.modes.motion : -1;
    const CycleProfile::Outcome outcome =
        CycleProfile::read(m_text, known->begin, known->linesBefore, q, frame, m_searchBudget, profile);
    if (outcome == CycleProfile::Outcome::Read &&
        (profile.moves.empty() || profile.moves.front().kind == SegmentKind::Arc))
        return CycleProfile::Outcome::NotFollowed;
    return outcome;
}

bool BlockRunner::runProfileCycle(const Block& block, int cycle, State& next, quint8 flags, Reason& reason)
{
    const double scale = next.modes.scale;
    LatheSettings& settings = next.lathe;
    const bool second = block.has('P') || block.has('Q');
    if (!second) {
        // The first block: depth and retract (G71 U R, G72 W R) or relief and divisions (G73 U W R).
        if (cycle == 71 || cycle == 72) {
            const char depth = cycle == 71 ? 'U' : 'W';
            if (!WritesOnly(block, cycle == 71 ? "URST" : "WRST"))
                return false;
            if (block.has(depth))
                settings.roughDepth = std::fabs(block.value(depth)) * scale;
            if (block.has('R'))
                settings.roughRetract = std::fabs(block.value('R')) * scale;
            settings.rough = settings.rough || block.has(depth);
            return true;
        }
        if (cycle == 73 && WritesOnly(block, "UWRST")) {
            if (block.has('U'))
                settings.reliefX = block.value('U') * scale;
            if (block.has('W'))
                settings.reliefZ = block.value('W') * scale;
            if (block.has('R')) {
                const double divisions = block.value('R');
                if (divisions < 1 || divisions > kMostDivisions || divisions != std::floor(divisions))
                    return false;
                settings.divisions = int(divisions);
            }
            settings.pattern = settings.pattern || block.has('R');
            return true;
        }
        return false;
    }
    // The two-block forms only: a one-block G71 writes D, another dialect's G71 names no P. The blocks of a
    // profile that is named are passed over all the same, as the control passes them, rather than drawn as moves.
    const bool roughing = cycle != 70;
    if (!block.has('P') || !block.has('Q') || !WritesOnly(block, cycle == 70 ? "PQFST" : "PQUWFST")) {
        if (roughing)
            passOverProfile(block);
        return false;
    }
    if (((cycle == 71 || cycle == 72) && !(settings.rough && settings.roughDepth > kCycleSame)) ||
        (cycle == 73 && !settings.pattern)) {
        passOverProfile(block);
        reason = Reason::IncompleteCycle;
        return false;
    }
    Profile profile;
    const CycleProfile::Outcome outcome = profileOf(block, next, profile);
    // The control goes on after the profile once it has roughed it; G70 goes on after its own block.
    if (roughing)
        passOverProfile(block);
    if (outcome != CycleProfile::Outcome::Read) {
        reason = outcome == CycleProfile::Outcome::NotFound ? Reason::ProfileNotFound : Reason::ProfileNotFollowed;
        return false;
    }
    if (profile.compensation)
        m_builder.note(PathNote::Kind::CutterCompensation, block.line);
    const double allowanceX = block.has('U') ? block.value('U') * scale / 2 : 0.0;
    const double allowanceZ = block.has('W') ? block.value('W') * scale : 0.0;
    const double x = next.position[0];
    const double z = next.position[2];
    CycleMoves moves;
    TurningCycles::Outcome made = TurningCycles::Outcome::Made;
    if (cycle == 70) {
        // G70 after G70 over one long profile would draw it again and again.
        if (profile.moves.size() + 1 > m_cycleMoveBudget)
            made = TurningCycles::Outcome::TooManyPasses;
        else
            TurningCycles::finishing(profile, x, z, moves);
    } else if (cycle == 73) {
        made = TurningCycles::pattern(profile, x, z, settings.reliefX, settings.reliefZ, settings.divisions, allowanceX,
                                      allowanceZ, m_cycleMoveBudget, moves);
    } else {
        TurningCycles::Roughing cut;
        cut.startX = x;
        cut.startZ = z;
        cut.depth = settings.roughDepth;
        cut.retract = settings.roughRetract;
        cut.allowanceX = allowanceX;
        cut.allowanceZ = allowanceZ;
        cut.facing = cycle == 72;
        // Type II: the first block moves along both axes.
        cut.pockets = profile.firstNamesX && profile.firstNamesZ;
        made = TurningCycles::roughing(profile, cut, m_cycleMoveBudget, moves);
    }
    if (made != TurningCycles::Outcome::Made) {
        reason = made == TurningCycles::Outcome::NotMonotonic ? Reason::ProfileNotFollowed : Reason::TooManyPasses;
        return false;
    }
    runCycleMoves(moves, block.line, flags, next);
    return true;
}

bool BlockRunner::runPeckCycle(const Block& block, int cycle, State& next, quint8 flags, Reason& reason)
{
    const double scale = next.modes.scale;
    const bool second = block.hasAny(Block::bits("XZUW"));
    if (!second) {
        if (!WritesOnly(block, "RST"))
            return false;
        if (block.has('R'))
            next.lathe.peckRetract = std::fabs(block.value('R')) * scale;
        return true;
    }
    // A one-block form writes I, K or D.
    if (!WritesOnly(block, "XZUWPQRFST"))
        return false;
    Target moved;
    target(block, next, false, moved);
    m_builder.nameAllAxes(next.position);
    PeckCycles::Pecking pecking;
    pecking.startX = next.position[0];
    pecking.startZ = next.position[2];
    pecking.endX = moved.end[0];
    pecking.endZ = moved.end[2];
    pecking.grooving = cycle == 75;
    // G74 pecks along Z by Q and steps along X by P; G75 the other way round.
    const char peck = pecking.grooving ? 'P' : 'Q';
    const char step = pecking.grooving ? 'Q' : 'P';
    pecking.peck = block.has(peck) ? Increments(block, peck, scale) : 0.0;
    pecking.step = block.has(step) ? Increments(block, step, scale) : 0.0;
    pecking.retract = next.lathe.peckRetract;
    pecking.relief = block.has('R') ? std::fabs(block.value('R')) * scale : 0.0;
    const double width = pecking.grooving ? pecking.endZ - pecking.startZ : pecking.endX - pecking.startX;
    if (std::fabs(width) > kCycleSame && pecking.step <= kCycleSame) {
        reason = Reason::IncompleteCycle;
        return false;
    }
    CycleMoves moves;
    if (!PeckCycles::make(pecking, m_cycleMoveBudget, moves)) {
        reason = Reason::TooManyPasses;
        return false;
    }
    runCycleMoves(moves, block.line, flags, next);
    return true;
}

bool BlockRunner::runThreadingCycle(const Block& block, State& next, quint8 flags, Reason& reason)
{
    const double scale = next.modes.scale;
    LatheSettings& settings = next.lathe;
    const bool second = block.hasAny(Block::bits("XZUW"));
    if (!second) {
        // P: finishing passes, chamfer and angle, two digits each; Q: the least depth of cut; R: the allowance.
        if (!WritesOnly(block, "PQRST"))
            return false;
        if (block.has('P')) {
            const double digits = block.value('P');
            if (digits < 0 || digits > 999999 || digits != std::floor(digits))
                return false;
            const int value = int(digits);
            settings.finishingPasses = value / 10000;
            settings.chamfer = value / 100 % 100;
            settings.angle = value % 100;
        }
        if (block.has('Q'))
            settings.minimumDepth = Increments(block, 'Q', scale);
        if (block.has('R'))
            settings.allowance = std::fabs(block.value('R')) * scale;
        settings.thread = settings.thread || block.has('P');
        return true;
    }
    if (!WritesOnly(block, "XZUWRPQFST"))
        return false;
    if (!settings.thread || !block.has('P') || !block.has('Q') || !block.has('F')) {
        reason = Reason::IncompleteCycle;
        return false;
    }
    Target moved;
    target(block, next, false, moved);
    m_builder.nameAllAxes(next.position);
    ThreadingCycle::Thread thread;
    thread.startX = next.position[0];
    thread.startZ = next.position[2];
    thread.rootX = moved.end[0];
    thread.endZ = moved.end[2];
    thread.taper = block.has('R') ? block.value('R') * scale : 0.0;
    thread.height = Increments(block, 'P', scale);
    thread.firstDepth = Increments(block, 'Q', scale);
    thread.minimumDepth = settings.minimumDepth;
    thread.allowance = std::min(settings.allowance, thread.height);
    thread.lead = next.feed;
    thread.finishingPasses = std::max(1, settings.finishingPasses);
    thread.chamfer = settings.chamfer * thread.lead / 10;
    thread.angle = settings.angle;
    if (thread.firstDepth <= kCycleSame && thread.height > thread.allowance + kCycleSame) {
        reason = Reason::IncompleteCycle;
        return false;
    }
    CycleMoves moves;
    if (!ThreadingCycle::make(thread, m_cycleMoveBudget, moves)) {
        reason = Reason::TooManyPasses;
        return false;
    }
    runCycleMoves(moves, block.line, flags, next);
    return true;
}

bool BlockRunner::runSingleCycle(const Block& block, State& next, bool entering, quint8 flags, Reason& reason)
{
    if (block.hasAny(Block::bits("IJK"))) {
        reason = Reason::Unreadable;
        return false;
    }
    if (!block.hasAny(Block::bits("XZUW")))
        return true;
    LatheSettings& settings = next.lathe;
    Target moved;
    target(block, next, false, moved);
    // The cycle's words stay in force while it does: a line of X alone cuts again to the Z before.
    if (entering && !(moved.written[0] && moved.written[2])) {
        reason = Reason::IncompleteCycle;
        return false;
    }
    // Incremental words count from the start, where the tool is.
    if (moved.written[0])
        settings.singleX = moved.end[0];
    if (moved.written[2])
        settings.singleZ = moved.end[2];
    if (block.has('R') || entering)
        settings.singleTaper = block.has('R') ? block.value('R') * next.modes.scale : 0.0;
    m_builder.nameAllAxes(next.position);
    const SingleCycles::Kind kind = next.modes.motion == 90   ? SingleCycles::Kind::Turning
                                    : next.modes.motion == 92 ? SingleCycles::Kind::Threading
                                                              : SingleCycles::Kind::Facing;
    CycleMoves moves;
    SingleCycles::pass(kind, next.position[0], next.position[2], settings.singleX, settings.singleZ,
                       settings.singleTaper, moves);
    runCycleMoves(moves, block.line, flags, next);
    return true;
}

void BlockRunner::runCycleMoves(const CycleMoves& moves, quint32 line, quint8 flags, State& next)
{
    m_cycleMoveBudget -= std::min(m_cycleMoveBudget, moves.size());
    // A cycle before the program has named X or Z starts where the tool is taken to be.
    m_builder.nameAllAxes(next.position);
    const double feed = next.feed;
    for (const CycleMove& move : moves) {
        const double end[3] = {move.x, next.position[1], move.z};
        const double length = std::hypot(end[0] - next.position[0], end[2] - next.position[2]);
        if (length < kCycleSame && move.kind != SegmentKind::Arc)
            continue;
        State timing = next;
        timing.feed = move.feed >= 0 ? move.feed : feed;
        if (move.threading) {
            // The lead is per revolution, at the spindle speed the thread is cut at.
            timing.modes.perRevolution = true;
            timing.modes.constantSurface = false;
        }
        const double radius = (std::fabs(next.position[0]) + std::fabs(end[0])) / 2;
        double cut = 0;
        if (move.kind == SegmentKind::Arc) {
            const double centre[3] = {move.centreX, next.position[1], move.centreZ};
            cut = m_builder.addArc(end, centre, ArcPlane::ZX, move.clockwise, 0, line, flags);
        } else {
            cut = m_builder.addLine(move.kind, end, line, flags);
            if (move.kind == SegmentKind::Rapid)
                cut = 0;
        }
        m_builder.addFeedSeconds(feedSeconds(timing, cut, radius, line));
        std::copy(end, end + 3, next.position);
    }
}
