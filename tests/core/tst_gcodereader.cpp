// The G-code reader against small programs whose answers were worked out by hand: geometry of lines, arcs and
// helices, units and distance modes, drilling cycles, lathe programs, the lines it skips, the time estimate, the cut
// of a text, and the demo workshop's programs.
#include "gcode/GCodeReader.h"
#include "gcode/LargeProgram.h"
#include "gcode/ToolpathSummary.h"
#include "state/ProgramText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTolerance = 1e-3;

using Machine = GCodeReader::Machine;
using Reason = SkippedLine::Reason;

Toolpath Read(const QString& program, Machine machine = Machine::Auto)
{
    GCodeReader::Options options;
    options.machine = machine;
    return GCodeReader(options).read(program);
}

bool Near(double actual, double expected)
{
    return std::fabs(actual - expected) <= kTolerance;
}

#define QCOMPARE_NEAR(actual, expected)                                                                                \
    QVERIFY2(Near((actual), (expected)),                                                                               \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg((actual), 0, 'f', 5).arg(expected)))

// Extents as six numbers: x min, x max, y min, y max, z min, z max.
using Box = QList<double>;

void CompareExtents(const Toolpath& path, const Box& expected)
{
    const Extents& extents = path.extents();
    const double actual[6] = {extents.min.x, extents.max.x, extents.min.y, extents.max.y, extents.min.z, extents.max.z};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(Near(actual[i], expected[i]),
                 qPrintable(QStringLiteral("extent %1 is %2, expected %3").arg(i).arg(actual[i]).arg(expected[i])));
}

// Lines with what was said of each: a SkippedLine::Reason or a PathNote::Kind.
using Listed = QList<std::pair<quint32, int>>;

template <typename Kind> Listed At(Kind kind, std::initializer_list<quint32> lines)
{
    Listed listed;
    for (const quint32 line : lines)
        listed.append({line, int(kind)});
    return listed;
}

// As the operator reads them, so that a failure shows what differs.
template <typename Kind> QStringList Described(const Listed& listed, QString (*describe)(Kind))
{
    QStringList lines;
    for (const auto& [line, kind] : listed)
        lines << QStringLiteral("line %1: %2").arg(line).arg(describe(Kind(kind)));
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Listed)
Q_DECLARE_METATYPE(QList<QList<double>>)

class TestGCodeReader : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void arcSweep();
    void numbers_data();
    void numbers();
    void drillingCycles_data();
    void drillingCycles();
    void lathePrograms_data();
    void lathePrograms();
    void latheCycles_data();
    void latheCycles();
    void cutExtents_data();
    void cutExtents();
    void tools_data();
    void tools();
    void machineGuess_data();
    void machineGuess();
    void misleadingPrograms_data();
    void misleadingPrograms();
    void skippedLines_data();
    void skippedLines();
    void impossibleArcChangesNothing_data();
    void impossibleArcChangesNothing();
    void skippedListIsBounded();
    void repeatsAreBounded();
    void linesMatchProgramText_data();
    void linesMatchProgramText();
    void segmentsOfLines();
    void estimatedTime_data();
    void estimatedTime();
    void cutShort_data();
    void cutShort();
    void stopsWhenAsked();
    void summary();
    void demoPrograms_data();
    void demoPrograms();
    void largeProgram();
    void pathIsPlainValue();
};

void TestGCodeReader::geometry_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("feed");
    QTest::addColumn<double>("rapid");
    QTest::addColumn<Box>("extents");

    // From X10 about X0: a circle of radius 10, all four quadrant points on it.
    QTest::newRow("full circle by I/J") << "G17 G21 G90\nG0 X10 Y0 Z0\nG2 I-10 J0 F100\nM30" << 2 * kPi * 10 << 0.0
                                        << Box{-10, 10, -10, 10, 0, 0};
    // Chord (0,0)-(10,10) with |R| 10: the centre at (0,10); clockwise from -90 degrees round through 180 and 90
    // to 0 is three quarters of the circle, passing (-10,10) and (0,20).
    QTest::newRow("R arc over 180 degrees")
        << "G17 G90 G0 X0 Y0 Z0\nG2 X10 Y10 R-10 F100\nM30" << 1.5 * kPi * 10 << 0.0 << Box{-10, 10, 0, 20, 0, 0};
    // The same chord with a positive R: the quarter circle about (10,0).
    QTest::newRow("R arc under 180 degrees")
        << "G17 G90 G0 X0 Y0 Z0\nG2 X10 Y10 R10 F100\nM30" << 0.5 * kPi * 10 << 0.0 << Box{0, 10, 0, 10, 0, 0};
    // Half a circle of radius 10 (31.4159 mm round) while Z falls 5: sqrt(31.4159^2 + 5^2).
    QTest::newRow("helical arc") << "G17 G90 G0 X10 Y0 Z0\nG3 X-10 Y0 Z-5 I-10 J0 F100\nM30"
                                 << std::hypot(kPi * 10, 5.0) << 0.0 << Box{-10, 10, 0, 10, -5, 0};
    // Three whole turns of radius 10 (P3) while Z falls 6.
    QTest::newRow("helix of three turns") << "G17 G90 G0 X10 Y0 Z0\nG3 X10 Y0 Z-6 I-10 P3 F100\nM30"
                                          << std::hypot(3 * 2 * kPi * 10, 6.0) << 0.0 << Box{-10, 10, -10, 10, -6, 0};
    // (1,2,3) -> (11,2,3) -> (11,7,3) -> (-9,7,2) -> back in absolute to (0,0,2).
    QTest::newRow("incremental moves") << "G90 G0 X1 Y2 Z3\nG91 G1 X10 F100\nY5\nX-20 Z-1\nG90 X0 Y0\nM30"
                                       << 10 + 5 + std::sqrt(401.0) + std::sqrt(130.0) << 0.0
                                       << Box{-9, 11, 0, 7, 2, 3};
    // Inches: Z down 0.6 in, then (0,0)-(2,1) in, then a quarter circle of radius 1 in about (2,0).
    QTest::newRow("inch units") << "G20 G17 G90\nG0 X0 Y0 Z0.5\nG1 Z-0.1 F10\nX2 Y1\nG2 X3 Y0 I0 J-1\nM30"
                                << 25.4 * (0.6 + std::sqrt(5.0) + kPi / 2) << 0.0 << Box{0, 76.2, 0, 25.4, -2.54, 12.7};
    QTest::newRow("inch then metric") << "G20 G90 G0 X1 Y0 Z0\nG21 G1 X30 F100\nM30" << 30 - 25.4 << 0.0
                                      << Box{25.4, 30, 0, 0, 0, 0};
    QTest::newRow("decimal points, signs, blanks, lower case")
        << "G0 X10. Y.5 Z-.5\ng1 x 1 0 . 5 f100\nG1 X+11 Y0.5\nM30" << 1.0 << 0.0 << Box{10, 11, 0.5, 0.5, -0.5, -0.5};
    QTest::newRow("words without blanks") << "G0X0Y0Z0\nG1X3.Y4.F100\nM30" << 5.0 << 0.0 << Box{0, 3, 0, 4, 0, 0};
    QTest::newRow("leading zeros") << "G0 X0 Y0 Z0\nG01 X0.005 Y-007.250 F100\nM30" << std::hypot(0.005, 7.25) << 0.0
                                   << Box{0, 0.005, -7.25, 0, 0, 0};
    QTest::newRow("comments, block delete, N numbers")
        << "%\nO1234 (G0 X100)\nG0 X1 Y1 Z1 ; G1 X200\n/G1 X2 F100\nN10 G1 Y3 (Y100) Z1\nM30\n%" << 3.0 << 0.0
        << Box{1, 2, 1, 3, 1, 1};
    // The tool's place before the first move is unknown: each axis starts at its first programmed value, so the
    // rapid to X10 Y20 and the one down to Z50 draw nothing, and Z's extent starts at 50.
    QTest::newRow("first move from an unknown place")
        << "G0 X10 Y20\nZ50\nG1 Z10 F100\nM30" << 40.0 << 0.0 << Box{10, 10, 20, 20, 10, 50};
    // An incremental first word starts the axis at 0.
    QTest::newRow("first word incremental") << "G17 G91 G0 X10\nM30" << 0.0 << 10.0 << Box{0, 10, 0, 0, 0, 0};
    // G92 says the tool is at X0 here (X10 before); the next X5 is drawn at 15, the path unbroken.
    QTest::newRow("G92 shift") << "G90 G0 X10 Y0 Z0\nG92 X0\nG1 X5 F100\nM30" << 5.0 << 0.0 << Box{10, 15, 0, 0, 0, 0};
    // G28 goes to its intermediate point (Z50) and stops there in the picture.
    QTest::newRow("reference return") << "G90 G0 X0 Y0 Z10\nG28 Z50\nG0 X20\nM30" << 0.0 << 60.0
                                      << Box{0, 20, 0, 0, 10, 50};
    QTest::newRow("G53 drawn as program coordinates")
        << "G90 G0 X0 Y0 Z0\nG53 G0 Z-10\nM30" << 0.0 << 10.0 << Box{0, 0, 0, 0, -10, 0};
    QTest::newRow("arc in the ZX plane") << "G18 G90 G0 X0 Y5 Z10\nG3 X10 Z0 K-10 F100\nM30" << 0.5 * kPi * 10 << 0.0
                                         << Box{0, 10, 5, 5, 0, 10};
}

void TestGCodeReader::geometry()
{
    QFETCH(QString, program);
    QFETCH(double, feed);
    QFETCH(double, rapid);
    QFETCH(Box, extents);
    const Toolpath path = Read(program);
    QCOMPARE(path.skippedCount(), 0);
    QVERIFY(!path.isLathe());
    QCOMPARE_NEAR(path.feedLength(), feed);
    QCOMPARE_NEAR(path.rapidLength(), rapid);
    CompareExtents(path, extents);
    // The chain: the first segment starts at the origin, every other where the one before it ended.
    QVERIFY(!path.segments().empty());
    QCOMPARE(path.start(0).x, path.origin().x);
    QCOMPARE(path.start(1).z, path.segments()[0].end.z);
}

