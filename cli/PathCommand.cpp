// path: reads a program, on the server or in a local file, as the view page's picture does, and tells what its
// toolpath is: the extents, the lengths, the estimated time and what could not be followed.
#include "base/Translations.h"
#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "draw/PaintToolpath.h"
#include "draw/ViewDirection.h"
#include "gcode/GCodeReader.h"
#include "gcode/ToolpathSummary.h"
#include "link/ReplyText.h"
#include "session/Session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>

namespace {

// For people: the decimal sign of the language the messages are in.
QString Millimetres(double value)
{
    return Translations::numberLocale().toString(value, 'f', 3);
}

QString Duration(double seconds)
{
    const qint64 whole = qRound64(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

class PathCommand : public Command
{
public:
    QString name() const override { return QStringLiteral("path"); }
    QString description() const override
    {
        return QCoreApplication::translate(
            "PathCommand", "Read a program's toolpath: its extents, lengths, estimated time and skipped lines");
    }
    QString argumentName() const override { return QStringLiteral("PATH"); }
    QList<QCommandLineOption> options() const override { return {m_svg, m_png, m_view, m_file, m_type}; }
    bool needsArgument(const QCommandLineParser& parser) const override { return !parser.isSet(m_file); }
    bool needsServer(const QCommandLineParser& parser) const override { return !parser.isSet(m_file); }

    QString checkOptions(const QCommandLineParser& parser) const override
    {
        if (parser.isSet(m_file) && parser.value(m_file).isEmpty())
            return QCoreApplication::translate("PathCommand", "--file needs a file name");
        const QString type = parser.value(m_type);
        if (parser.isSet(m_type) && type != u"auto" && type != u"mill" && type != u"lathe") {
            //: The values --type takes, typed as shown.
            return QCoreApplication::translate("PathCommand", "--type is auto, mill or lathe");
        }
        if (parser.isSet(m_svg) && parser.isSet(m_png))
            return QCoreApplication::translate("PathCommand", "give --svg or --png, not both");
        for (const QCommandLineOption& picture : {m_svg, m_png}) {
            if (parser.isSet(picture) && parser.value(picture).isEmpty()) {
                //: %1 is the option's name, svg or png.
                return QCoreApplication::translate("PathCommand", "--%1 needs a file name")
                    .arg(picture.names().constFirst());
            }
        }
        if (parser.isSet(m_view) && !ViewDirectionFromName(parser.value(m_view))) {
            //: The values --view takes, typed as shown.
            return QCoreApplication::translate("PathCommand", "--view is top, front, side or iso");
        }
        return QString();
    }

    ExitStatus execute(CommandRun& run, const QCommandLineParser& parser) const override
    {
        QString text;
        GCodeReader::Options options;
        if (parser.isSet(m_file)) {
            QFile file(parser.value(m_file));
            if (!file.open(QIODevice::ReadOnly)) {
                //: %1 is the file's name, %2 why it could not be read.
                return run.end(ExitStatus::Refused, QCoreApplication::translate("PathCommand", "cannot read %1: %2")
                                                        .arg(file.fileName(), file.errorString()));
            }
            // Read as the view page reads what the server sends, but for the UTF-16 an editor here may have saved,
            // which its byte-order mark tells.
            const QByteArray bytes = file.readAll();
            const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
            text = utf16 ? DecodeReplyBody(bytes) : DecodeAnsi(bytes);
        } else {
            if (!run.openMachine() || !run.chooseFile(run.options().argument) || !run.click(CommandType::ViewFile))
                return run.status();
            if (!run.view().viewShown() || run.view().program().isEmpty()) {
                //: %1 is the program's path on the server.
                return run.end(ExitStatus::Refused,
                               QCoreApplication::translate("PathCommand", "empty file or bad file format: %1")
                                   .arg(run.session().fileName()));
            }
            text = run.view().program().text();
            options.receivedLength = run.view().program().sourceLength();
        }

        const QString type = parser.value(m_type);
        options.machine = type == u"mill"    ? GCodeReader::Machine::Mill
                          : type == u"lathe" ? GCodeReader::Machine::Lathe
                                             : GCodeReader::Machine::Auto;
        const Toolpath path = GCodeReader(options).read(text);
        if (parser.isSet(m_svg) || parser.isSet(m_png)) {
            DrawOptions draw;
            draw.view = ViewDirectionFromName(parser.value(m_view)).value_or(ViewDirection::Top);
            const bool svg = parser.isSet(m_svg);
            const QString fileName = parser.value(svg ? m_svg : m_png);
            const bool written = svg ? WriteToolpathSvg(fileName, path, draw, kPictureSize)
                                     : WriteToolpathPng(fileName, path, draw, kPictureSize);
            if (!written)
                return run.end(ExitStatus::Refused,
                               QCoreApplication::translate("PathCommand", "cannot write %1").arg(fileName));
        }
        if (run.output().json()) {
            run.output().object(ToolpathSummary(path));
            return ExitStatus::Done;
        }
        printSummary(run.output(), path);
        return ExitStatus::Done;
    }

private:
    // A picture of a page's width, the size the files are written at.
    static constexpr QSize kPictureSize{1200, 900};

    static void printSummary(CliOutput& output, const Toolpath& path)
    {
        const Extents& extents = path.extents();
        output.line(machineLine(path).arg(path.segments().size()).arg(path.holes().size()));
        if (path.hasNote(PathNote::Kind::MachineUncertain)) {
            output.line(QCoreApplication::translate(PathNote::kTranslationContext,
                                                    PathNote::sourceText(PathNote::Kind::MachineUncertain)));
        }
        const char* axes[] = {"X", "Y", "Z"};
        const float mins[] = {extents.min.x, extents.min.y, extents.min.z};
        const float maxs[] = {extents.max.x, extents.max.y, extents.max.z};
        for (int axis = 0; axis < 3; ++axis) {
            //: %1 is an axis letter (X, Y or Z), %2 and %3 its least and greatest position.
            output.line(QCoreApplication::translate("PathCommand", "%1 %2 .. %3 mm")
                            .arg(QLatin1String(axes[axis]), Millimetres(mins[axis]), Millimetres(maxs[axis])));
        }
        //: The lengths of the feed moves and of the rapid moves.
        output.line(QCoreApplication::translate("PathCommand", "Feed %1 mm, rapid %2 mm")
                        .arg(Millimetres(path.feedLength()), Millimetres(path.rapidLength())));
        //: %1 is hours:minutes:seconds, %2 the rapid rate assumed.
        output.line(QCoreApplication::translate(
                        "PathCommand", "Estimated time %1 (rapids at %2 mm/min; without acceleration or tool changes)")
                        .arg(Duration(path.estimatedSeconds()))
                        .arg(path.rapidRate()));
        if (path.isCutShort())
            output.line(QCoreApplication::translate("PathCommand", "The text looks cut short: no program end"));
        // The English says "lines" for any count, so the plural forms are the translation's alone.
        const int skippedCount = static_cast<int>(path.skippedCount());
        if (skippedCount > 0)
            output.line(QCoreApplication::translate("PathCommand", "Skipped %n lines:", nullptr, skippedCount));
        for (const SkippedLine& skipped : path.skippedLines()) {
            const QString reason =
                QCoreApplication::translate(SkippedLine::kTranslationContext, SkippedLine::sourceText(skipped.reason));
            //: %1 is the line's number, %2 its text, %3 why it was skipped.
            output.line(QStringLiteral("  ") + QCoreApplication::translate("PathCommand", "line %1: %2 (%3)")
                                                   .arg(skipped.line)
                                                   .arg(skipped.text, reason));
        }
    }

    // The machine and the counts of segments and holes, for their %1 and %2: one whole sentence for each machine,
    // as the window's machine button shows the same words on their own.
    static QString machineLine(const Toolpath& path)
    {
        if (path.isLathe()) {
            return path.machineGuessed()
                       //: The machine was guessed from the program; %1 and %2 are counts.
                       ? QCoreApplication::translate("PathCommand", "Lathe program (guessed), %1 segments, %2 holes")
                       : QCoreApplication::translate("PathCommand", "Lathe program, %1 segments, %2 holes");
        }
        return path.machineGuessed()
                   //: The machine was guessed from the program; %1 and %2 are counts.
                   ? QCoreApplication::translate("PathCommand", "Mill program (guessed), %1 segments, %2 holes")
                   : QCoreApplication::translate("PathCommand", "Mill program, %1 segments, %2 holes");
    }

    const QCommandLineOption m_svg{QStringLiteral("svg"),
                                   QCoreApplication::translate("PathCommand", "Draw the toolpath into this SVG file"),
                                   QStringLiteral("FILE")};
    const QCommandLineOption m_png{QStringLiteral("png"),
                                   QCoreApplication::translate("PathCommand", "Draw the toolpath into this PNG file"),
                                   QStringLiteral("FILE")};
    const QCommandLineOption m_view{QStringLiteral("view"),
                                    //: top, front, side and iso are the values --view takes, typed as shown.
                                    QCoreApplication::translate("PathCommand",
                                                                "Seen from the top (a lathe's working plane), front, "
                                                                "side or obliquely (iso); default top"),
                                    QStringLiteral("top|front|side|iso")};
    const QCommandLineOption m_file{
        QStringLiteral("file"),
        QCoreApplication::translate("PathCommand", "Read this local file instead of a program on the server"),
        QStringLiteral("FILE")};
    const QCommandLineOption m_type{
        QStringLiteral("type"),
        //: auto is the value --type takes for a guess.
        QCoreApplication::translate("PathCommand", "Read it as a mill or a lathe program (default: auto, a guess)"),
        QStringLiteral("auto|mill|lathe")};
};

} // namespace

std::unique_ptr<Command> MakePathCommand()
{
    return std::make_unique<PathCommand>();
}
