// The drawing library on its own, without a QGuiApplication: what it paints into an image, the SVG and PNG files it
// writes, and which segment a point on the picture finds.
#include "draw/PaintToolpath.h"
#include "draw/ProjectedPath.h"
#include "gcode/GCodeReader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

constexpr int kSide = 200;
constexpr double kMargin = 20;

Toolpath Read(const QString& program, GCodeReader::Machine machine = GCodeReader::Machine::Auto)
{
    GCodeReader::Options options;
    options.machine = machine;
    return GCodeReader(options).read(program);
}

DrawOptions Plain(ViewDirection view)
{
    DrawOptions options;
    options.view = view;
    options.margin = kMargin;
    // Without smooth edges a line's pixels are its colour exactly.
    options.style.antialiased = false;
    return options;
}

QImage Draw(const Toolpath& path, const DrawOptions& options)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintToolpath(painter, path, options);
    return image;
}

// Whether a pixel of the colour lies within two pixels of the point.
bool ColourNear(const QImage& image, QPoint point, const QColor& colour)
{
    for (int y = point.y() - 2; y <= point.y() + 2; ++y) {
        for (int x = point.x() - 2; x <= point.x() + 2; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// A plate's 100 x 50 mm outline cut at Z-2, reached by a rapid from above its corner.
const QString kOutline =
    QStringLiteral("%\nO1\nG90 G17 G21\nG0 X0 Y0 Z5\nG1 Z-2 F200\nX100\nY50\nX0\nY0\nG0 Z5\nM30\n%\n");

} // namespace

class TestToolpathDrawing : public QObject
{
    Q_OBJECT

private slots:
    void movesLandWhereTheViewPutsThem_data();
    void movesLandWhereTheViewPutsThem();
    void arcsAreCurves();
    void rapidsAreDashedAndHolesAreCircles();
    void highlightedLineIsDrawnOver();
    void svgParsesBack();
    void pngHasTheFeedMoves();
    void unwritableFileIsRefused();
    void nearestSegmentIsFound();
};

// Each view fits the program's extents into the image less the margin, the first plane axis across and the second
// up: a 100 x 50 plate shown from the top spans 20..180 across and 60..140 down the middle.
void TestToolpathDrawing::movesLandWhereTheViewPutsThem_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("machine");
    QTest::addColumn<ViewDirection>("view");
    QTest::addColumn<QList<QPoint>>("feed");
    QTest::addColumn<QList<QPoint>>("empty");

    // 160 px for 100 mm: the outline's corners at (20, 140) and (180, 60); the middle of the plate stays empty.
    QTest::newRow("mill top") << kOutline << int(GCodeReader::Machine::Auto) << ViewDirection::Top
                              << QList<QPoint>{{20, 140}, {180, 60}, {100, 60}, {100, 140}}
                              << QList<QPoint>{{100, 100}, {60, 100}};
    // From the front the plate is a line at Z-2 along X, and the plunge a line up to Z5 at X0: 7 mm tall, 100 wide.
    // Z-2 is the box's bottom: 100 + 7 / 2 * 1.6 = 105.6; Z5 is 94.4.
    QTest::newRow("mill front") << kOutline << int(GCodeReader::Machine::Auto) << ViewDirection::Front
                                << QList<QPoint>{{20, 105}, {100, 105}, {180, 105}}
                                << QList<QPoint>{{100, 96}, {100, 60}};
    // A lathe's top view puts Z across and X (a radius) up: diameter 20 to 40 is radius 10 to 20; Z from 2 to -30.
    // 160 / 32 = 5 px per mm, the box's middle (Z-14, X15) at (100, 100): Z0 at 170, Z-30 at 20, radius 20 at 75.
    QTest::newRow("lathe top") << QStringLiteral("G18 G7 G21\nG0 X20 Z2\nG1 Z0 F0.2\nX40\nZ-30\nM30\n")
                               << int(GCodeReader::Machine::Lathe) << ViewDirection::Top
                               << QList<QPoint>{{175, 125}, {170, 100}, {100, 75}, {20, 75}}
                               << QList<QPoint>{{100, 125}, {100, 100}};
}

void TestToolpathDrawing::movesLandWhereTheViewPutsThem()
{
    QFETCH(QString, program);
    QFETCH(int, machine);
    QFETCH(ViewDirection, view);
    QFETCH(QList<QPoint>, feed);
    QFETCH(QList<QPoint>, empty);

    const DrawOptions options = Plain(view);
    const QImage image = Draw(Read(program, GCodeReader::Machine(machine)), options);
    for (const QPoint& point : feed)
        QVERIFY2(ColourNear(image, point, options.style.feed),
                 qPrintable(QStringLiteral("no feed move near %1,%2").arg(point.x()).arg(point.y())));
    for (const QPoint& point : empty)
        QCOMPARE(image.pixelColor(point), options.style.background);
}

// A full circle of radius 50 about (50, 0): its top (50, 50) and its point at 45 degrees are on the picture; the
// middle of the chord between them is not, as it would be if arcs were drawn as straight lines.
void TestToolpathDrawing::arcsAreCurves()
{
    const DrawOptions options = Plain(ViewDirection::Top);
    const QImage image = Draw(Read(QStringLiteral("G17 G90\nG0 X0 Y0\nG2 I50 J0 F100\nM30\n")), options);
    // 160 px for 100 mm, centre at (100, 100): the top at (100, 20), 45 degrees up-left at (43.4, 43.4).
    QVERIFY(ColourNear(image, QPoint(100, 20), options.style.feed));
    QVERIFY(ColourNear(image, QPoint(43, 43), options.style.feed));
    QVERIFY(ColourNear(image, QPoint(180, 100), options.style.feed));
    QCOMPARE(image.pixelColor(72, 32), options.style.background);
    QCOMPARE(image.pixelColor(100, 100), options.style.background);
}

void TestToolpathDrawing::rapidsAreDashedAndHolesAreCircles()
{
    const DrawOptions options = Plain(ViewDirection::Top);
    // A rapid across 100 mm, then one hole drilled at its far end and one at (0, 50).
    const QImage image =
        Draw(Read(QStringLiteral("G90 G17\nG0 X0 Y0 Z5\nX100\nG81 X100 Y0 Z-5 R1 F100\nX0 Y50\nG80\nM30\n")), options);
    // The rapid along y = 0 (row 140): some of its pixels are the rapid colour and some, between dashes, are not.
    int rapid = 0;
    int gap = 0;
    for (int x = 40; x < 160; ++x) {
        const QColor pixel = image.pixelColor(x, 140);
        rapid += pixel == options.style.rapid ? 1 : 0;
        gap += pixel == options.style.background ? 1 : 0;
    }
    QVERIFY2(rapid > 20 && gap > 20, qPrintable(QStringLiteral("%1 dash, %2 gap pixels").arg(rapid).arg(gap)));
    // A circle of radius 3 about each hole: its rim in the hole colour, its middle not.
    for (const QPoint& hole : {QPoint(180, 140), QPoint(20, 60)}) {
        QVERIFY(ColourNear(image, hole + QPoint(0, -3), options.style.hole));
        QVERIFY(ColourNear(image, hole + QPoint(0, 3), options.style.hole));
        QVERIFY(image.pixelColor(hole) != options.style.hole);
    }
}

void TestToolpathDrawing::highlightedLineIsDrawnOver()
{
    DrawOptions options = Plain(ViewDirection::Top);
    // Line 7 of the outline program is "Y50": the right side, x = 180.
    options.highlightFirst = options.highlightLast = 7;
    const QImage image = Draw(Read(kOutline), options);
    QVERIFY(ColourNear(image, QPoint(180, 100), options.style.highlight));
    QVERIFY(!ColourNear(image, QPoint(20, 100), options.style.highlight));
    QVERIFY(ColourNear(image, QPoint(20, 100), options.style.feed));
}

// The SVG is well-formed XML of the size asked for, with the feed moves as stroked polylines in the feed colour and
// the rapids dashed in theirs. Seen from the front, the plate's outline is a line at Z-2 and the last rapid goes up.
void TestToolpathDrawing::svgParsesBack()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("outline.svg"));
    const DrawOptions options = Plain(ViewDirection::Front);
    QVERIFY(WriteToolpathSvg(file, Read(kOutline), options, QSize(300, 200)));

    QFile svg(file);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QString viewBox;
    QString stroke;
    bool dashed = false;
    bool feedDrawn = false;
    bool rapidDashed = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"svg")
            viewBox = attributes.value(QLatin1String("viewBox")).toString();
        if (xml.name() == u"g" && attributes.hasAttribute(QLatin1String("stroke"))) {
            stroke = attributes.value(QLatin1String("stroke")).toString();
            dashed = attributes.hasAttribute(QLatin1String("stroke-dasharray"));
        }
        if (xml.name() == u"polyline" && !attributes.value(QLatin1String("points")).isEmpty()) {
            feedDrawn = feedDrawn || (stroke == options.style.feed.name() && !dashed);
            rapidDashed = rapidDashed || (stroke == options.style.rapid.name() && dashed);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(viewBox, QStringLiteral("0 0 300 200"));
    QVERIFY(feedDrawn);
    QVERIFY(rapidDashed);
}

