// The view page's toolpath picture through the real window: the Path button, the picture and its caption, zooming,
// panning and fitting with real input events, and the link between the picture and the text.
#include "draw/DrawOptions.h"
#include "draw/ProjectedPath.h"
#include "draw/ToolColours.h"
#include "session/ViewReply.h"
#include "support/Child.h"
#include "support/Contrast.h"
#include "support/WindowFixture.h"
#include "ui/FindBar.h"
#include "ui/ProgramView.h"
#include "ui/TextPictureSplit.h"
#include "ui/Theme.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// A 100 x 50 mm plate's outline at Z-2: lines 6 to 9 cut its sides, from (0, 0) anticlockwise.
const QByteArray kOutline = "%\r\nO1\r\nG90 G17 G21\r\nG0 X0 Y0 Z5\r\nG1 Z-2 F200\r\nX100\r\nY50\r\nX0\r\nY0\r\n"
                            "G0 Z5\r\nM30\r\n%\r\n";

// A view reply as the server sends it: the header line and the file's path, then the program.
QByteArray Reply(const QByteArray& program)
{
    return "O1000\r\nC:\\\\NC\\\\O1000.NC\r\n" + program;
}

// How much of the way from the background to a colour a pixel is, when it lies on that way at all (a blend of the
// two, as smooth edges make); 0 for any other colour.
double ShareOf(const QColor& pixel, const QColor& colour)
{
    const QColor background = Theme::ToolpathStyle().background;
    const double way[3] = {double(colour.red() - background.red()), double(colour.green() - background.green()),
                           double(colour.blue() - background.blue())};
    const double off[3] = {double(pixel.red() - background.red()), double(pixel.green() - background.green()),
                           double(pixel.blue() - background.blue())};
    const double length = way[0] * way[0] + way[1] * way[1] + way[2] * way[2];
    const double share = (off[0] * way[0] + off[1] * way[1] + off[2] * way[2]) / length;
    double aside = 0;
    for (int i = 0; i < 3; ++i)
        aside += (off[i] - share * way[i]) * (off[i] - share * way[i]);
    return std::sqrt(aside) < 30 ? share : 0;
}

// The same for the feed colour: 0 for the rapids' and the highlight's colours among others.
double FeedShare(const QColor& pixel)
{
    return ShareOf(pixel, Theme::ToolpathStyle().feed);
}

bool ShadeNear(const QImage& image, QPointF point, const QColor& colour)
{
    for (int y = int(point.y()) - 2; y <= int(point.y()) + 2; ++y) {
        for (int x = int(point.x()) - 2; x <= int(point.x()) + 2; ++x) {
            if (image.rect().contains(x, y) && ShareOf(image.pixelColor(x, y), colour) > 0.45)
                return true;
        }
    }
    return false;
}

bool FeedNear(const QImage& image, QPointF point)
{
    for (int y = int(point.y()) - 2; y <= int(point.y()) + 2; ++y) {
        for (int x = int(point.x()) - 2; x <= int(point.x()) + 2; ++x) {
            if (image.rect().contains(x, y) && FeedShare(image.pixelColor(x, y)) > 0.45)
                return true;
        }
    }
    return false;
}