void TestGCodeReader::arcSweep()
{
    const Toolpath path = Read("G17 G90 G0 X0 Y0 Z0\n"
                               "G2 X10 Y10 R-10 F100\n"
                               "G3 X0 Y0 R-10\n"
                               "G2 I5\n"
                               "G2 X10 Y10 I10 J0 P2\n"
                               "M30");
    QCOMPARE(path.segments().size(), size_t(5));
    const PathSegment& arc = path.segments()[1];
    QVERIFY(arc.isArc());
    QVERIFY(arc.has(PathSegment::Clockwise));
    QCOMPARE(arc.plane, ArcPlane::XY);
    QCOMPARE_NEAR(arc.centre.x, 0.0);
    QCOMPARE_NEAR(arc.centre.y, 10.0);
    QCOMPARE(arc.line, quint32(2));
    QCOMPARE_NEAR(path.sweep(1), -1.5 * kPi);
    QCOMPARE_NEAR(path.sweep(2), 1.5 * kPi);
    QCOMPARE_NEAR(path.sweep(3), -2 * kPi);
    // From (0,0) about (10,0) to (10,10): a quarter clockwise, plus one whole turn.
    QCOMPARE_NEAR(path.sweep(4), -2.5 * kPi);
    QCOMPARE(path.segments()[4].extraTurns, quint8(1));
    QCOMPARE(path.sweep(0), 0.0);
}

// A word's number as written, in every shape the scanner takes: plain digits, blanks inside, more digits than a
// mantissa holds, leading zeros past the whole part's limit; -1 as the reason for a word that reads.
void TestGCodeReader::numbers_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("reason");

    const int read = -1;
    QTest::newRow("whole") << "X10" << 10.0 << read;
    QTest::newRow("point, no decimals") << "X10." << 10.0 << read;
    QTest::newRow("point first") << "X.5" << 0.5 << read;
    QTest::newRow("minus, point first") << "X-.5" << -0.5 << read;
    QTest::newRow("plus") << "X+11" << 11.0 << read;
    QTest::newRow("nine whole digits") << "X123456789.5" << 123456789.5 << read;
    QTest::newRow("leading zeros") << "X0000000000123.25" << 123.25 << read;
    QTest::newRow("more leading zeros than a mantissa") << "X00000000000000000000123.25" << 123.25 << read;
    QTest::newRow("more decimals than a mantissa") << "X1.00000000000000000001" << 1.0 << read;
    QTest::newRow("pi to 24 digits") << "X3.14159265358979323846264" << 3.14159265358979 << read;
    QTest::newRow("19 digits after the point") << "X.1234567890123456789012" << 0.123456789012346 << read;
    QTest::newRow("below the last decimal kept") << "X0.0000000000000000000000001" << 0.0 << read;
    QTest::newRow("blanks inside") << "X1 2 . 5" << 12.5 << read;
    QTest::newRow("blank before the point") << "X12 .5" << 12.5 << read;
    QTest::newRow("blank after the point") << "X12. 5" << 12.5 << read;
    QTest::newRow("tab inside") << "X1\t2" << 12.0 << read;
    QTest::newRow("blank after the minus") << "X- 5" << -5.0 << read;
    QTest::newRow("blank before the minus") << "X -5" << -5.0 << read;
    QTest::newRow("point alone") << "X." << 0.0 << int(Reason::Unreadable);
    QTest::newRow("minus alone") << "X-" << 0.0 << int(Reason::Unreadable);
    QTest::newRow("minus and point") << "X-." << 0.0 << int(Reason::Unreadable);
    QTest::newRow("minus before a letter") << "X-Y1" << 0.0 << int(Reason::Unreadable);
    QTest::newRow("letter after a letter") << "XY1" << 0.0 << int(Reason::Macro);
    QTest::newRow("ten whole digits after zeros") << "X00001234567890" << 0.0 << int(Reason::Unreadable);
    QTest::newRow("twenty whole digits") << "X99999999999999999999.5" << 0.0 << int(Reason::Unreadable);
}

void TestGCodeReader::numbers()
{
    QFETCH(QString, word);
    QFETCH(double, value);
    QFETCH(int, reason);
    const Toolpath path = Read("G0 X0 Y0 Z0\nG1 " + word + " F100\nM30");
    if (reason >= 0) {
        QCOMPARE(path.skippedCount(), 1);
        QCOMPARE(int(path.skippedLines().front().reason), reason);
        return;
    }
    QCOMPARE(path.skippedCount(), 0);
    QCOMPARE(path.segments().back().end.x, float(value));
}

void TestGCodeReader::drillingCycles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("holes");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<double>("feed");
    QTest::addColumn<double>("rapid");

    // Three holes R2 to Z-12 (14 deep) pecked 5 at a time: 3 pecks, each of the first two going back up to R and
    // down again: 2 * (5 + 10) = 30 unseen per hole. Rapids: 14.142 and 10 and 10 between holes, 8 down to R and
    // 22 back up to the initial Z10 at each hole.
    QTest::newRow("G83 pecks, G98") << "G17 G90 G0 X0 Y0 Z10\nG98 G83 X10 Y10 Z-12 R2 Q5 F100\nX20\nY20\nG80\nM30" << 3
                                    << 2.0 << -12.0 << 20.0 << 42.0
                                    << std::sqrt(200.0) + 10 + 10 + 3 * (8 + 22) + 3 * 30.0;
    // Incremental: R is 8 below the initial Z10, the bottom 5 below R; four holes 10 apart, back to R each time.
    QTest::newRow("G81 repeats, G91, G99") << "G17 G90 G0 X0 Y0 Z10\nG91 G99 G81 X10 Z-5 R-8 K4 F100\nG80\nM30" << 4
                                           << 2.0 << -3.0 << 40.0 << 20.0 << 10 + 8 + 5 + 3 * (10 + 5.0);
    // Tapping feeds out to R, then rapids back to the initial level; two holes at the same depth.
    QTest::newRow("G84 feeds out") << "G17 G90 G0 X0 Y0 Z5\nG84 Z-10 R1 F100\nX10\nG80\nM30" << 2 << 1.0 << -10.0
                                   << 10.0 << 2 * 22.0 << 4 + 4 + 10 + 4 + 4.0;
    // The cycle's Z and R stay until G80: the second block drills with them.
    QTest::newRow("G81 at the current place")
        << "G90 G0 X5 Y5 Z3\nG81 Z-1 R1 F50\nY6\nM30" << 2 << 1.0 << -1.0 << 5.0 << 4.0 << 2 + 4 + 1 + 2 + 4.0;
}

void TestGCodeReader::drillingCycles()
{
    QFETCH(QString, program);
    QFETCH(int, holes);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, lastX);
    QFETCH(double, feed);
    QFETCH(double, rapid);
    const Toolpath path = Read(program);
    QCOMPARE(path.skippedCount(), 0);
    QCOMPARE(int(path.holes().size()), holes);
    for (const Hole& hole : path.holes()) {
        QCOMPARE_NEAR(hole.top.z, top);
        QCOMPARE_NEAR(hole.bottom.z, bottom);
        QCOMPARE(hole.top.x, hole.bottom.x);
        QCOMPARE(hole.top.y, hole.bottom.y);
    }
    QCOMPARE(path.holes().front().line, quint32(2));
    QCOMPARE_NEAR(path.holes().back().top.x, lastX);
    QCOMPARE_NEAR(path.feedLength(), feed);
    QCOMPARE_NEAR(path.rapidLength(), rapid);
    for (const PathSegment& segment : path.segments()) {
        if (segment.line >= 2)
            QVERIFY(segment.has(PathSegment::DrillingCycle));
    }
}

void TestGCodeReader::lathePrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("machine");
    QTest::addColumn<bool>("lathe");
    QTest::addColumn<double>("feed");
    QTest::addColumn<Box>("extents");

    const QString turning = "G50 S2000\nG96 S200 M3\nG0 X50 Z5\nG1 X40 F0.2\nZ-30\nX50\nG0 Z5\nM30";
    // Diameters 50 and 40 are radii 25 and 20: 5 in, 35 along, 5 out.
    QTest::newRow("diameter program") << turning << int(Machine::Auto) << true << 45.0 << Box{20, 25, 0, 0, -30, 5};
    QTest::newRow("told it is a mill") << turning << int(Machine::Mill) << false << 55.0 << Box{40, 50, 0, 0, -30, 5};
    QTest::newRow("U and W") << "G18\nG0 X40 Z0\nG1 U-10 W-5 F0.1\nW-5\nM30" << int(Machine::Auto) << true
                             << std::hypot(5.0, 5.0) + 5 << Box{15, 20, 0, 0, -10, 0};
    // From radius 10 at Z0 to radius 20 at Z-10, R10: a quarter circle about Z-10 X10 (radius).
    QTest::newRow("arc in ZX") << "G18\nG0 X20 Z0\nG3 X40 Z-10 R10 F0.1\nM30" << int(Machine::Auto) << true
                               << 0.5 * kPi * 10 << Box{10, 20, 0, 0, -10, 0};
    QTest::newRow("G8 radius mode") << "G8 G18\nG0 X20 Z0\nG1 X30 F0.1\nM30" << int(Machine::Auto) << true << 10.0
                                    << Box{20, 30, 0, 0, 0, 0};
    QTest::newRow("mill program told it is a lathe")
        << "G17 G0 X20 Y4 Z0\nG1 X30 F100\nM30" << int(Machine::Lathe) << true << 5.0 << Box{10, 15, 4, 4, 0, 0};
}

void TestGCodeReader::lathePrograms()
{
    QFETCH(QString, program);
    QFETCH(int, machine);
    QFETCH(bool, lathe);
    QFETCH(double, feed);
    QFETCH(Box, extents);
    const Toolpath path = Read(program, Machine(machine));
    QCOMPARE(path.isLathe(), lathe);
    QCOMPARE(path.machineGuessed(), Machine(machine) == Machine::Auto);
    QCOMPARE(path.skippedCount(), 0);
    QCOMPARE_NEAR(path.feedLength(), feed);
    CompareExtents(path, extents);
}

