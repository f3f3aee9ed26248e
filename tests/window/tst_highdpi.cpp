// The window's pictures on a screen with more device pixels than points. CTest runs this program at scale 1 and
// again with QT_SCALE_FACTOR=2; every expectation follows the scale the run was given.

#include "app/AboutBox.h"
#include "app/FarolinApplication.h"
#include "support/Child.h"
#include "support/WindowFixture.h"
#include "ui/FileListDelegate.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The form's size in points; in device pixels it is this times the scale, 794 by 1192 at scale 2.
constexpr QSize kWindowPoints(397, 596);
// Page index of the folder page that showFolderPage opens.
constexpr int kFolderTab = 3;

qreal GivenScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window_keepsPointsAndGrowsInDevicePixels();
    void folderPictures_madeAtPixelRatio_data();
    void folderPictures_madeAtPixelRatio();
    void folderRow_showsPicturePixelForPixel();
    void aboutBox_drawnAtPixelRatio();
    void windowIcon_drawnAtDeviceResolution();

private:
    void showFolderPage();

    qreal m_scale = 1;
    std::unique_ptr<WindowFixture> m_window;
};

void TestHighDpi::initTestCase()
{
    m_scale = GivenScale();
    QVERIFY(m_scale >= 1);
}

void TestHighDpi::init()
{
    m_window = std::make_unique<WindowFixture>();
}

void TestHighDpi::cleanup()
{
    m_window.reset();
    // Each test must delete its window, as a leftover top-level widget fails the run.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestHighDpi::showFolderPage()
{
    TMainForm& form = *m_window->form;
    // Rows are added before showing, so the folder page has a row 0 to draw.
    AddListRows(form, {QStringLiteral("LATHE")}, {QStringLiteral("O1000.NC;1 KB")});
    form.setPageIndex(kFolderTab);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void TestHighDpi::window_keepsPointsAndGrowsInDevicePixels()
{
    TMainForm& form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.size(), kWindowPoints);
    QCOMPARE(form.devicePixelRatioF(), m_scale);
    const QPixmap shot = form.grab();
    QCOMPARE(shot.devicePixelRatio(), m_scale);
    // The grab holds device pixels: at scale 2 the 397 by 596 window gives 794 by 1192.
    QCOMPARE(shot.size(), kWindowPoints * m_scale);
}

void TestHighDpi::folderPictures_madeAtPixelRatio_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("side");
    QTest::newRow("FolderImage") << "FolderImage" << 50;
    // Two pictures are checked: the 50-point pixmap of the folder label and the decoration of the
    // first list row.
    QTest::newRow("folder row") << "row" << FileListDelegate::kPictureSide;
}

void TestHighDpi::folderPictures_madeAtPixelRatio()
{
    QFETCH(QString, picture);
    QFETCH(int, side);
    showFolderPage();
    const TMainForm& form = *m_window->form;

    const QPixmap pixmap =
        picture == QLatin1String("row")
            ? Child<FileListModel>(form, "FileListRows")->index(0).data(Qt::DecorationRole).value<QPixmap>()
            : Child<QLabel>(form, "FolderImage")->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), m_scale);
    QCOMPARE(pixmap.size(), QSize(side, side) * m_scale);
    // deviceIndependentSize is the pixel size divided by the ratio, so it must come back to the
    // side in points at any scale.
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(side, side));
}

// A picture scaled on its way to the screen (made for another ratio or another size) differs from the picture
// itself; where the picture is opaque, the row must show exactly its pixels.
void TestHighDpi::folderRow_showsPicturePixelForPixel()
{
    showFolderPage();
    const TMainForm& form = *m_window->form;
    // PictureRect picks the picture's area out of the first row's visual rectangle.
    const QRect pictureRect = FileListDelegate::PictureRect(
        Child<FileRowsView>(form, "FileListView")->visualRect(Child<FileListModel>(form, "FileListRows")->index(0)));

    // Both images are converted to one format so their pixel() values compare directly.
    const QImage shown = Child<FileRowsView>(form, "FileListView")
                             ->viewport()
                             ->grab(pictureRect)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = Theme::FolderPicture(FileListDelegate::kPictureSide, m_scale)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), drawn.size());

    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb want = drawn.pixel(x, y);
            // Translucent pixels blend with the row background, so only fully opaque ones are
            // compared.
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            if (shown.pixel(x, y) != want)
                ++differing;
        }
    }
    // Requiring more than a third of the pixels to be opaque keeps the check from passing on an
    // almost empty picture.
    QVERIFY2(opaque > drawn.width() * drawn.height() / 3, "the folder picture should be mostly opaque");
    QCOMPARE(differing, 0);
}

void TestHighDpi::aboutBox_drawnAtPixelRatio()
{
    TAboutBox box(ProductInfo{}, BuiltInVersionResource(), ShortTimings());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Both the dialog and its image control must grab at the device ratio.
    for (QWidget* part : {static_cast<QWidget*>(&box), static_cast<QWidget*>(box.ImageControl1)}) {
        const QPixmap shot = part->grab();
        QCOMPARE(shot.devicePixelRatio(), m_scale);
        QCOMPARE(shot.size(), part->size() * m_scale);
    }
}

// An icon drawn at its size in points and then enlarged would differ from the same icon drawn at the device size.
void TestHighDpi::windowIcon_drawnAtDeviceResolution()
{
    TMainForm& form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QIcon icon = form.windowIcon();
    QVERIFY(!icon.isNull());

    const QPixmap titleIcon = icon.pixmap(QSize(32, 32));
    QCOMPARE(titleIcon.devicePixelRatio(), m_scale);
    QCOMPARE(titleIcon.size(), QSize(32, 32) * m_scale);

    const int deviceSide = qRound(32 * m_scale);
    // The reference is drawn at the device side with ratio 1, for example 64 pixels at scale 2.
    const QImage atDeviceSize = icon.pixmap(QSize(deviceSide, deviceSide), 1.0).toImage();
    QImage shown = titleIcon.toImage().convertToFormat(atDeviceSize.format());
    // Clearing the ratio leaves only pixels and format to compare.
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, atDeviceSize);
    // An opaque centre and a transparent corner show the icon is neither blank nor a filled
    // square.
    QCOMPARE(qAlpha(atDeviceSize.pixel(deviceSide / 2, deviceSide / 2)), 255);
    QCOMPARE(qAlpha(atDeviceSize.pixel(0, 0)), 0);
}

int main(int argc, char** argv)
{
    // The window icon is the application's, set up by the application object.
    FarolinApplication app(argc, argv);
    // The application must exist before the test object and qExec, which takes argc and argv for
    // its own options.
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