void TestToolpathDrawing::pngHasTheFeedMoves()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("outline.png"));
    const DrawOptions options = Plain(ViewDirection::Top);
    QVERIFY(WriteToolpathPng(file, Read(kOutline), options, QSize(kSide, kSide)));
    const QImage image(file);
    QCOMPARE(image.size(), QSize(kSide, kSide));
    QVERIFY(ColourNear(image, QPoint(20, 140), options.style.feed));
    QVERIFY(ColourNear(image, QPoint(180, 60), options.style.feed));
    QCOMPARE(image.pixelColor(100, 100), options.style.background);
}

void TestToolpathDrawing::unwritableFileIsRefused()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("no/such/folder/outline"));
    const Toolpath path = Read(kOutline);
    QVERIFY(!WriteToolpathSvg(file + QStringLiteral(".svg"), path, DrawOptions(), QSize(100, 100)));
    QVERIFY(!WriteToolpathPng(file + QStringLiteral(".png"), path, DrawOptions(), QSize(100, 100)));
    QVERIFY(!WriteToolpathPng(folder.filePath(QStringLiteral("empty.png")), path, DrawOptions(), QSize(0, 100)));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("empty.png"))));
}

// A point on the picture's plane finds the segment passing nearest to it, within the distance asked for.
void TestToolpathDrawing::nearestSegmentIsFound()
{
    const Toolpath path = Read(QStringLiteral("G90 G17\nG0 X0 Y0\nG1 X100 F100\nG3 X100 Y100 I0 J50\nG1 X0\nM30\n"));
    const ProjectedPath projected(path, ViewDirection::Top);
    auto lineNear = [&](double u, double v) {
        const qsizetype segment = projected.nearestSegment(QPointF(u, v), 5);
        return segment < 0 ? 0u : path.segments()[size_t(segment)].line;
    };
    QCOMPARE(lineNear(50, 1), 3u);
    // The arc bulges out to x = 150 at y = 50; the chord between its ends is 50 mm away from there.
    QCOMPARE(lineNear(149, 50), 4u);
    QCOMPARE(lineNear(50, 98), 5u);
    QCOMPARE(lineNear(50, 50), 0u);
}

QTEST_GUILESS_MAIN(TestToolpathDrawing)
#include "tst_toolpathdrawing.moc"