// Each cycle as a Fanuc-style control runs it, its answer worked by hand from a drawing of the passes. All run at
// 500 rpm (G97), feeds per revolution, rapids at 10 m/min; X is a diameter, the working below is in radii (r).
void TestGCodeReader::latheCycles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Box>("extents");
    QTest::addColumn<double>("feed");
    QTest::addColumn<double>("rapid");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("segments");

    const QString start = "G18 G21 G97 S500 M3\n";
    // From A (r26, Z2), each pass in, along, out, back: X46 is r23, then X42 r21. Feed 32 + 3 + 32 + 5, rapid
    // 3 + 32 + 5 + 32; at 0.2 x 500 = 100 mm/min.
    QTest::newRow("G90 turning, two passes") << start + "G0 X52 Z2\nG90 X46 Z-30 F0.2\nX42\nM30"
                                             << Box{21, 26, 0, 0, -30, 2} << 72.0 << 72.0 << 72 * 0.6 + 72 * 0.006 << 8;
    // R-2 starts the cut at r21 and tapers to r23 at Z-30: in 5, along hypot(2, 32), out 3, back 32.
    QTest::newRow("G90 taper") << start + "G0 X52 Z2\nG90 X46 Z-30 R-2 F0.2\nM30" << Box{21, 26, 0, 0, -30, 2}
                               << std::hypot(2.0, 32.0) + 3 << 37.0 << (std::hypot(2.0, 32.0) + 3) * 0.6 + 37 * 0.006
                               << 4;
    // From A (r26, Z2): to Z-2, across to r10, out to Z2, back to r26; then the same to Z-4, X20 kept. Feed 16 + 4 +
    // 16 + 6, rapid 4 + 16 + 6 + 16.
    QTest::newRow("G94 facing, two passes") << start + "G0 X52 Z2\nG94 X20 Z-2 F0.2\nZ-4\nM30"
                                            << Box{10, 26, 0, 0, -4, 2} << 42.0 << 42.0 << 42 * 0.6 + 42 * 0.006 << 8;
    // From A (r17, Z5): in to r14.7 (2.3), the thread to Z-40 (45), out (2.3) and back (45) at rapid; then r14.45
    // (2.55). A lead of 1.5 at 500 rpm is 750 mm/min.
    QTest::newRow("G92 threading, two passes")
        << start + "G0 X34 Z5\nG92 X29.4 Z-40 F1.5\nX28.9\nM30" << Box{14.45, 17, 0, 0, -40, 5} << 90.0 << 99.7
        << 90 / 750.0 * 60 + 99.7 * 0.006 << 8;
    // A (r26, Z2), cuts of 2 with a retract of 0.5, no allowance. The profile: r8 at Z2, chamfer to r12 Z-2, r12 to
    // Z-20, a quarter of radius 8 about (Z-20, r20) to r20 Z-28, out to r22, to Z-40, out to r26. Cuts at r24 ... r10
    // end where each meets it: Z-40, -28, -28, -20-sqrt(60), -20-sqrt(48), -20-sqrt(28), -2 (the r12 land), 0; their
    // lengths from Z2 sum to 193.9657. Each cut: in at rapid (2, then 2.5), along, a 45-degree retract of 0.5
    // (0.7071 fed), back at rapid (length - 0.5). Then in to the profile's start (2.5), along it at feed (5.6569 + 18
    // + 4 pi + 2 + 12 + 4 = 54.2232) and back to A (42). 8 x 4 + 1 + 6 + 1 segments.
    QTest::newRow("G71 type I, chamfer and arc")
        << start + "G0 X52 Z2\nG71 U2 R0.5\nG71 P10 Q70 U0 W0 F0.25\nN10 G0 X16\nN20 G1 X24 Z-2\nN30 Z-20\n"
                   "N40 G2 X40 Z-28 R8\nN50 G1 X44\nN60 Z-40\nN70 X52\nM30"
        << Box{8, 26, 0, 0, -40, 2} << 193.96567 + 8 * std::sqrt(0.5) + 54.22323 << 19.5 + 189.96567 + 2.5 + 42
        << (193.96567 + 8 * std::sqrt(0.5) + 54.22323) / 125 * 60 + (19.5 + 189.96567 + 2.5 + 42) * 0.006 << 40;
    // Type II (the first block names X and Z): r20 from Z2 to Z-10, down to r15 at Z-15, to Z-20, up to r20 at
    // Z-25, to Z-30, out to r26. From A (r26, Z2), cuts of 2: r24 and r22 run the whole 32 mm; r20, r18 and r16 cut
    // only the pocket (Z-10 to -25, Z-12 to -23, Z-14 to -21), reached over the r20 land 0.5 clear of it, each left by
    // the 45-degree retract and a rapid up to the clearance and back. Feed 32 + 32 + 0.5 + 15 + 2.5 + 11 + 4.5 + 7 +
    // five retracts + the profile (42.1421); rapid 33.5 + 34 + 40.5 + 40.5 + 42.5 + 0.5 + 32.
    QTest::newRow("G71 type II pocket")
        << start + "G0 X52 Z2\nG71 U2 R0.5\nG71 P10 Q70 U0 W0 F0.25\nN10 G0 X40 Z2\nN20 G1 Z-10\nN30 X30 Z-15\n"
                   "N40 Z-20\nN50 X40 Z-25\nN60 Z-30\nN70 X52\nM30"
        << Box{15, 26, 0, 0, -30, 2} << 104.5 + 5 * std::sqrt(0.5) + 42.14214 << 223.5
        << (104.5 + 5 * std::sqrt(0.5) + 42.14214) / 125 * 60 + 223.5 * 0.006 << 34;
    // Facing cuts along X, stepping 2 in Z from A (r26, Z2): the profile Z-6 at r26, to r15, to r5 Z-2, to Z2. Cuts
    // at Z0, -2, -4 run 21, 21 and 16 (where Z-4 meets the slope, r10); in 2, 2.5, 2.5; retracts 0.7071; back 20.5,
    // 20.5, 15.5. Then to the profile (2.5), along it (11 + hypot(10, 4) + 4) and back to A (21).
    QTest::newRow("G72 facing")
        << start + "G0 X52 Z2\nG72 W2 R0.5\nG72 P10 Q40 U0 W0 F0.2\nN10 G0 Z-6\nN20 G1 X30\nN30 X10 Z-2\n"
                   "N40 Z2\nM30"
        << Box{5, 26, 0, 0, -6, 2} << 58 + 3 * std::sqrt(0.5) + 15 + std::hypot(10.0, 4.0) << 87.0
        << (58 + 3 * std::sqrt(0.5) + 15 + std::hypot(10.0, 4.0)) * 0.6 + 87 * 0.006 << 17;
    // Three passes along the profile (r10 at Z2, to Z-20, out to r20) moved out by 4, 2 and 0 in r, each from A
    // (r30, Z5) at rapid and back to it: feed 3 x (22 + 10); rapids hypot(16, 3) + hypot(6, 25), hypot(18, 3) +
    // hypot(8, 25), hypot(20, 3) + hypot(10, 25).
    QTest::newRow("G73 pattern repeating")
        << start + "G0 X60 Z5\nG73 U4 W0 R3\nG73 P10 Q30 U0 W0 F0.2\nN10 G0 X20 Z2\nN20 G1 Z-20\nN30 X40\nM30"
        << Box{10, 30, 0, 0, -20, 5} << 96.0 << 133.63541 << 96 * 0.6 + 133.63541 * 0.006 << 12;
    // G71 leaves 0.5 on X (U1) and 0.5 on Z: one cut at r18 (3 in, 21.5 along, 1.4142 retract, 20.5 back), the
    // moved profile from r19 Z2 (hypot(3.5, 0.5) in, 22 + 6 along, hypot(0.5, 21.5) back). G70 then follows the
    // profile itself at its own F0.1: 6 in, 22 + 6 along, 22 back. Roughing at 150 mm/min, finishing at 50.
    QTest::newRow("G70 after G71")
        << start + "G0 X42 Z2\nG71 U3 R1\nG71 P10 Q30 U1 W0.5 F0.3\nN10 G0 X30\nN20 G1 Z-20 F0.1\nN30 X42\n"
                   "G70 P10 Q30\nM30"
        << Box{15, 21.5, 0, 0, -20, 2.5} << 50.914214 + 28 << 48.541347 + 28
        << 50.914214 / 150 * 60 + 28 / 50.0 * 60 + 76.541347 * 0.006 << 12;
    // Drilling from A (r0, Z2) to Z-10 in pecks of 3 backing off 1: feed 3 + 4 + 4 + 4, rapid 1 + 1 + 1 + 12.
    QTest::newRow("G74 peck drilling") << start + "G0 X0 Z2\nG74 R1\nG74 Z-10 Q3000 F0.1\nM30"
                                       << Box{0, 0, 0, 0, -10, 2} << 15.0 << 15.0 << 15 / 50.0 * 60 + 15 * 0.006 << 8;
    // Grooving from A (r26, Z-10) to r15 in pecks of 3 backing off 0.5, at Z-10, -13 and -16: each place feeds 3 +
    // 3.5 + 3.5 + 2.5 and backs off 1.5 and out 11; 3 between places twice and 6 back to A.
    QTest::newRow("G75 grooving") << start + "G0 X52 Z-10\nG75 R0.5\nG75 X30 Z-16 P3000 Q3000 F0.05\nM30"
                                  << Box{15, 26, 0, 0, -16, -10} << 37.5 << 49.5 << 37.5 / 25 * 60 + 49.5 * 0.006 << 27;
    // From A (r17, Z5): height 0.92, first cut 0.4, least cut 0.1, allowance 0.05, one finishing pass, 60 degrees.
    // Depths 0.4, 0.4 sqrt 2, 0.4 sqrt 3, 0.8, then 0.87 (the height less the allowance) and 0.92; each pass starts
    // (0.92 - depth) tan 30 back along Z. Each threads 35 mm; rapids in and out 2 + depth each, and along Z 35 + the
    // changes of the start, which add up to nothing: 6 x 35 + 2 x (12 + 4.248505).
    QTest::newRow("G76 threading") << start + "G0 X34 Z5\nG76 P010060 Q100 R0.05\nG76 X28.16 Z-30 P920 Q400 F1.5\nM30"
                                   << Box{14.08, 17, 0, 0, -30, 5 + 0.52 * std::tan(kPi / 6)} << 210.0 << 242.49701
                                   << 210 / 750.0 * 60 + 242.49701 * 0.006 << 25;
}