bool ColourNear(const QImage& image, QPointF point, const QColor& colour)
{
    for (int y = int(point.y()) - 2; y <= int(point.y()) + 2; ++y) {
        for (int x = int(point.x()) - 2; x <= int(point.x()) + 2; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

void Wheel(QWidget* widget, QPoint at, int eighthsOfDegree)
{
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, eighthsOfDegree), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

class TestToolpathView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pathShowsThePicture();
    void zoomPanAndFit();
    void tapScrollsTheText();
    void topLineOfTheTextIsHighlighted();
    void findShowsItsHitOnThePicture();
    void captionTellsCutShort_data();
    void captionTellsCutShort();
    void captionTellsAnUncertainGuess_data();
    void captionTellsAnUncertainGuess();
    void captionTimesTheCyclePasses();
    void byteOrderMarkBeforeTheProgram();
    void machineGuessOverridden();
    void toolLegendShowsOneTool();
    void toolLegendWordsFit_data();
    void toolLegendWordsFit();
    void fitsTheCutsFirst();
    void rulerMeasuresBetweenTwoTaps_data();
    void rulerMeasuresBetweenTwoTaps();
    void sideBySideWhereWide();

private:
    // Shows the program on the view page, presses Path and waits for the picture.
    ToolpathView* showPicture(const QByteArray& program);

    std::unique_ptr<WindowFixture> m_window;
};

void TestToolpathView::init()
{
    m_window = std::make_unique<WindowFixture>();
    ShowActive(*m_window->form);
}

void TestToolpathView::cleanup()
{
    m_window.reset();
}

ToolpathView* TestToolpathView::showPicture(const QByteArray& program)
{
    TMainForm& form = *m_window->form;
    ShowViewReply(form.session(), Reply(program));
    form.setPageIndex(4);
    QTest::mouseClick(Child<QPushButton>(form, "ViewPathButton"), Qt::LeftButton);
    if (!form.findChild<ToolpathPanel*>())
        return nullptr;
    ToolpathView* view = Child<ToolpathPanel>(form, "ToolpathPanel")->view();
    if (!QTest::qWaitFor([view] { return view->isPictureCurrent(); }))
        return nullptr;
    return view;
}

void TestToolpathView::pathShowsThePicture()
{
    TMainForm& form = *m_window->form;
    ShowViewReply(form.session(), Reply(kOutline));
    form.setPageIndex(4);
    // The text alone costs what it did: nothing of the picture exists until Path is pressed.
    QVERIFY(!form.findChild<ToolpathPanel*>());
    QPushButton* pathButton = Child<QPushButton>(form, "ViewPathButton");
    QVERIFY(!pathButton->accessibleName().isEmpty());
    QCOMPARE(pathButton->height(), 35 + 4 + 5);
    QCOMPARE(pathButton->parentWidget()->objectName(), QStringLiteral("ViewTools"));

    // Reachable by keyboard: Tab from Back, then the space bar.
    Child<QPushButton>(form, "ViewBackButton")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(pathButton->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(form.findChild<ToolpathPanel*>());
    ToolpathView* view = Child<ToolpathPanel>(form, "ToolpathPanel")->view();
    QTRY_VERIFY(view->isPictureCurrent());
    // The window is too narrow for both: the picture takes the text's place.
    QVERIFY(view->isVisible());
    QVERIFY(!Child<ProgramView>(form, "ViewMemo")->isVisible());

    // The plate's outline, in the feed colour, along the extents' rectangle and nowhere else.
    const QImage image = view->grab().toImage();
    const QRectF plate(view->transform().map(0, 50), view->transform().map(100, 0));
    QVERIFY(plate.width() > 200);
    for (const QPointF& point : {plate.topLeft(), plate.topRight(), plate.bottomLeft(), plate.bottomRight(),
                                 QPointF(plate.center().x(), plate.top()), QPointF(plate.left(), plate.center().y())})
        QVERIFY2(FeedNear(image, point), qPrintable(QStringLiteral("no feed at %1,%2").arg(point.x()).arg(point.y())));
    const QRectF reach = plate.adjusted(-3, -3, 3, 3);
    const QRectF inside = plate.adjusted(3, 3, -3, -3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (FeedShare(image.pixelColor(x, y)) > 0.45)
                QVERIFY2(reach.contains(x, y) && !inside.contains(x, y),
                         qPrintable(QStringLiteral("feed colour at %1,%2").arg(x).arg(y)));
        }
    }
    const QString caption = Child<ToolpathPanel>(form, "ToolpathPanel")->caption()->text();
    QVERIFY2(caption.contains(QStringLiteral("X 0 to 100, Y 0 to 50, Z -2 to 5 mm")), qPrintable(caption));
    QVERIFY2(caption.contains(QStringLiteral("Estimated time")), qPrintable(caption));
    QVERIFY(!caption.contains(QStringLiteral("Cut short")));

    // Pressed again, the text is back.
    QTest::mouseClick(pathButton, Qt::LeftButton);
    QVERIFY(Child<ProgramView>(form, "ViewMemo")->isVisible());
    QVERIFY(!view->isVisible());
}

void TestToolpathView::zoomPanAndFit()
{
    ToolpathView* view = showPicture(kOutline);
    QVERIFY(view);
    const ViewTransform fitted = view->transform();

    // The wheel zooms about the pointer: the plate's corner under it stays where it is.
    const QPoint corner = fitted.map(100, 50).toPoint();
    const QPointF under = fitted.unmap(corner);
    Wheel(view, corner, 240);
    QVERIFY(view->transform().scale > fitted.scale * 1.3);
    const QPointF after = view->transform().map(under.x(), under.y());
    QVERIFY(std::abs(after.x() - corner.x()) < 0.5 && std::abs(after.y() - corner.y()) < 0.5);
    // The sharp picture for the new view follows, with the corner's sides still meeting there.
    QTRY_VERIFY(view->isPictureCurrent());
    QVERIFY(FeedNear(view->grab().toImage(), corner));

    // A drag pans by as far as the pointer went.
    const ViewTransform zoomed = view->transform();
    const QPoint from(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, from + QPoint(20, 10));
    QTest::mouseMove(view, from + QPoint(60, 30));
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(60, 30));
    QCOMPARE(view->transform().scale, zoomed.scale);
    QVERIFY(std::abs(view->transform().dx - zoomed.dx - 60) < 0.5);
    QVERIFY(std::abs(view->transform().dy - zoomed.dy - 30) < 0.5);

    // A double click fits it again.
    QTest::mouseDClick(view, Qt::LeftButton, {}, from);
    QCOMPARE(view->transform(), fitted);
    QTRY_VERIFY(view->isPictureCurrent());
}

// A staircase of 200 steps, one line each, from (0, 0) up to (200, 200); a tap on a step's tread brings its line to
// the top of the text and highlights it.
void TestToolpathView::tapScrollsTheText()
{
    QByteArray program = "G90 G17\r\nG0 X0 Y0\r\n";
    for (int step = 1; step <= 200; ++step)
        program +=
            (step % 2 ? "G1 X" + QByteArray::number((step + 1) / 2) : "Y" + QByteArray::number(step / 2)) + " F500\r\n";
    program += "M30\r\n";
    ToolpathView* view = showPicture(program);
    QVERIFY(view);
    TMainForm& form = *m_window->form;
    QCOMPARE(Child<ProgramView>(form, "ViewMemo")->verticalScrollBar()->value(), 0);

    // Line 3 + 2k draws the tread from (k, k) to (k + 1, k): tap the middle of line 153's (k = 75).
    const QPoint tread = view->transform().map(75.5, 75).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, tread);
    QCOMPARE(view->highlightedLine(), 153u);
    QCOMPARE(Child<ProgramView>(form, "ViewMemo")->verticalScrollBar()->value(), 152);
    QVERIFY(Child<ToolpathPanel>(form, "ToolpathPanel")
                ->caption()
                ->text()
                .contains(QStringLiteral("Line 153: G1 X76 F500")));
    const DrawStyle style = Theme::ToolpathStyle();
    QVERIFY(ColourNear(view->grab().toImage(), tread, style.highlight));
}

