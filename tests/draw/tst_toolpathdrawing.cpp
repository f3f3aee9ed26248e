// The drawing library on its own, without a QGuiApplication: what it paints into an image (its own way into an
// image's pixels and the painter's way alike), the SVG and PNG files it writes, and which segment a point on the
// picture finds.
#include "draw/ImageLines.h"
#include "draw/PaintToolpath.h"
#include "draw/ProjectedPath.h"
#include "draw/ToolColours.h"
#include "draw/ToolpathPainter.h"
#include "gcode/GCodeReader.h"

#include <QFile>
#include <QImage>
#include <QPicture>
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

// The pixels of the colour in one image with none of it within a pixel in the other.
int Unmatched(const QImage& image, const QImage& other, const QColor& colour)
{
    int unmatched = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                continue;
            bool found = false;
            for (int v = y - 1; v <= y + 1 && !found; ++v) {
                for (int u = x - 1; u <= x + 1 && !found; ++u)
                    found = other.rect().contains(u, v) && other.pixelColor(u, v) == colour;
            }
            unmatched += found ? 0 : 1;
        }
    }
    return unmatched;
}

int Count(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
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
    void picturesFitTheCuts();
    void eachToolInItsColour_data();
    void eachToolInItsColour();
    void imagePixelsMatchThePainter_data();
    void imagePixelsMatchThePainter();
    void imagePixelsOnlyWhereThePainterAllows_data();
    void imagePixelsOnlyWhereThePainterAllows();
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

// A lathe part, r20 from Z2 to Z-30 and out to r25, between rapids to X200 Z200: the picture fits the 32 mm of the
// cut across its 160 pixels (5 px/mm), the cut at r20 on row 112; fitted to everything (230 x 80 mm at 0.696 px/mm,
// centred), the cut is 22 pixels long on row 128 at the left.
void TestToolpathDrawing::picturesFitTheCuts()
{
    const Toolpath path =
        Read(QStringLiteral("G18 G21\nG0 X200 Z200\nG0 X40 Z2\nG1 Z-30 F0.2\nX50\nG0 X200 Z200\nM30\n"));
    DrawOptions options = Plain(ViewDirection::Top);
    QImage image = Draw(path, options);
    for (const int x : {22, 100, 178})
        QVERIFY2(ColourNear(image, QPoint(x, 112), options.style.feed), qPrintable(QString::number(x)));
    options.fitEverything = true;
    image = Draw(path, options);
    QVERIFY(!ColourNear(image, QPoint(100, 112), options.style.feed));
    QVERIFY(ColourNear(image, QPoint(30, 128), options.style.feed));
}

void TestToolpathDrawing::eachToolInItsColour_data()
{
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<int>("onlyTool");
    QTest::newRow("into the pixels, every tool") << false << -1;
    QTest::newRow("through the painter, every tool") << true << -1;
    QTest::newRow("into the pixels, tool 2 alone") << false << 2;
}

// Three tools cut a line each across a 100 mm square, at Y0 (row 180), Y50 (row 100) and Y100 (row 20): each in its
// own colour, the first in the feed colour; with one tool chosen, only its line.
void TestToolpathDrawing::eachToolInItsColour()
{
    QFETCH(bool, smooth);
    QFETCH(int, onlyTool);
    DrawOptions options = Plain(ViewDirection::Top);
    options.style.antialiased = smooth;
    options.style.onlyTool = onlyTool;
    const QImage image = Draw(Read(QStringLiteral("G17 G90 G21\nT1 M6\nG0 X0 Y0 Z0\nG1 X100 F100\nT2 M6\nG0 X0 Y50\n"
                                                  "G1 X100\nT3 M6\nG0 X0 Y100\nG1 X100\nM30\n")),
                              options);
    const QColor colours[3] = {ToolColours::of(options.style, 0, 3), ToolColours::of(options.style, 1, 3),
                               ToolColours::of(options.style, 2, 3)};
    QCOMPARE(colours[0], options.style.feed);
    QVERIFY(colours[0] != colours[1] && colours[1] != colours[2] && colours[0] != colours[2]);
    const int rows[3] = {180, 100, 20};
    for (int tool = 1; tool <= 3; ++tool) {
        const bool shown = onlyTool < 0 || onlyTool == tool;
        int lit = 0;
        for (int x = 40; x <= 160; ++x) {
            const QColor pixel = image.pixelColor(x, rows[tool - 1]);
            // A smooth line straddles two rows: the nearer one is at least half the colour.
            lit += pixel == colours[tool - 1] ||
                           (smooth && std::abs(pixel.hue() - colours[tool - 1].hue()) < 8 && pixel.value() > 100)
                       ? 1
                       : 0;
        }
        QVERIFY2(shown ? lit > 100 : lit == 0, qPrintable(QStringLiteral("tool %1: %2 pixels").arg(tool).arg(lit)));
    }
}

// Thin plain lines are written straight into an image's pixels; they light the pixels the painter's own lines do,
// give or take one, wherever the moves lie: beyond the picture, a pixel long, or drawn again at every depth. The
// painter's way is taken by recording into a picture and playing that onto an image.
void TestToolpathDrawing::imagePixelsMatchThePainter_data()
{
    QTest::addColumn<QString>("program");
    // How far the view is zoomed in about the plate's left side, which then runs past the top and bottom.
    QTest::addColumn<double>("zoom");

    QTest::newRow("outline") << kOutline << 1.0;
    QTest::newRow("rapids across") << QStringLiteral("G90 G17\nG0 X0 Y0 Z5\nX100 Y50\nG1 Z-1 F100\nX0\nG0 Z5\n"
                                                     "X50 Y0\nG1 Z-1\nY50\nM30\n")
                                   << 1.0;
    QTest::newRow("full circle") << QStringLiteral("G90 G17\nG0 X0 Y0\nG1 Z-1 F100\nG2 I50 J0\nM30\n") << 1.0;
    QTest::newRow("zoomed past the edges") << kOutline << 12.0;
    QString layers = QStringLiteral("G90 G17\nG0 X0 Y0 Z5\n");
    for (int depth = 1; depth <= 4; ++depth)
        layers += QStringLiteral("G1 Z-%1 F100\nX100 Y10\nY50\nX0 Y40\nY0\nG0 Z5\n").arg(depth);
    QTest::newRow("one outline at four depths") << layers + QStringLiteral("M30\n") << 1.0;
    // A spiral of 3000 moves from a tenth of a pixel long to a pixel and a half.
    QString spiral = QStringLiteral("G90 G17\nG0 X0 Y0\nG1 F100\n");
    for (int k = 1; k <= 3000; ++k) {
        const double angle = k * 0.02;
        const double radius = 0.5 + k * 0.015;
        spiral += QStringLiteral("X%1 Y%2\n")
                      .arg(radius * std::cos(angle), 0, 'f', 3)
                      .arg(radius * std::sin(angle), 0, 'f', 3);
    }
    QTest::newRow("spiral of short moves") << spiral + QStringLiteral("M30\n") << 1.0;
}

void TestToolpathDrawing::imagePixelsMatchThePainter()
{
    QFETCH(QString, program);
    QFETCH(double, zoom);
    const Toolpath path = Read(program);
    const ProjectedPath projected(path, ViewDirection::Top);
    const QRectF area(0, 0, kSide, kSide);
    const ViewTransform transform =
        ViewTransform::Fit(projected.bounds(), area, kMargin).zoomedAbout(QPointF(kMargin, kSide / 2.0), zoom);
    DrawStyle style = Plain(ViewDirection::Top).style;
    const ToolpathPainter toolpathPainter(projected, transform, style);

    QImage direct(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&direct);
        QVERIFY(ImageLines::For(painter, area));
        QVERIFY(toolpathPainter.paint(painter, area));
    }
    QPicture recorded;
    {
        QPainter painter(&recorded);
        QVERIFY(toolpathPainter.paint(painter, area));
    }
    QImage painted(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    painted.fill(style.background);
    {
        QPainter painter(&painted);
        recorded.play(&painter);
    }

    QVERIFY(Count(direct, style.feed) > 50);
    QCOMPARE(Unmatched(direct, painted, style.feed), 0);
    QCOMPARE(Unmatched(painted, direct, style.feed), 0);
    // Dashes may start a pixel or two apart; their share of the line is the same.
    const int directRapid = Count(direct, style.rapid);
    const int paintedRapid = Count(painted, style.rapid);
    QVERIFY2(qAbs(directRapid - paintedRapid) <= paintedRapid / 4,
             qPrintable(QStringLiteral("%1 rapid pixels written, %2 painted").arg(directRapid).arg(paintedRapid)));
}

// Anything but a plain image painted without a clip or a transform goes through the painter. A copy of the image
// taken before the painting keeps its own pixels.
void TestToolpathDrawing::imagePixelsOnlyWhereThePainterAllows_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("direct");

    QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << "plain" << true;
    QTest::newRow("opaque") << QImage::Format_RGB32 << "plain" << true;
    QTest::newRow("copied before") << QImage::Format_ARGB32_Premultiplied << "copied" << true;
    QTest::newRow("16-bit pixels") << QImage::Format_RGB16 << "plain" << false;
    QTest::newRow("clipped") << QImage::Format_ARGB32_Premultiplied << "clipped" << false;
    QTest::newRow("scaled") << QImage::Format_ARGB32_Premultiplied << "scaled" << false;
}

void TestToolpathDrawing::imagePixelsOnlyWhereThePainterAllows()
{
    QFETCH(QImage::Format, format);
    QFETCH(QString, state);
    QFETCH(bool, direct);
    QImage image(kSide, kSide, format);
    image.fill(Qt::white);
    const QImage copy = image;
    {
        QPainter painter(&image);
        if (state == u"clipped")
            painter.setClipRect(10, 10, 50, 50);
        if (state == u"scaled")
            painter.scale(2, 2);
        std::optional<ImageLines> lines = ImageLines::For(painter, QRectF(image.rect()));
        QCOMPARE(lines.has_value(), direct);
        if (!lines)
            return;
        lines->setPen(Qt::black, false);
        lines->moveTo(QPointF(-50, 100.5));
        lines->lineTo(QPointF(250, 100.5));
    }
    QCOMPARE(image.pixelColor(0, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(kSide - 1, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(100, 99), QColor(Qt::white));
    QCOMPARE(copy.pixelColor(100, 100), QColor(Qt::white));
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