void TestGCodeReader::latheCycles()
{
    QFETCH(QString, program);
    QFETCH(Box, extents);
    QFETCH(double, feed);
    QFETCH(double, rapid);
    QFETCH(double, seconds);
    QFETCH(int, segments);
    const Toolpath path = Read(program);
    QVERIFY(path.isLathe());
    QCOMPARE(path.skippedCount(), 0);
    QVERIFY(path.notes().empty());
    CompareExtents(path, extents);
    QCOMPARE_NEAR(path.feedLength(), feed);
    QCOMPARE_NEAR(path.rapidLength(), rapid);
    QCOMPARE_NEAR(path.estimatedSeconds(), seconds);
    // The cycles' segments, after the first G0's.
    QCOMPARE(int(path.segments().size()) - 1, segments);
    // Each cycle ends back at its start, where the first G0 put the tool.
    const PathSegment& last = path.segments().back();
    QCOMPARE(last.end.x, path.segments()[0].end.x);
    QCOMPARE(last.end.z, path.segments()[0].end.z);
}

// What each tool does, worked by hand: the moves between one change and the next are the tool's.
using ToolRows = QList<QList<double>>; // tool, feed, rapid, seconds, then the six extents

void TestGCodeReader::cutExtents_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Box>("cut");

    QTest::newRow("rapids out and back left out")
        << "G0 X-50 Y-50 Z50\nG0 X0 Y0 Z1\nG1 Z-1 F100\nX10\nG0 Z50\nX100 Y100\nM30" << Box{0, 10, 0, 0, -1, 1};
    QTest::newRow("a cut after a rapid starts where the rapid ended")
        << "G0 X0 Y0 Z0\nG1 X5 F100\nG0 X-20\nG1 X-15\nM30" << Box{-20, 5, 0, 0, 0, 0};
    QTest::newRow("cuts after cuts") << "G0 X0 Y0 Z0\nG1 X5 F100\nY-3\nX-2\nY4\nM30" << Box{-2, 5, -3, 4, 0, 0};
    QTest::newRow("an arc's quadrant point")
        << "G0 X0 Y0 Z0\nG0 X10\nG2 X-10 I-10 F100\nM30" << Box{-10, 10, -10, 0, 0, 0};
    QTest::newRow("an axis named after the first cuts")
        << "G1 X10 F100\nG0 Z5\nG1 Z-2\nM30" << Box{10, 10, 0, 0, -2, 5};
    QTest::newRow("nothing cut: the extents") << "G0 X1 Y2 Z3\nG0 X4\nM30" << Box{1, 4, 2, 2, 3, 3};
}

// The box the picture fits the part to: the feed moves and arcs with their starts, whatever rapid came before.
void TestGCodeReader::cutExtents()
{
    QFETCH(QString, program);
    QFETCH(Box, cut);
    const Toolpath path = Read(program, Machine::Mill);
    const Extents& extents = path.cutExtents();
    const double actual[6] = {extents.min.x, extents.max.x, extents.min.y, extents.max.y, extents.min.z, extents.max.z};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(Near(actual[i], cut[i]),
                 qPrintable(QStringLiteral("cut extent %1 is %2, expected %3").arg(i).arg(actual[i]).arg(cut[i])));
}

void TestGCodeReader::tools_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<ToolRows>("tools");
    QTest::addColumn<QList<int>>("changes"); // tool at each change, in order

    // T1 feeds 6 down and 10 along at F100 (9.6 s), and 10 at F300 when it comes back (2 s). T2 goes up 6 and over
    // 10 at rapid, feeds 7 down at F200 and 10 along Y (5.1 s): T3 is only named there, so those moves are T2's. T3,
    // from M6, goes up 7 and cuts a half circle of radius 10 about (30, 10) through Y20 at F300 (6.2832 s).
    QTest::newRow("mill, three tools, one used twice")
        << "G17 G21 G90\nT1 M6\nG0 X0 Y0 Z5\nG1 Z-1 F100\nX10\nT2 M6\nG0 Z5\nX20 Y0\nG1 Z-2 F200\nT3\nY10\nM6\n"
           "G0 Z5\nG2 X40 Y10 I10 J0 F300\nT1 M6\nG1 X50\nM30"
        << ToolRows{{1, 26, 0, 11.6, 0, 50, 0, 10, -1, 5},
                    {2, 17, 16, 5.1 + 16 * 0.006, 10, 20, 0, 10, -2, 5},
                    {3, 10 * kPi, 7, 2 * kPi + 7 * 0.006, 20, 40, 10, 20, -2, 5}}
        << QList<int>{1, 2, 3, 1};
    // The turret turns at the T word, and T0202 is tool 2. At 500 rpm: T1 feeds 12 at 100 mm/min (7.2 s) and leaves
    // by hypot(5, 60) at rapid; T2 comes in by hypot(10, 48) and feeds 7 at 50 mm/min (8.4 s).
    QTest::newRow("lathe, turret tools")
        << "G18 G21 G97 S500 M3\nT0101\nG0 X40 Z2\nG1 Z-10 F0.2\nG0 X50 Z50\nT0202\nG0 X30 Z2\nG1 Z-5 F0.1\nM30"
        << ToolRows{{1, 12, std::hypot(5.0, 60.0), 7.2 + std::hypot(5.0, 60.0) * 0.006, 20, 25, 0, 0, -10, 50},
                    {2, 7, std::hypot(10.0, 48.0), 8.4 + std::hypot(10.0, 48.0) * 0.006, 15, 25, 0, 0, -5, 50}}
        << QList<int>{1, 2};
    // T2 is named and T1 taken back before T2 moves: one run of T1, its 10 + 10 mm at F600 (2 s) counted once.
    QTest::newRow("back to a tool before the next one moves")
        << "G17 G21 G90\nT1 M6\nG0 X0 Y0 Z0\nG1 X10 F600\nT2 M6\nT1 M6\nG1 Y10\nM30"
        << ToolRows{{1, 20, 0, 2, 0, 10, 0, 10, 0, 0}} << QList<int>{1};
    // No tool named: every move is tool 0's, with the path's own extents.
    QTest::newRow("no tool named") << "G17 G0 X0 Y0 Z0\nG1 X10 F600\nM30" << ToolRows{{0, 10, 0, 1, 0, 10, 0, 0, 0, 0}}
                                   << QList<int>{0};
}

void TestGCodeReader::tools()
{
    QFETCH(QString, program);
    QFETCH(ToolRows, tools);
    QFETCH(QList<int>, changes);
    const Toolpath path = Read(program);
    QCOMPARE(path.skippedCount(), 0);
    QCOMPARE(int(path.tools().size()), int(tools.size()));
    double feed = 0;
    size_t segments = 0;
    for (int i = 0; i < tools.size(); ++i) {
        const ToolUse& use = path.tools()[size_t(i)];
        const QList<double>& expected = tools[i];
        QCOMPARE(use.tool, int(expected[0]));
        QCOMPARE_NEAR(use.feedLength, expected[1]);
        QCOMPARE_NEAR(use.rapidLength, expected[2]);
        QCOMPARE_NEAR(use.estimatedSeconds(path.rapidRate()), expected[3]);
        const double box[6] = {use.extents.min.x, use.extents.max.x, use.extents.min.y,
                               use.extents.max.y, use.extents.min.z, use.extents.max.z};
        for (int k = 0; k < 6; ++k)
            QVERIFY2(Near(box[k], expected[4 + k]),
                     qPrintable(QStringLiteral("T%1 extent %2 is %3").arg(use.tool).arg(k).arg(box[k])));
        feed += use.feedLength;
        segments += use.segments;
    }
    QCOMPARE(segments, path.segments().size());
    QCOMPARE_NEAR(feed, path.feedLength());
    QList<int> changed;
    for (const ToolChange& change : path.toolChanges())
        changed.append(change.tool);
    QCOMPARE(changed, changes);
    QCOMPARE(path.toolChanges().front().firstSegment, size_t(0));
}

void TestGCodeReader::machineGuess_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("lathe");
    QTest::addColumn<double>("xMax");

    QTest::newRow("G18, no Y") << "G18 G0 X10 Z5\nG1 Z-10 F0.1\nM30" << true << 5.0;
    QTest::newRow("no signs, no Y") << "G0 X10 Z5\nG1 Z-10 F0.1\nM30" << true << 5.0;
    QTest::newRow("G7") << "G7 G0 X10 Z5\nM30" << true << 5.0;
    QTest::newRow("G50 speed clamp") << "G50 S2000\nG0 X10 Z5\nM30" << true << 5.0;
    QTest::newRow("G96 with Y words") << "G96 S200\nG0 X10 Y5 Z0\nM30" << true << 5.0;
    QTest::newRow("Y words") << "G0 X10 Y10 Z5\nM30" << false << 10.0;
    QTest::newRow("G17") << "G17 G0 X10 Z5\nM30" << false << 10.0;
    QTest::newRow("G49 in the header") << "G90 G94 G40 G49\nG0 X10 Z5\nM30" << false << 10.0;
    // The first move looks like a lathe's; the Y words after it say otherwise, and the whole is read as a mill.
    QTest::newRow("Y only after the first move") << "G0 Z50\nG0 X10 Y10\nM30" << false << 10.0;
    QTest::newRow("plain G50 on a mill") << "G17 G50\nG0 X10 Y0 Z5\nM30" << false << 10.0;
}

void TestGCodeReader::machineGuess()
{
    QFETCH(QString, program);
    QFETCH(bool, lathe);
    QFETCH(double, xMax);
    const Toolpath path = Read(program);
    QCOMPARE(path.isLathe(), lathe);
    QVERIFY(path.machineGuessed());
    QCOMPARE_NEAR(path.extents().max.x, xMax);
}

