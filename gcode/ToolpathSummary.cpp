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

} // namespace

QJsonObject ToolpathSummary(const Toolpath& path)
{
    const Extents& extents = path.extents();
    QJsonArray skipped;
    for (const SkippedLine& line : path.skippedLines())
        skipped.append(QJsonObject{{QStringLiteral("line"), qint64(line.line)},
                                   {QStringLiteral("text"), line.text},
                                   {QStringLiteral("reason"), SkippedLine::describe(line.reason)}});
    QJsonArray notes;
    for (const PathNote& note : path.notes())
        notes.append(QJsonObject{{QStringLiteral("line"), qint64(note.line)},
                                 {QStringLiteral("note"), PathNote::describe(note.kind)}});
    return {
        {QStringLiteral("extents"), QJsonObject{{QStringLiteral("x"), Range(extents.min.x, extents.max.x)},
                                                {QStringLiteral("y"), Range(extents.min.y, extents.max.y)},
                                                {QStringLiteral("z"), Range(extents.min.z, extents.max.z)}}},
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
        {QStringLiteral("segments"), qint64(path.segments().size())},
        {QStringLiteral("holes"), qint64(path.holes().size())},
    };
}