void TestToolpathView::topLineOfTheTextIsHighlighted()
{
    // Comments after the outline, so that the text scrolls.
    ToolpathView* view = showPicture(kOutline + QByteArray("(more)\r\n").repeated(100));
    QVERIFY(view);
    TMainForm& form = *m_window->form;
    const DrawStyle style = Theme::ToolpathStyle();
    // Line 7 ("Y50") at the top of the text: the plate's right side is highlighted, its left side is not.
    ProgramView* text = Child<ProgramView>(form, "ViewMemo");
    text->verticalScrollBar()->setValue(6);
    QCOMPARE(view->highlightedLine(), 7u);
    const QImage image = view->grab().toImage();
    QVERIFY(ColourNear(image, view->transform().map(100, 25), style.highlight));
    QVERIFY(!ColourNear(image, view->transform().map(0, 25), style.highlight));
    QVERIFY(FeedNear(image, view->transform().map(0, 25)));

    // A tap on a line of the text chooses it: line 9 ("Y0"), the third line from the top, is the plate's left side.
    Child<QPushButton>(form, "ViewPathButton")->click();
    QVERIFY(text->isVisible());
    const QRect third = text->characterRect(text->program().lineStart(8));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(view->highlightedLine(), 9u);
    QVERIFY(Child<ToolpathPanel>(form, "ToolpathPanel")->caption()->text().contains(QStringLiteral("Line 9: Y0")));
}

