#include "gcode/ToolpathSummary.h"

#include <QJsonArray>

#include <cmath>

namespace {

double Rounded(double value, double step)
{
    return std::round(value / step) * step;
}

double Millimetres(double value)
{
    return Rounded(value, 1e-4);
}

QJsonArray Range(float min, float max)
{
    return {Millimetres(double(min)), Millimetres(double(max))};
}

QJsonObject ExtentsObject(const Extents& extents)
{
    return {{QStringLiteral("x"), Range(extents.min.x, extents.max.x)},
            {QStringLiteral("y"), Range(extents.min.y, extents.max.y)},
            {QStringLiteral("z"), Range(extents.min.z, extents.max.z)}};
}

} // namespace

QJsonObject ToolpathSummary(const Toolpath& path)
{
    // Scripts read the reasons and notes in English, whatever language the program shows them in.
    QJsonArray skipped;
    for (const SkippedLine& line : path.skippedLines())
        skipped.append(QJsonObject{{QStringLiteral("line"), qint64(line.line)},
                                   {QStringLiteral("text"), line.text},
                                   {QStringLiteral("reason"), SkippedLine::describe(line.reason)}});
    QJsonArray tools;
    for (const ToolUse& tool : path.tools())
        tools.append(
            QJsonObject{{QStringLiteral("tool"), tool.tool},
                        {QStringLiteral("feed_mm"), Millimetres(tool.feedLength)},
                        {QStringLiteral("rapid_mm"), Millimetres(tool.rapidLength)},
                        {QStringLiteral("estimated_s"), Rounded(tool.estimatedSeconds(path.rapidRate()), 0.01)},
                        {QStringLiteral("extents"), ExtentsObject(tool.extents)}});
    QJsonArray notes;
    for (const PathNote& note : path.notes())
        notes.append(QJsonObject{{QStringLiteral("line"), qint64(note.line)},
                                 {QStringLiteral("note"), PathNote::describe(note.kind)}});
    return {
        {QStringLiteral("extents"), ExtentsObject(path.extents())},
        {QStringLiteral("feed_mm"), Millimetres(path.feedLength())},
        {QStringLiteral("rapid_mm"), Millimetres(path.rapidLength())},
        {QStringLiteral("estimated_s"), Rounded(path.estimatedSeconds(), 0.01)},
        {QStringLiteral("rapid_rate"), path.rapidRate()},
        {QStringLiteral("lathe"), path.isLathe()},
        {QStringLiteral("machine_guessed"), path.machineGuessed()},
        {QStringLiteral("cut_short"), path.isCutShort()},
        {QStringLiteral("skipped"), skipped},
        {QStringLiteral("skipped_count"), qint64(path.skippedCount())},
        {QStringLiteral("notes"), notes},
        {QStringLiteral("tools"), tools},
        {QStringLiteral("segments"), qint64(path.segments().size())},
        {QStringLiteral("holes"), qint64(path.holes().size())},
    };
}