void TestGCodeReader::misleadingPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("lathe");
    QTest::addColumn<Box>("extents");
    QTest::addColumn<double>("feed");
    QTest::addColumn<double>("rapid");
    QTest::addColumn<double>("seconds"); // at the default 10 m/min for rapids
    QTest::addColumn<Listed>("skipped"); // line and reason
    QTest::addColumn<Listed>("notes");   // line and kind

    // G17, M6 and the move along Y outweigh G96: a mill. Feed 6 down to Z-1, then hypot(100, 50) = 111.803 at
    // F500: 117.803 mm in 14.136 s; X stays 0..100.
    QTest::newRow("G96 in a milling program")
        << "G21 G17 G90\nT1 M6\nG96 S200 M3\nG0 X0 Y0 Z5\nG1 Z-1 F500\nG1 X100 Y50\nM30" << false
        << Box{0, 100, 0, 50, -1, 5} << 6 + std::hypot(100.0, 50.0) << 0.0 << (6 + std::hypot(100.0, 50.0)) * 60 / 500
        << Listed{} << Listed{};
    // G96 says lathe, the move along Y says mill: no way to tell, so it is drawn as a mill program. hypot(100, 50)
    // = 111.803 mm at F500 is 13.416 s.
    QTest::newRow("as many signs of a lathe as of a mill")
        << "G96 S200 M3\nG0 X0 Y0 Z5\nG1 X100 Y50 F500\nM30" << false << Box{0, 100, 0, 50, 5, 5}
        << std::hypot(100.0, 50.0) << 0.0 << std::hypot(100.0, 50.0) * 60 / 500 << Listed{}
        << At(PathNote::Kind::MachineUncertain, {1});
    // Lines 4 to 7 go on in the NURBS mode of line 3, which the reader does not draw: they are listed, not drawn as
    // rapids, and so is G5.3. The G1 of line 9 draws again: 10 mm at F100, 6 s.
    QTest::newRow("motion mode not followed")
        << "G17 G0 X0 Y0\nF100\nG5.2 P1 L3\nX0 Y10 P1\nX20 Y20 P1\nX20 Y0 P1\nX0 Y0 P2\nG5.3\nG1 X10\nM30" << false
        << Box{0, 10, 0, 0, 0, 0} << 10.0 << 0.0 << 6.0
        << At(Reason::UnknownCode, {3}) + At(Reason::UnknownMotion, {4, 5, 6, 7}) + At(Reason::UnknownCode, {8})
        << Listed{};
    // A one-block G71 (D, no first block) is not followed: it is listed, and its profile, lines 4 and 5, is
    // passed over as the control passes it rather than drawn as moves. Then radius 26 to 20 at Z2: 6 mm.
    QTest::newRow("one-block G71")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 P10 Q20 U0.4 W0.1 D2000 F0.3\nN10 G0 X20\nN20 G1 Z-20\n"
           "G1 X40 F0.2\nM30"
        << true << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::LatheCycle, {3}) << Listed{};
    // LinuxCNC's G71 names its profile by a subprogram (Q) and no P: listed, and the G1 after it drawn.
    QTest::newRow("another dialect's G71")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 Q1 D1. X52 Z2\nG1 X40 F0.2\nM30" << true << Box{20, 26, 0, 0, 2, 2}
        << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::LatheCycle, {3}) << Listed{};
    // The second block without the first: the depth of cut is unknown, so nothing of the cycle is drawn, and its
    // profile (lines 4-6) is passed over.
    QTest::newRow("G71 without its first block")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 P10 Q30 U0 W0 F0.3\nN10 G0 X20\nN20 G1 Z-20\nN30 X52\n"
           "G1 X40 F0.2\nM30"
        << true << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::IncompleteCycle, {3})
        << Listed{};
    QTest::newRow("G71 whose P block is missing")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 U2 R0.5\nG71 P10 Q30 U0 W0 F0.3\nG1 X40 F0.2\nM30" << true
        << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::ProfileNotFound, {4}) << Listed{};
    // Type I takes a profile that only comes out: N30 goes back in. The profile is passed over, not drawn.
    QTest::newRow("type I profile going back in")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 U2 R0.5\nG71 P10 Q40 U0 W0 F0.3\nN10 G0 X20\nN20 G1 Z-10\n"
           "N30 X10\nN40 X52\nG1 X40 F0.2\nM30"
        << true << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::ProfileNotFollowed, {4})
        << Listed{};
    // A macro statement inside the profile: the cycle is listed and nothing of it is drawn; the statement, passed
    // over with the profile, is not listed apart.
    QTest::newRow("macro inside the profile")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG71 U2 R0.5\nG71 P10 Q30 U0 W0 F0.3\nN10 G0 X20\n#1=5\nN30 X52\n"
           "G1 X40 F0.2\nM30"
        << true << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::ProfileNotFollowed, {4})
        << Listed{};
    // A depth of cut of 0.1 um over 500 mm would be five million passes.
    QTest::newRow("roughing of too many passes")
        << "G18 G21 G97 S500 M3\nG0 X1000 Z2\nG71 U0.0001 R0\nG71 P10 Q30 U0 W0 F0.3\nN10 G0 X0\nN20 G1 Z-10\n"
           "N30 X1000\nG1 X988 F0.2\nM30"
        << true << Box{494, 500, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::TooManyPasses, {4})
        << Listed{};
    // A cycle before any X or Z: it starts at X0 Z0, where the tool is taken to be, and its moves count in the
    // extents. One pass of G73: in to r2 at rapid, 10 along and 2 out at 125 mm/min, back by hypot(4, 10).
    QTest::newRow("lathe cycle before any X or Z")
        << "G18 G21 G97 S500 M3\nG73 U0 W0 R1\nG73 P10 Q30 U0 W0 F0.25\nN10 G0 X4\nN20 G1 Z-10\nN30 X8\nM30" << true
        << Box{0, 4, 0, 0, -10, 0} << 12.0 << 2 + std::hypot(4.0, 10.0)
        << 12 / 125.0 * 60 + (2 + std::hypot(4.0, 10.0)) * 0.006 << Listed{} << Listed{};
    QTest::newRow("G76 without its first block")
        << "G18 G21 G97 S500 M3\nG0 X52 Z2\nG76 X28.16 Z-30 P920 Q400 F1.5\nG1 X40 F0.2\nM30" << true
        << Box{20, 26, 0, 0, 2, 2} << 6.0 << 0.0 << 6 / 100.0 * 60 << At(Reason::IncompleteCycle, {3}) << Listed{};
    // The dwell of 1 s, then the rapid of hypot(10, 10) = 14.142 mm, 0.085 s.
    QTest::newRow("dwell and move in one block")
        << "G17 G0 X0 Y0 Z0\nG4 P1. G0 X10 Y10\nM30" << false << Box{0, 10, 0, 10, 0, 0} << 0.0
        << std::hypot(10.0, 10.0) << 1 + std::hypot(10.0, 10.0) * 60 / 10000 << Listed{} << Listed{};
    // X is the dwell's time here, so whether Y moves cannot be told: the line is listed and neither happens. Then
    // 10 mm at F600, 1 s.
    QTest::newRow("dwell in X beside an axis word")
        << "G17 G0 X0 Y0 Z0\nG4 X2. Y10\nG1 X10 F600\nM30" << false << Box{0, 10, 0, 0, 0, 0} << 10.0 << 0.0 << 1.0
        << At(Reason::Unreadable, {2}) << Listed{};
    // The M30 of line 3 ends the program only when #1 > 0, which the reader cannot know: it is listed with the if
    // lines, and the reading goes on to the M30 of line 6. 10 mm at F100, 6 s; X50 after the end is not drawn.
    QTest::newRow("end inside an if") << "G17 G0 X0 Y0 Z0\no100 if [#1 GT 0]\nM30\no100 endif\nG1 X10 F100\nM30\nG1 X50"
                                      << false << Box{0, 10, 0, 0, 0, 0} << 10.0 << 0.0 << 6.0
                                      << At(Reason::Macro, {2}) + At(Reason::EndInMacroBlock, {3}) +
                                             At(Reason::Macro, {4})
                                      << Listed{};
    // Line 4 closes the do loop of line 2 rather than opening one, so the M2 of line 6 is inside the if alone and
    // the M30 of line 9, outside every block, ends the program: X30 is not drawn. 20 mm at F100, 12 s.
    QTest::newRow("end inside an if after a do-while loop")
        << "G17 G0 X0 Y0 Z0\no1 do\nG1 X10 F100\no1 while [#1 LT 3]\no2 if [#2 EQ 1]\nM2\no2 endif\nG1 X20\nM30\n"
           "G1 X30"
        << false << Box{0, 20, 0, 0, 0, 0} << 20.0 << 0.0 << 12.0
        << At(Reason::Macro, {2, 4, 5}) + At(Reason::EndInMacroBlock, {6}) + At(Reason::Macro, {7}) << Listed{};
    QTest::newRow("end inside a WHILE loop")
        << "G17 G0 X0 Y0 Z0\nWHILE [#1 LT 3] DO1\nG1 X10 F100\nM99\nEND1\nG1 X20\nM30\nG1 X30" << false
        << Box{0, 20, 0, 0, 0, 0} << 20.0 << 0.0 << 12.0
        << At(Reason::Macro, {2}) + At(Reason::EndInMacroBlock, {4}) + At(Reason::Macro, {5}) << Listed{};
    // X and Z are still unknown at the return to home: it adds no point, and the path starts at radius 20, Z2. The
    // cut is 32 mm at 0.2 mm/rev and 1000 rpm, 200 mm/min: 9.6 s.
    QTest::newRow("G28 U0 W0 before any X or Z")
        << "G18 G7 G21 G97 S1000 M3\nG28 U0 W0\nG0 X40 Z2\nG1 Z-30 F0.2\nM30" << true << Box{20, 20, 0, 0, -30, 2}
        << 32.0 << 0.0 << 9.6 << Listed{} << At(PathNote::Kind::ReferenceReturn, {2});
    // The same for an incremental G30 along Z on a mill: Z starts at 50, not at 0. 52 mm down at F100, 31.2 s.
    QTest::newRow("G91 G30 Z0 before any Z")
        << "G17 G21 G90\nG91 G30 Z0\nG90 G0 X10 Y10 Z50\nG1 Z-2 F100\nM30" << false << Box{10, 10, 10, 10, -2, 50}
        << 52.0 << 0.0 << 31.2 << Listed{} << At(PathNote::Kind::ReferenceReturn, {2});
    // A UTF-8 byte-order mark as the view decodes the server's bytes (Windows-1252), and as a decoder that keeps
    // it leaves it: line 1 is read as written. 10 mm at F100, 6 s.
    QTest::newRow("UTF-8 mark decoded byte by byte")
        << QStringLiteral("\u00EF\u00BB\u00BFG17 G0 X0 Y0 Z0\nG1 X10 F100\nM30") << false << Box{0, 10, 0, 0, 0, 0}
        << 10.0 << 0.0 << 6.0 << Listed{} << Listed{};
    QTest::newRow("byte-order mark decoded") << QStringLiteral("\uFEFFG17 G0 X0 Y0 Z0\nG1 X10 F100\nM30") << false
                                             << Box{0, 10, 0, 0, 0, 0} << 10.0 << 0.0 << 6.0 << Listed{} << Listed{};
}