void TestToolpathView::findShowsItsHitOnThePicture()
{
    ToolpathView* view = showPicture(kOutline + QByteArray("(more)\r\n").repeated(100));
    QVERIFY(view);
    TMainForm& form = *m_window->form;
    const DrawStyle style = Theme::ToolpathStyle();
    // Ctrl+F and "x0" typed key by key: the first hit is line 4 ("G0 X0 Y0 Z5"), the next line 8 ("X0"), the
    // outline's top side, from (100, 50) to (0, 50).
    ProgramView* text = Child<ProgramView>(form, "ViewMemo");
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    FindBar* findBar = Child<FindBar>(form, "FindBar");
    QTRY_VERIFY(findBar->isVisible());
    QTest::keyClicks(findBar->field(), QStringLiteral("x0"));
    QTRY_COMPARE(findBar->hitLine(), qsizetype(3));
    QTest::keyClick(findBar->field(), Qt::Key_Return);
    QTRY_COMPARE(findBar->hitLine(), qsizetype(7));
    QCOMPARE(view->highlightedLine(), 8u);
    // In the text the hit is in sight; on the picture the top side is drawn in the highlight colour, the bottom
    // side is not.
    QVERIFY(text->viewport()->rect().intersects(text->characterRect(text->program().lineStart(7))));
    QTRY_VERIFY(ColourNear(view->grab().toImage(), view->transform().map(50, 50), style.highlight));
    QVERIFY(!ColourNear(view->grab().toImage(), view->transform().map(50, 0), style.highlight));
}

void TestToolpathView::captionTellsCutShort_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("ends with M30") << QByteArray("G0 X0 Y0\r\nG1 X10 F100\r\nM30\r\n") << false;
    QTest::newRow("ends with %") << QByteArray("%\r\nG0 X0 Y0\r\nG1 X10 F100\r\n%\r\n") << false;
    QTest::newRow("stops mid-program") << QByteArray("G0 X0 Y0\r\nG1 X10 F100\r\nG1 Y1") << true;
    // The server's limit, counted with the CR LF breaks as sent, though the program's own end came before it.
    QByteArray cut("G0 X0 Y0\r\nM30\r\n");
    while (cut.size() < 50000)
        cut += "(SETUP NOTE)\r\n";
    cut.truncate(50000);
    QTest::newRow("server's limit reached after the end") << cut << true;
}

void TestToolpathView::captionTellsCutShort()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, cutShort);
    QVERIFY(showPicture(program));
    QCOMPARE(
        Child<ToolpathPanel>(*m_window->form, "ToolpathPanel")->caption()->text().contains(QStringLiteral("Cut short")),
        cutShort);
}

