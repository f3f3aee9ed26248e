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
    bool looksLikeLathe = false;
};

Reading ReadAs(QStringView text, BlockRunner::Mode mode, const GCodeReader::Options& options, bool guessed)
{
    ToolpathBuilder builder(options.rapidRate, text.size());
    BlockRunner runner(builder, text, mode);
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
    ToolpathBuilder::Ending ending;
    ending.lathe = runner.mode() == BlockRunner::Mode::Lathe ||
                   (runner.mode() == BlockRunner::Mode::Undecided && runner.looksLikeLathe());
    ending.machineGuessed = guessed;
    ending.cutShort = !runner.hasEnded() || length == kServerViewCut;
    ending.stopped = stopped;
    ending.lineCount = scanner.lastLine();
    Reading reading;
    reading.used = runner.mode();
    reading.looksLikeLathe = runner.looksLikeLathe();
    reading.path = builder.finish(ending);
    return reading;
}

} // namespace

Toolpath GCodeReader::read(QStringView text) const
{
    if (m_options.machine != Machine::Auto) {
        const auto mode = m_options.machine == Machine::Lathe ? BlockRunner::Mode::Lathe : BlockRunner::Mode::Mill;
        return ReadAs(text, mode, m_options, false).path;
    }
    // The guess made at the first block that needed it holds for nearly every program; when the whole program
    // says otherwise, it is read again as what it is.
    Reading reading = ReadAs(text, BlockRunner::Mode::Undecided, m_options, true);
    const auto judged = reading.looksLikeLathe ? BlockRunner::Mode::Lathe : BlockRunner::Mode::Mill;
    if (reading.used != BlockRunner::Mode::Undecided && reading.used != judged && !reading.path.wasStopped())
        reading = ReadAs(text, judged, m_options, true);
    return std::move(reading.path);
}