// Programs the reader once drew wrongly in silence: every one of them ends with M30, so none is cut short.
void TestGCodeReader::misleadingPrograms()
{
    QFETCH(QString, program);
    QFETCH(bool, lathe);
    QFETCH(Box, extents);
    QFETCH(double, feed);
    QFETCH(double, rapid);
    QFETCH(double, seconds);
    QFETCH(Listed, skipped);
    QFETCH(Listed, notes);
    const Toolpath path = Read(program);
    QCOMPARE(path.isLathe(), lathe);
    CompareExtents(path, extents);
    QCOMPARE_NEAR(path.feedLength(), feed);
    QCOMPARE_NEAR(path.rapidLength(), rapid);
    QCOMPARE_NEAR(path.estimatedSeconds(), seconds);
    Listed listed;
    for (const SkippedLine& line : path.skippedLines())
        listed.append({line.line, int(line.reason)});
    QCOMPARE(Described(listed, &SkippedLine::describe), Described(skipped, &SkippedLine::describe));
    Listed noted;
    for (const PathNote& note : path.notes())
        noted.append({note.line, int(note.kind)});
    QCOMPARE(Described(noted, &PathNote::describe), Described(notes, &PathNote::describe));
    QVERIFY(!path.isCutShort());
}

void TestGCodeReader::skippedLines_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("construct");
    QTest::addColumn<int>("reason");

    const QString mill = "G17 G21 G90\nG0 X0 Y0 Z0";
    const QString lathe = "G18 G21 G50 S2000\nG0 X0 Z0";
    QTest::newRow("macro assignment") << mill << "#100=5" << int(Reason::Macro);
    QTest::newRow("macro variable in a word") << mill << "G1 X#100" << int(Reason::Macro);
    QTest::newRow("macro expression") << mill << "G1 X[1+2]" << int(Reason::Macro);
    QTest::newRow("IF GOTO") << mill << "IF [#1 GT 5] GOTO 10" << int(Reason::Macro);
    QTest::newRow("WHILE") << mill << "WHILE [#1 LT 5] DO1" << int(Reason::Macro);
    QTest::newRow("M98") << mill << "M98 P1000" << int(Reason::SubprogramCall);
    QTest::newRow("G65") << mill << "G65 P9000 A1. B2." << int(Reason::SubprogramCall);
    QTest::newRow("G66") << mill << "G66 P9000" << int(Reason::SubprogramCall);
    QTest::newRow("G70 of a profile not in the text") << lathe << "G70 P10 Q20" << int(Reason::ProfileNotFound);
    QTest::newRow("G72 in one block") << lathe << "G72 P10 Q20 U0.4 W0.1 D2000 F0.3" << int(Reason::LatheCycle);
    QTest::newRow("G73 in one block") << lathe << "G73 P10 Q20 I3. K3. U0.4 W0.1 D3 F0.3" << int(Reason::LatheCycle);
    QTest::newRow("G74 in one block") << lathe << "G74 X20. Z-10. I2. K3. D0 F0.1" << int(Reason::LatheCycle);
    QTest::newRow("G75 in one block") << lathe << "G75 X20. Z-10. I2. K3. D0 F0.1" << int(Reason::LatheCycle);
    QTest::newRow("G76 in one block") << lathe << "G76 X28. Z-30. I0 K0.9 D300 F1.5 A60" << int(Reason::LatheCycle);
    QTest::newRow("G73 without its first block") << lathe << "G73 P10 Q20 U0 W0 F0.2" << int(Reason::IncompleteCycle);
    QTest::newRow("G90 without its Z") << lathe << "G90 X40. F0.2" << int(Reason::IncompleteCycle);
    QTest::newRow("G16 polar") << mill << "G16" << int(Reason::UnknownCode);
    QTest::newRow("G68 rotation") << mill << "G68 X0 Y0 R45." << int(Reason::UnknownCode);
    QTest::newRow("G51 scaling") << mill << "G51 I1.5" << int(Reason::UnknownCode);
    QTest::newRow("G31 probe") << mill << "G31 X10." << int(Reason::UnknownCode);
    QTest::newRow("G71 on a mill") << mill << "G71" << int(Reason::UnknownCode);
    QTest::newRow("G12.1") << mill << "G12.1" << int(Reason::UnknownCode);
    QTest::newRow("G1.25") << mill << "G1.25 X3" << int(Reason::UnknownCode);
    QTest::newRow("code beyond any control's") << mill << "G234567890" << int(Reason::UnknownCode);
    QTest::newRow("letter without a number") << mill << "G1 X" << int(Reason::Unreadable);
    QTest::newRow("same word twice") << mill << "G1 X10 X20" << int(Reason::Unreadable);
    QTest::newRow("stray character") << mill << "G1 X10 * Y2" << int(Reason::Unreadable);
    QTest::newRow("number without a letter") << mill << "1234" << int(Reason::Unreadable);
    QTest::newRow("number too large") << mill << "G1 X1234567890" << int(Reason::Unreadable);
    QTest::newRow("corner rounding") << mill << "G1 X10 R2" << int(Reason::Unreadable);
    QTest::newRow("slash after a word") << mill << "G1 /X2" << int(Reason::Unreadable);
    QTest::newRow("R too short for the chord") << mill << "G2 X10 Y0 R2" << int(Reason::ImpossibleArc);
    QTest::newRow("end off the circle") << mill << "G2 X10 Y0 I3 J0" << int(Reason::ImpossibleArc);
    QTest::newRow("full circle by R") << mill << "G2 X0 Y0 R5" << int(Reason::ImpossibleArc);
    QTest::newRow("arc without a centre") << mill << "G2 X10" << int(Reason::ImpossibleArc);
    QTest::newRow("thousands of turns") << mill << "G3 I5 P99999999" << int(Reason::TooManyTurns);
    QTest::newRow("repeats beyond a control's") << mill << "G81 X1 Z-1 R1 K100000" << int(Reason::TooManyRepeats);
    QTest::newRow("cycle without depth") << mill << "G81 X1 Y1 R2" << int(Reason::IncompleteCycle);
}

// The construct sits on line 3 between a known start and one more feed move; it is listed with its line and text,
// changes nothing, and the move after it is drawn from where the tool was.
void TestGCodeReader::skippedLines()
{
    QFETCH(QString, header);
    QFETCH(QString, construct);
    QFETCH(int, reason);
    const Toolpath path = Read(header + "\n" + construct + "\nG1 X10 F100\nM30");
    QCOMPARE(path.skippedCount(), 1);
    QCOMPARE(path.skippedLines().size(), size_t(1));
    const SkippedLine& skipped = path.skippedLines().front();
    QCOMPARE(skipped.line, quint32(3));
    QCOMPARE(skipped.text, construct);
    QCOMPARE(int(skipped.reason), reason);
    QVERIFY(!SkippedLine::describe(skipped.reason).isEmpty());
    QVERIFY(path.holes().empty());
    const PathSegment& last = path.segments().back();
    QCOMPARE(last.line, quint32(4));
    QCOMPARE(last.kind, SegmentKind::Feed);
    QCOMPARE(path.start(path.segments().size() - 1).x, 0.0f);
    QCOMPARE(last.end.x, header.startsWith("G18") ? 5.0f : 10.0f);
    QCOMPARE_NEAR(path.feedLength(), header.startsWith("G18") ? 5.0 : 10.0);
}

void TestGCodeReader::impossibleArcChangesNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("seconds");

    // 1 + 4 mm at F100 either side of the arc: 3 s.
    QTest::newRow("R too short, after G1") << "G17 G0 X0 Y0 Z0\nG1 X1 F100\nG2 X10 Y0 R2 F1\nX5\nM30" << 3.0;
    QTest::newRow("no centre, after G1") << "G17 G0 X0 Y0 Z0\nG1 X1 F100\nG2 X10 F1\nX5\nM30" << 3.0;
    // A half circle of radius 5 at F100 (3 pi s), then 5 mm at F100.
    QTest::newRow("G2 in force, R too short")
        << "G17 G0 X0 Y0 Z0\nG2 X0 Y10 R5 F100\nX0 Y0 R2 F1\nG1 X5\nM30" << 3 * kPi + 3;
}

// An arc that cannot be drawn is listed and leaves the motion and the feed as they were for the lines after it.
void TestGCodeReader::impossibleArcChangesNothing()
{
    QFETCH(QString, program);
    QFETCH(double, seconds);
    const Toolpath path = Read(program, Machine::Mill);
    QCOMPARE(path.skippedCount(), 1);
    QCOMPARE(int(path.skippedLines().front().reason), int(Reason::ImpossibleArc));
    QCOMPARE(path.segments().back().kind, SegmentKind::Feed);
    QCOMPARE(path.segments().back().line, quint32(4));
    QCOMPARE_NEAR(path.estimatedSeconds(), seconds);
}