// A lathe's G71, each roughing pass timed: 253.846 mm fed at 0.25 mm/rev and 500 rpm (121.846 s) and 253.966 mm of
// rapids at 10 m/min (1.524 s), as the reader test works it out, make 2 min 3 s; the caption says what is left out.
void TestToolpathView::captionTimesTheCyclePasses()
{
    QVERIFY(showPicture("%\r\nO2\r\nG18 G21 G97 S500 M3\r\nG0 X52 Z2\r\nG71 U2 R0.5\r\nG71 P10 Q70 U0 W0 F0.25\r\n"
                        "N10 G0 X16\r\nN20 G1 X24 Z-2\r\nN30 Z-20\r\nN40 G2 X40 Z-28 R8\r\nN50 G1 X44\r\nN60 Z-40\r\n"
                        "N70 X52\r\nM30\r\n%\r\n"));
    const QString caption = Child<ToolpathPanel>(*m_window->form, "ToolpathPanel")->caption()->text();
    QVERIFY2(caption.contains(QStringLiteral("X 8 to 26, Y 0 to 0, Z -40 to 2 mm (X as a radius)")),
             qPrintable(caption));
    QVERIFY2(caption.contains(
                 QStringLiteral("Estimated time: 2 min 3 s, without acceleration or tool changes; no line skipped")),
             qPrintable(caption));
}

void TestToolpathView::captionTellsAnUncertainGuess_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("uncertain");
    QTest::newRow("G96 and a move along Y")
        << QByteArray("G96 S200 M3\r\nG0 X0 Y0 Z5\r\nG1 X100 Y50 F500\r\nM30\r\n") << true;
    QTest::newRow("a mill's plate") << kOutline << false;
}

// When the program says lathe as much as mill, it is drawn as a mill program, and the caption says why.
void TestToolpathView::captionTellsAnUncertainGuess()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, uncertain);
    QVERIFY(showPicture(program));
    ToolpathPanel& panel = *Child<ToolpathPanel>(*m_window->form, "ToolpathPanel");
    QCOMPARE(panel.machineButton()->text(), QStringLiteral("Mill (guess)"));
    const QString caption = panel.caption()->text();
    QVERIFY2(caption.contains(PathNote::describe(PathNote::Kind::MachineUncertain)) == uncertain, qPrintable(caption));
}

// A program saved with a UTF-8 byte-order mark: the text shows what the server sent, the picture reads past the mark.
void TestToolpathView::byteOrderMarkBeforeTheProgram()
{
    QVERIFY(showPicture("\xEF\xBB\xBF" + kOutline));
    TMainForm& form = *m_window->form;
    QVERIFY(Child<ProgramView>(form, "ViewMemo")->program().text().startsWith(QStringLiteral("\u00EF\u00BB\u00BF%")));
    const QString caption = Child<ToolpathPanel>(form, "ToolpathPanel")->caption()->text();
    QVERIFY2(caption.contains(QStringLiteral("X 0 to 100, Y 0 to 50, Z -2 to 5 mm")), qPrintable(caption));
    QVERIFY2(caption.contains(QStringLiteral("no line skipped")), qPrintable(caption));
}

// A lathe program is guessed as one and drawn in its working plane; the operator may have it drawn as a mill
// program instead.
void TestToolpathView::machineGuessOverridden()
{
    ToolpathView* view = showPicture("G18 G7\r\nG0 X20 Z2\r\nG1 Z0 F0.2\r\nX40\r\nZ-30\r\nM30\r\n");
    QVERIFY(view);
    ToolpathPanel& panel = *Child<ToolpathPanel>(*m_window->form, "ToolpathPanel");
    QCOMPARE(panel.machineButton()->text(), QStringLiteral("Lathe (guess)"));
    QCOMPARE(panel.directionButton(ViewDirection::Top)->text(), QStringLiteral("XZ"));
    QVERIFY(panel.caption()->text().contains(QStringLiteral("X as a radius")));
    QTest::mouseClick(panel.machineButton(), Qt::LeftButton);
    QTRY_VERIFY(panel.toolpath() && view->isPictureCurrent());
    QVERIFY(!panel.toolpath()->isLathe());
    QCOMPARE(panel.machineButton()->text(), QStringLiteral("Mill"));
    QVERIFY(!panel.caption()->text().contains(QStringLiteral("X as a radius")));
}

