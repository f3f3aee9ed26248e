#include "gcode/GCodeReader.h"

#include "gcode/BlockRunner.h"
#include "gcode/BlockScanner.h"

namespace {

// The most a Brevant server sends of a program for viewing: a text of exactly this length was probably cut there.
constexpr qsizetype kServerViewCut = 50000;
// How often, in characters, the reader reports its progress and asks whether to go on.
constexpr qsizetype kProgressStep = 1 << 18;

struct Reading {
    Toolpath path;
    BlockRunner::Mode used = BlockRunner::Mode::Undecided;
    MachineEvidence::Verdict verdict = MachineEvidence::Verdict::Mill;
    quint32 unclosedEnd = 0;
};

Reading ReadAs(QStringView text, BlockRunner::Mode mode, const GCodeReader::Options& options, bool guessed,
               quint32 endAt)
{
    ToolpathBuilder builder(options.rapidRate, text.size());
    BlockRunner runner(builder, text, mode, endAt);
    BlockScanner scanner(text);
    Block block;
    bool stopped = false;
    qsizetype nextReport = kProgressStep;
    while (scanner.next(block)) {
        if (!runner.run(block))
            break;
        if (options.progress && scanner.position() >= nextReport) {
            nextReport = scanner.position() + kProgressStep;
            if (!options.progress(scanner.position(), scanner.size())) {
                stopped = true;
                break;
            }
        }
    }
    // What follows the end (subprograms after M30, say) is not run, but its lines are still the text's.
    if (!stopped)
        scanner.countRemainingLines();
    const qsizetype length = options.receivedLength >= 0 ? options.receivedLength : text.size();
    const MachineEvidence::Verdict verdict = runner.evidence().verdict();
    // Read as a mill program for want of a better guess: the caption says so.
    if (guessed && verdict == MachineEvidence::Verdict::Uncertain)
        builder.note(PathNote::Kind::MachineUncertain, runner.evidence().firstLatheLine());
    ToolpathBuilder::Ending ending;
    ending.lathe = runner.mode() == BlockRunner::Mode::Lathe ||
                   (runner.mode() == BlockRunner::Mode::Undecided && verdict == MachineEvidence::Verdict::Lathe);
    ending.machineGuessed = guessed;
    ending.cutShort = !runner.hasEnded() || length == kServerViewCut;
    ending.stopped = stopped;
    ending.lineCount = scanner.lastLine();
    Reading reading;
    reading.used = runner.mode();
    reading.verdict = verdict;
    reading.unclosedEnd = runner.unclosedEnd();
    reading.path = builder.finish(ending);
    return reading;
}

} // namespace

Toolpath GCodeReader::read(QStringView text) const
{
    const bool guessed = m_options.machine == Machine::Auto;
    const auto mode = guessed                               ? BlockRunner::Mode::Undecided
                      : m_options.machine == Machine::Lathe ? BlockRunner::Mode::Lathe
                                                            : BlockRunner::Mode::Mill;
    Reading reading = ReadAs(text, mode, m_options, guessed, 0);
    if (reading.path.wasStopped())
        return std::move(reading.path);
    // The guess made at the first block that needed it holds for nearly every program; when the whole program
    // says otherwise, it is read again as what it is.
    const auto judged =
        reading.verdict == MachineEvidence::Verdict::Lathe ? BlockRunner::Mode::Lathe : BlockRunner::Mode::Mill;
    const bool otherMachine = reading.used != BlockRunner::Mode::Undecided && reading.used != judged && guessed;
    // An end inside a macro block that the text never closes was inside no block: it is read again to end there.
    if (otherMachine || reading.unclosedEnd != 0)
        reading = ReadAs(text, otherMachine ? judged : mode, m_options, guessed, reading.unclosedEnd);
    return std::move(reading.path);
}