void TestGCodeReader::skippedListIsBounded()
{
    QString program = "G0 X0 Y0 Z0\n";
    const QString longLine = "#1=" + QString(500, '1');
    for (int i = 0; i < 1500; ++i)
        program += longLine + '\n';
    program += "G1 X1 F100\nM30";
    const Toolpath path = Read(program);
    QCOMPARE(path.skippedCount(), 1500);
    QCOMPARE(path.skippedLines().size(), Toolpath::kMaxListedSkips);
    QCOMPARE(path.skippedLines().back().line, quint32(1 + Toolpath::kMaxListedSkips));
    QCOMPARE(path.skippedLines().front().text, longLine.left(SkippedLine::kMaxText));
    QCOMPARE(path.segments().back().line, quint32(1502));
}

// A few short lines each asking for thousands of repeats cannot make millions of holes.
void TestGCodeReader::repeatsAreBounded()
{
    QString program = "G17 G90 G0 X0 Y0 Z5\nG91 G81 X1 Z-1 R-4 K9999 F100\n";
    for (int i = 0; i < 30; ++i)
        program += "X1 K9999\n";
    const Toolpath path = Read(program);
    QVERIFY2(path.holes().size() <= 100000 + 31, qPrintable(QString::number(path.holes().size())));
    QVERIFY(path.holes().size() >= 9999 * 10);
    QVERIFY(path.skippedCount() > 0);
    QCOMPARE(path.skippedLines().front().reason, Reason::TooManyRepeats);
}

void TestGCodeReader::linesMatchProgramText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("LF") << "G0 X0 Y0 Z0\nG1 X1 F100\n\nG1 X2\n";
    QTest::newRow("CR LF") << "G0 X0 Y0 Z0\r\nG1 X1 F100\r\n\r\nG1 X2\r\n";
    QTest::newRow("lone CR") << "G0 X0 Y0 Z0\rG1 X1 F100\r\rG1 X2";
    QTest::newRow("mixed") << "G0 X0 Y0 Z0\r\n\rG1 X1 F100\n\r\nG1 X2\r(END)\n\n";
    QTest::newRow("NUL ends the text") << "G0 X0 Y0 Z0\nG1 X1 F100\nG1 X2\n" + QString(QChar(0)) + "G1 X9\n";
    QTest::newRow("NUL after a break") << "G0 X0 Y0 Z0\nG1 X1 F100\nG1 X2\r\n" + QString(QChar(0));
    // The view's text of a program saved with a UTF-8 mark: the mark is passed over, the lines stay the view's.
    QTest::newRow("byte-order mark") << QStringLiteral("\u00EF\u00BB\u00BFG0 X0 Y0 Z0\r\nG1 X1 F100\r\nG1 X2\r\n");
}

// A segment's line is the line ProgramText shows, whatever the line breaks.
void TestGCodeReader::linesMatchProgramText()
{
    QFETCH(QString, text);
    const Toolpath path = Read(text);
    const ProgramText program(text);
    QCOMPARE(qsizetype(path.lineCount()), program.lineCount());
    QCOMPARE(path.segments().size(), size_t(3));
    for (const PathSegment& segment : path.segments()) {
        const QString line = program.line(qsizetype(segment.line) - 1).toString();
        QVERIFY2(line.contains(QStringLiteral("X%1").arg(segment.end.x)), qPrintable(line));
    }
    // Read from ProgramText's own text, the lines are the same.
    const Toolpath again = Read(program.text());
    for (size_t i = 0; i < path.segments().size(); ++i)
        QCOMPARE(again.segments()[i].line, path.segments()[i].line);
}

void TestGCodeReader::segmentsOfLines()
{
    const Toolpath path = Read("G17 G90 G0 X0 Y0 Z5\n" // 1: one segment
                               "(NOTHING)\n"           // 2: none
                               "G81 X10 Z-1 R1 F100\n" // 3: four: across, down to R, drill, back up
                               "G80\n"                 // 4: none
                               "G1 X20 F100\n");       // 5: one
    QCOMPARE(path.segments().size(), size_t(6));
    QCOMPARE(path.segmentsOfLines(3, 3), std::make_pair(size_t(1), size_t(5)));
    QCOMPARE(path.segmentsOfLines(2, 2).first, path.segmentsOfLines(2, 2).second);
    QCOMPARE(path.segmentsOfLines(1, 5), std::make_pair(size_t(0), size_t(6)));
    QCOMPARE(path.segmentsOfLines(4, 100), std::make_pair(size_t(5), size_t(6)));
    QCOMPARE(path.segmentsOfLines(6, 100).first, path.segmentsOfLines(6, 100).second);
}

void TestGCodeReader::estimatedTime_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<double>("rapidRate");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("note"); // -1 for none

    QTest::newRow("feed") << "G94 G0 X0 Y0 Z0\nG1 X100 F1000\nM30" << 10000.0 << 6.0 << -1;
    // 100 mm rapid at 10 m/min is 0.6 s, 100 mm at F600 is 10 s.
    QTest::newRow("rapid and feed") << "G0 X0 Y0 Z0\nG0 X100\nG1 X0 F600\nM30" << 10000.0 << 10.6 << -1;
    QTest::newRow("slower rapids") << "G0 X0 Y0 Z0\nG0 X100\nG1 X0 F600\nM30" << 5000.0 << 11.2 << -1;
    QTest::newRow("dwell P in milliseconds") << "G4 P1500\nM30" << 10000.0 << 1.5 << -1;
    QTest::newRow("dwell X in seconds") << "G4 X2.\nM30" << 10000.0 << 2.0 << -1;
    QTest::newRow("dwell P with a point") << "G4 P0.5\nM30" << 10000.0 << 0.5 << -1;
    // 0.2 mm per revolution at 500 rpm is 100 mm/min.
    QTest::newRow("feed per revolution") << "G95 G97 S500 M3\nG0 X0 Y0 Z0\nG1 X100 F0.2\nM30" << 10000.0 << 60.0 << -1;
    QTest::newRow("feed per revolution without S")
        << "G95\nG0 X0 Y0 Z0\nG1 X100 F0.2\nM30" << 10000.0 << 0.0 << int(PathNote::Kind::NoSpindleSpeed);
    QTest::newRow("no feed rate") << "G17\nG0 X0 Y0 Z0\nG1 X100\nM30" << 10000.0 << 0.0
                                  << int(PathNote::Kind::NoFeedRate);
    // 314.159 m/min at radius 50 mm is 1000 rpm, clamped there; 0.1 mm/rev over 100 mm.
    QTest::newRow("constant surface speed")
        << "G50 S1000\nG96 S314.159 M3\nG0 X100 Z0\nG1 Z-100 F0.1\nM30" << 10000.0 << 60.0 << -1;
    QTest::newRow("constant surface speed clamped")
        << "G50 S500\nG96 S314.159 M3\nG0 X100 Z0\nG1 Z-100 F0.1\nM30" << 10000.0 << 120.0 << -1;
    // Two holes 2 deep at F60 (2 s each) with half a second's dwell; rapids 2 + 4, 10 + 2 + 4 at 6 m/min.
    QTest::newRow("drilling with dwell") << "G17 G90 G0 X0 Y0 Z3\nG82 Z-1 R1 P500 F60\nX10\nG80\nM30" << 6000.0
                                         << 2 * (2 + 0.5) + 22 * 0.01 << -1;
}

void TestGCodeReader::estimatedTime()
{
    QFETCH(QString, program);
    QFETCH(double, rapidRate);
    QFETCH(double, seconds);
    QFETCH(int, note);
    GCodeReader::Options options;
    options.rapidRate = rapidRate;
    const Toolpath path = GCodeReader(options).read(program);
    QCOMPARE(path.skippedCount(), 0);
    QCOMPARE_NEAR(path.estimatedSeconds(), seconds);
    // The same figure from the default reading, asked for the other rapid rate.
    QCOMPARE_NEAR(Read(program).estimatedSeconds(rapidRate), seconds);
    if (note < 0) {
        for (const PathNote& left : path.notes())
            QVERIFY(left.kind != PathNote::Kind::NoFeedRate && left.kind != PathNote::Kind::NoSpindleSpeed);
    } else {
        QCOMPARE(path.notes().size(), size_t(1));
        QCOMPARE(int(path.notes().front().kind), note);
        QCOMPARE(path.notes().front().line, quint32(3));
    }
}

void TestGCodeReader::cutShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("receivedLength");
    QTest::addColumn<bool>("cutShort");

    QTest::newRow("M30") << "G0 X1\nM30\n" << qsizetype(-1) << false;
    QTest::newRow("M2") << "G0 X1\nM2" << qsizetype(-1) << false;
    QTest::newRow("M99") << "G0 X1\nM99" << qsizetype(-1) << false;
    QTest::newRow("closing %") << "%\nG0 X1\n%\n" << qsizetype(-1) << false;
    QTest::newRow("opening % only") << "%\nG0 X1\n" << qsizetype(-1) << true;
    QTest::newRow("no end") << "G0 X1\nG1 X2 F100" << qsizetype(-1) << true;
    QTest::newRow("M30 in a comment") << "G0 X1\n(M30)" << qsizetype(-1) << true;
    QTest::newRow("empty") << "" << qsizetype(-1) << true;
    // 6 + 12497 * 4 + 2 + 4 characters.
    QString exact = "G0 X1\n";
    for (int i = 0; i < 12497; ++i)
        exact += "(.)\n";
    exact += " \nM30\n";
    QTest::newRow("50000 characters with an end") << exact << qsizetype(-1) << true;
    QTest::newRow("50001 characters with an end") << exact + " " << qsizetype(-1) << false;
    QTest::newRow("received as 50000 characters") << QString("G0 X1\nM30\n") << qsizetype(50000) << true;
}

void TestGCodeReader::cutShort()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, receivedLength);
    QFETCH(bool, cutShort);
    GCodeReader::Options options;
    options.receivedLength = receivedLength;
    QCOMPARE(GCodeReader(options).read(text).isCutShort(), cutShort);
}