// Three tools cut a line each across a 100 mm square (T1 at Y0, T2 at Y50, T3 at Y100): each in its colour, all
// readable on the dark page, with a legend row each; a tap on T2's row leaves only its line, a second tap all three.
void TestToolpathView::toolLegendShowsOneTool()
{
    ToolpathView* view = showPicture("G17 G90 G21\r\nT1 M6\r\nG0 X0 Y0 Z0\r\nG1 X100 F100\r\nT2 M6\r\nG0 X0 Y50\r\n"
                                     "G1 X100\r\nT3 M6\r\nG0 X0 Y100\r\nG1 X100\r\nM30\r\n");
    QVERIFY(view);
    ToolpathPanel& panel = *Child<ToolpathPanel>(*m_window->form, "ToolpathPanel");
    auto* legend = panel.findChild<QWidget*>(QStringLiteral("PathToolLegend"));
    QVERIFY(legend && legend->isVisible());
    const DrawStyle style = Theme::ToolpathStyle();
    QColor colours[3];
    for (int tool = 1; tool <= 3; ++tool) {
        auto* row = legend->findChild<QPushButton*>(QStringLiteral("PathTool%1").arg(tool));
        QVERIFY(row && row->isVisible());
        QVERIFY2(row->text().startsWith(QStringLiteral("T%1 100 mm\n").arg(tool)), qPrintable(row->text()));
        colours[tool - 1] = ToolColours::of(style, size_t(tool - 1), 3);
        QVERIFY2(Contrast(colours[tool - 1].rgb(), style.background.rgb()) >= 3, qPrintable(colours[tool - 1].name()));
        QVERIFY(row->height() >= 35);
    }
    const auto lines = [view] {
        return std::array<QPointF, 3>{view->transform().map(50, 0), view->transform().map(50, 50),
                                      view->transform().map(50, 100)};
    };
    QImage image = view->grab().toImage();
    for (int tool = 0; tool < 3; ++tool)
        QVERIFY2(ShadeNear(image, lines()[size_t(tool)], colours[tool]), qPrintable(QString::number(tool + 1)));

    auto* second = legend->findChild<QPushButton*>(QStringLiteral("PathTool2"));
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QTRY_VERIFY(view->isPictureCurrent());
    image = view->grab().toImage();
    QVERIFY(!ShadeNear(image, lines()[0], colours[0]));
    QVERIFY(ShadeNear(image, lines()[1], colours[1]));
    QVERIFY(!ShadeNear(image, lines()[2], colours[2]));

    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(!second->isChecked());
    QTRY_VERIFY(view->isPictureCurrent());
    image = view->grab().toImage();
    QVERIFY(ShadeNear(image, lines()[0], colours[0]));
    QVERIFY(ShadeNear(image, lines()[2], colours[2]));

    // A program of one tool needs no legend.
    QTest::mouseClick(Child<QPushButton>(*m_window->form, "ViewPathButton"), Qt::LeftButton);
    QVERIFY(showPicture(kOutline));
    QTRY_VERIFY(panel.toolpath() && panel.toolpath()->tools().size() == 1);
    QVERIFY(view->isVisible());
    QVERIFY(legend->isHidden());
}

// Each tool's row shows its whole length and time, however long they are and however many tools there are: a row
// holds fewer tools rather than cut their words off.
void TestToolpathView::toolLegendWordsFit_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("feed");

    QTest::newRow("two tools, short") << 2 << 100 << 1000;
    QTest::newRow("four tools, short") << 4 << 100 << 1000;
    // 12345 mm at F7 is about 29 hours a tool.
    QTest::newRow("four tools, long") << 4 << 12345 << 7;
    QTest::newRow("seven tools, long") << 7 << 12345 << 7;
}

void TestToolpathView::toolLegendWordsFit()
{
    QFETCH(int, tools);
    QFETCH(int, length);
    QFETCH(int, feed);
    QByteArray program = "G17 G90 G21\r\n";
    for (int tool = 1; tool <= tools; ++tool)
        program += QStringLiteral("T%1 M6\r\nG0 X0 Y%2 Z0\r\nG1 X%3 F%4\r\n")
                       .arg(tool + 10)
                       .arg(tool * 10)
                       .arg(length)
                       .arg(feed)
                       .toLatin1();
    QVERIFY(showPicture(program + "M30\r\n"));
    auto* legend = Child<QWidget>(*m_window->form, "PathToolLegend");
    QVERIFY(legend->isVisible());
    const QList<QPushButton*> rows = legend->findChildren<QPushButton*>();
    QCOMPARE(rows.size(), tools);
    for (const QPushButton* row : rows) {
        QVERIFY(row->isVisible());
        QVERIFY2(row->text().contains(QStringLiteral(" %1 mm\n").arg(length)), qPrintable(row->text()));
        QVERIFY2(row->sizeHint().width() <= row->width(), qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                                         .arg(row->text().simplified())
                                                                         .arg(row->sizeHint().width())
                                                                         .arg(row->width())));
        QVERIFY(row->geometry().right() <= legend->width());
    }
}

// A lathe part 32 mm long (r20 from Z2 to Z-30, out to r25) between rapids to the tool change at X200 Z200: the
// first picture fits the part, the tool change off the edge; a double click fits everything; the fit button goes
// back to the part.
void TestToolpathView::fitsTheCutsFirst()
{
    ToolpathView* view = showPicture("G18 G21 G97 S500 M3\r\nG0 X200 Z200\r\nG0 X40 Z2\r\nG1 Z-30 F0.2\r\nX50\r\n"
                                     "G0 X200 Z200\r\nM30\r\n");
    QVERIFY(view);
    auto* fitButton = Child<QPushButton>(*m_window->form, "PathFitButton");
    QVERIFY(fitButton->isVisible());
    QCOMPARE(fitButton->text(), QStringLiteral("Fit all"));
    // The lathe's working plane: Z across, X (a radius) up.
    const auto partShare = [view] {
        const QRectF part(view->transform().map(-30, 25), view->transform().map(2, 20));
        return std::max(part.width() / view->width(), part.height() / view->height());
    };
    const auto toolChangeShown = [view] { return view->rect().contains(view->transform().map(200, 100).toPoint()); };
    QVERIFY2(partShare() > 0.8, qPrintable(QString::number(partShare())));
    QVERIFY(!toolChangeShown());

    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    QTRY_VERIFY(view->isPictureCurrent());
    QVERIFY(toolChangeShown());
    QVERIFY(partShare() < 0.3);
    QCOMPARE(fitButton->text(), QStringLiteral("Fit part"));

    QTest::mouseClick(fitButton, Qt::LeftButton);
    QTRY_VERIFY(view->isPictureCurrent());
    QVERIFY(partShare() > 0.8);
    QVERIFY(!toolChangeShown());
    QCOMPARE(fitButton->text(), QStringLiteral("Fit all"));
}