// Nothing after the end is followed; the text's lines are still all counted. A progress report that says stop
// ends the reading where it is.
void TestGCodeReader::stopsWhenAsked()
{
    const Toolpath ended = Read("G90 G0 X0 Y0 Z0\nG1 X1 F100\nM30\nO2000\nG1 X100\nM99\n");
    QCOMPARE(ended.extents().max.x, 1.0f);
    QCOMPARE(ended.lineCount(), quint32(6));

    QString program = "G17 G90 G0 X0 Y0 Z0\n";
    for (int i = 0; i < 100000; ++i)
        program += QStringLiteral("G1 X%1 F100\n").arg(i % 100);
    GCodeReader::Options options;
    qsizetype last = 0;
    int calls = 0;
    options.progress = [&](qsizetype done, qsizetype total) {
        const bool forwards = done > last && done <= total && total == program.size();
        last = done;
        ++calls;
        return forwards && calls < 2;
    };
    const Toolpath stopped = GCodeReader(options).read(program);
    QCOMPARE(calls, 2);
    QVERIFY(stopped.wasStopped());
    QVERIFY(stopped.segments().size() > 10000);
    QVERIFY(stopped.segments().size() < 90000);
    QVERIFY(!Read(program).wasStopped());
}

// The summary scripts read: the keys and their values, through JSON text and back.
void TestGCodeReader::summary()
{
    const Toolpath path = Read("G18 G50 S2000 G99\n"
                               "G0 X50. Z5.\n"
                               "G72 P10 Q20 D2000\n"
                               "G1 X40. F0.2\n"
                               "Z-30.\n"
                               "G0 X60.\n");
    const QByteArray json = QJsonDocument(ToolpathSummary(path)).toJson(QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonObject summary = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    for (const char* key : {"extents", "feed_mm", "rapid_mm", "estimated_s", "lathe", "cut_short", "skipped"})
        QVERIFY2(summary.contains(QLatin1String(key)), key);

    const QJsonObject extents = summary.value("extents").toObject();
    QCOMPARE(extents.keys(), (QStringList{"x", "y", "z"}));
    const auto range = [&extents](const char* axis) {
        const QJsonArray pair = extents.value(QLatin1String(axis)).toArray();
        return pair.size() == 2 && pair.at(0).isDouble() && pair.at(1).isDouble()
                   ? QList<double>{pair.at(0).toDouble(), pair.at(1).toDouble()}
                   : QList<double>{};
    };
    QCOMPARE(range("x"), (QList<double>{20, 30}));
    QCOMPARE(range("y"), (QList<double>{0, 0}));
    QCOMPARE(range("z"), (QList<double>{-30, 5}));
    QCOMPARE(summary.value("feed_mm").toDouble(), 40.0);
    QCOMPARE(summary.value("rapid_mm").toDouble(), 10.0);
    // 0.2 mm/rev with no spindle speed: the feed moves cannot be timed; 10 mm of rapids at 10 m/min.
    QCOMPARE(summary.value("estimated_s").toDouble(), 0.06);
    QCOMPARE(summary.value("lathe").toBool(), true);
    QVERIFY(summary.value("lathe").isBool());
    QCOMPARE(summary.value("cut_short").toBool(), true);
    const QJsonArray skipped = summary.value("skipped").toArray();
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0).toObject().value("line").toInt(), 3);
    QCOMPARE(skipped.at(0).toObject().value("text").toString(), QStringLiteral("G72 P10 Q20 D2000"));
    QCOMPARE(summary.value("skipped_count").toInt(), 1);
    QCOMPARE(summary.value("segments").toInt(), 4);
    QCOMPARE(summary.value("notes").toArray().size(), 1);
    // No T word: one tool, 0, doing all of it.
    const QJsonArray tools = summary.value("tools").toArray();
    QCOMPARE(tools.size(), 1);
    const QJsonObject tool = tools.at(0).toObject();
    QCOMPARE(tool.keys(), (QStringList{"estimated_s", "extents", "feed_mm", "rapid_mm", "tool"}));
    QCOMPARE(tool.value("tool").toInt(), 0);
    QCOMPARE(tool.value("feed_mm").toDouble(), 40.0);
    QCOMPARE(tool.value("rapid_mm").toDouble(), 10.0);
    QCOMPARE(tool.value("estimated_s").toDouble(), 0.06);
    QCOMPARE(tool.value("extents").toObject(), summary.value("extents").toObject());
}

void TestGCodeReader::demoPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("lathe");
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<Box>("extents");

    // Mills: the contour runs from the lead-in at -8,-8 round the 120 x 80 plate; drills go to their Z from 25.
    QTest::newRow("O1000 bracket") << "MILL/O1000.NC" << false << 30 << 0 << Box{-8, 120, -8, 80, -22, 25};
    QTest::newRow("O1001 flange") << "MILL/O1001.NC" << false << 12 << 0 << Box{-8, 120, -8, 80, -15, 25};
    QTest::newRow("O1002 cover") << "MILL/O1002.NC" << false << 5 << 0 << Box{-8, 120, -8, 80, -12, 25};
    QTest::newRow("O1100 pocket") << "MILL/FIXTURES/O1100.NC" << false << 0 << 0 << Box{10, 70, 10, 32, -6, 25};
    QTest::newRow("O0999 bracket, drilling only")
        << "ARCHIVE/2023/O0999.NC" << false << 5 << 0 << Box{15, 105, 15, 65, -10, 25};
    QTest::newRow("O0998 spacer, drilling only")
        << "ARCHIVE/2023/O0998.NC" << false << 6 << 0 << Box{34.019, 90, 40, 70, -8, 25};
    // Lathes: X200 is radius 100; the last of the five G92 threading passes goes in to diameter 28.06 (radius
    // 14.03) and 18.06 (radius 9.03).
    QTest::newRow("O2000 shaft") << "LATHE/O2000.MIN" << true << 0 << 0 << Box{14.03, 100, 0, 0, -64, 200};
    QTest::newRow("O2001 pin") << "LATHE/O2001.MIN" << true << 0 << 0 << Box{9.03, 100, 0, 0, -36, 200};
    // In cycles: the profile's least diameter is 24 (r12) at Z2, its end Z-58; the groove and the thread go no deeper.
    QTest::newRow("O2002 shaft in cycles") << "LATHE/O2002.MIN" << true << 0 << 0 << Box{12, 100, 0, 0, -58, 200};
    QTest::newRow("PANEL01") << "ROUTER/PANEL01.TAP" << false << 0 << 0 << Box{0, 560, 0, 770, -18.5, 25};
    QTest::newRow("SHELF") << "ROUTER/SHELF.TAP" << false << 0 << 0 << Box{0, 540, 0, 350, -18.5, 25};
}

void TestGCodeReader::demoPrograms()
{
    QFETCH(QString, file);
    QFETCH(bool, lathe);
    QFETCH(int, holes);
    QFETCH(int, skipped);
    QFETCH(Box, extents);
    QFile program(QStringLiteral(FAROLIN_DEMO_WORKSHOP "/") + file);
    QVERIFY(program.open(QIODevice::ReadOnly));
    const Toolpath path = Read(QString::fromLatin1(program.readAll()));
    QCOMPARE(path.isLathe(), lathe);
    QCOMPARE(int(path.holes().size()), holes);
    QCOMPARE(path.skippedCount(), skipped);
    QVERIFY(!path.isCutShort());
    CompareExtents(path, extents);
}

// The generated program the simulator serves and the benchmark reads: every line followed. 20000 lines make 238
// cells of 84 lines after a 9-line header, and 5 closing lines; 12 rows of the 20-cell grid, cut 0.5 deep, holes to
// 3.5, each cell with 4 corner arcs, 20 wave arcs and 8 holes.
void TestGCodeReader::largeProgram()
{
    const QByteArray bytes = MakeLargeProgram(20000);
    QCOMPARE(MakeLargeProgram(20000), bytes);
    const Toolpath path = Read(QString::fromLatin1(bytes));
    QCOMPARE(path.lineCount(), quint32(9 + 238 * 84 + 5));
    QCOMPARE(path.skippedCount(), 0);
    QVERIFY(!path.isCutShort());
    QVERIFY(!path.isLathe());
    QCOMPARE(int(path.holes().size()), 238 * 8);
    const auto arcs = std::count_if(path.segments().begin(), path.segments().end(),
                                    [](const PathSegment& segment) { return segment.isArc(); });
    QCOMPARE(int(arcs), 238 * 24);
    CompareExtents(path, {0, 995, 0, 595, -3.5, 25});
}

// A path is handed from the reading thread to the picture and copied into the view's state: a copy or a move holds
// the same segments, byte for byte, whatever the path it replaces held.
void TestGCodeReader::pathIsPlainValue()
{
    const Toolpath read = Read(QString::fromLatin1(MakeLargeProgram(2000)));
    const SegmentList& segments = read.segments();
    QVERIFY(segments.size() > 100);
    auto sameSegments = [&segments](const Toolpath& other) {
        const SegmentList& copied = other.segments();
        return copied.size() == segments.size() &&
               std::memcmp(static_cast<const void*>(copied.data()), static_cast<const void*>(segments.data()),
                           segments.size() * sizeof(PathSegment)) == 0;
    };
    Toolpath copy(read);
    QVERIFY(sameSegments(copy));
    QVERIFY(copy.segments().data() != segments.data());
    Toolpath smaller = Read(QStringLiteral("G0 X1\nG1 X2 F100\n"));
    smaller = copy;
    QVERIFY(sameSegments(smaller));
    Toolpath larger = Read(QString::fromLatin1(MakeLargeProgram(4000)));
    larger = copy;
    QVERIFY(sameSegments(larger));
    const Toolpath moved(std::move(copy));
    QVERIFY(sameSegments(moved));
    Toolpath movedOnto = Read(QStringLiteral("G0 X1\n"));
    movedOnto = std::move(larger);
    QVERIFY(sameSegments(movedOnto));
    Toolpath empty = Read(QString());
    QVERIFY(empty.segments().empty());
    empty = smaller;
    QVERIFY(sameSegments(empty));
}

QTEST_APPLESS_MAIN(TestGCodeReader)
#include "tst_gcodereader.moc"