void TestToolpathView::rulerMeasuresBetweenTwoTaps_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QPointF>("first"); // on the view's plane, mm
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QString>("text");
    // Across the plate's outline from corner to corner: hypot(100, 50).
    QTest::newRow("mill, corner to corner")
        << kOutline << QPointF(0, 0) << QPointF(100, 50) << QStringLiteral("Ruler: 111.803 mm; X 100, Y 50");
    // From the centre of a half circle of radius 10 about (10, 0) to its end: no move ends at the centre.
    QTest::newRow("mill, arc centre to its end")
        << QByteArray("G17 G90 G21\r\nG0 X0 Y0 Z0\r\nG2 X20 Y0 I10 J0 F100\r\nM30\r\n") << QPointF(10, 0)
        << QPointF(20, 0) << QStringLiteral("Ruler: 10 mm; X 10, Y 0");
    // The lathe's plane: Z across, X (a radius) up. From r20 at Z2 to r25 at Z-30: hypot(32, 5) on the picture, and
    // X read as a diameter, 10.
    QTest::newRow("lathe, X on the diameter")
        << QByteArray("G18 G21 G97 S500 M3\r\nG0 X40 Z2\r\nG1 Z-30 F0.2\r\nX50\r\nM30\r\n") << QPointF(2, 20)
        << QPointF(-30, 25) << QStringLiteral("Ruler: 32.388 mm; Z 32, X 10 (X on the diameter)");
}

// With Measure pressed, two taps a few pixels off a move's end (or an arc's centre) lay the ruler between those
// points: the caption tells its length and parts, the picture shows it, Esc clears it. The oblique view has no plane
// to measure on.
void TestToolpathView::rulerMeasuresBetweenTwoTaps()
{
    QFETCH(QByteArray, program);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QString, text);
    ToolpathView* view = showPicture(program);
    QVERIFY(view);
    ToolpathPanel& panel = *Child<ToolpathPanel>(*m_window->form, "ToolpathPanel");
    auto* measure = panel.findChild<QPushButton*>(QStringLiteral("PathRulerButton"));
    QVERIFY(measure && measure->isEnabled());
    QTest::mouseClick(measure, Qt::LeftButton);
    QVERIFY(measure->isChecked());
    QSignalSpy lineTaps(view, &ToolpathView::lineTapped);
    const QPoint off(3, -3);
    const QPoint a = view->transform().map(first.x(), first.y()).toPoint() + off;
    const QPoint b = view->transform().map(second.x(), second.y()).toPoint() - off;
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, a);
    QVERIFY(!panel.caption()->text().contains(QStringLiteral("Ruler")));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, b);
    QVERIFY2(panel.caption()->text().contains(text), qPrintable(panel.caption()->text()));
    // The taps chose no line.
    QCOMPARE(lineTaps.count(), 0);
    // The ruler on the picture, a quarter of the way along.
    const QPointF quarter =
        view->transform().map(first.x() + (second.x() - first.x()) / 4, first.y() + (second.y() - first.y()) / 4);
    QVERIFY(ShadeNear(view->grab().toImage(), quarter, Theme::ToolpathStyle().highlight));

    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!panel.caption()->text().contains(QStringLiteral("Ruler")));
    QVERIFY(!ShadeNear(view->grab().toImage(), quarter, Theme::ToolpathStyle().highlight));

    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("PathIsoButton")), Qt::LeftButton);
    QVERIFY(!measure->isEnabled());
    QVERIFY(!measure->isChecked());
    QVERIFY(!view->isMeasuring());
}

void TestToolpathView::sideBySideWhereWide()
{
    auto* text = new QWidget;
    auto* picture = new QWidget;
    TextPictureSplit split(text);
    split.setPicture(picture);
    split.resize(TextPictureSplit::kSideBySideWidth + 100, 300);
    split.show();
    QVERIFY(QTest::qWaitForWindowExposed(&split));
    split.setPictureShown(true);
    QVERIFY(text->isVisible() && picture->isVisible());
    QVERIFY(picture->geometry().left() >= text->geometry().right());
    split.resize(TextPictureSplit::kSideBySideWidth - 100, 300);
    QTRY_VERIFY(!text->isVisible());
    QVERIFY(picture->isVisible());
    split.setPictureShown(false);
    QVERIFY(text->isVisible() && !picture->isVisible());
}

QTEST_MAIN(TestToolpathView)
#include "tst_toolpathview.moc"
