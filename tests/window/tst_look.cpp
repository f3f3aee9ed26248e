// How the window reads as an operator meets it: dialogs, menus and the About box rendered by the real widgets and
// measured from their pixels, the sizes the fonts really take, the touch areas and what a screen reader names.
#include "app/AboutBox.h"
#include "app/MainWindowShell.h"
#include "support/Child.h"
#include "support/Contrast.h"
#include "support/ModalDialog.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/FileListDelegate.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/SlidingTabControl.h"
#include "ui/TouchButton.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPaintEngine>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// What one area of a picture shows: its background is its most common colour, its text the colour that stands out
// most from that background (the full-strength core of the glyphs).
struct Reading {
    QString what;
    QRgb background = 0;
    double contrast = 0;
    int inkPixels = 0; // pixels that differ visibly from the background
};

Reading Read(const QImage& picture, const QRect& area, const QString& what)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    Reading reading;
    reading.what = what;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.background = it.key();
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(it.key(), reading.background);
        reading.contrast = std::max(reading.contrast, contrast);
        if (contrast > 1.5)
            reading.inkPixels += it.value();
    }
    return reading;
}

// Every text-bearing control of a dialog, read from the dialog's picture. Frames and focus rings are left out by
// reading only the inner part of each control.
QList<Reading> ReadControls(QWidget* dialog)
{
    const QImage picture = dialog->grab().toImage();
    QList<Reading> readings;
    const auto add = [&](QWidget* control, const QString& what) {
        if (!control->isVisible() || control->window() != dialog)
            return;
        const QRect area(control->mapTo(dialog, QPoint(0, 0)), control->size());
        readings << Read(picture, area.adjusted(5, 5, -5, -5), what);
    };
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            add(label, QStringLiteral("label \"%1\"").arg(label->text()));
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        add(button, QStringLiteral("button \"%1\"").arg(button->text()));
    for (QLineEdit* line : dialog->findChildren<QLineEdit*>())
        add(line, QStringLiteral("entry \"%1\"").arg(line->text()));
    return readings;
}

// Each reading shows text at 4.5:1 or better, and all backgrounds belong to one look: all dark or all light.
void VerifyReadable(const QList<Reading>& readings)
{
    QVERIFY(!readings.isEmpty());
    const bool dark = Luminance(readings.first().background) < 0.18;
    for (const Reading& reading : readings) {
        QVERIFY2(reading.inkPixels >= 10, qPrintable(reading.what + QStringLiteral(": no text drawn")));
        QVERIFY2(reading.contrast >= 4.5, qPrintable(QStringLiteral("%1: contrast %2:1 on #%3")
                                                         .arg(reading.what)
                                                         .arg(reading.contrast, 0, 'f', 2)
                                                         .arg(reading.background, 6, 16, QLatin1Char('0'))));
        QVERIFY2((Luminance(reading.background) < 0.18) == dark,
                 qPrintable(reading.what + QStringLiteral(": a background of the other look")));
    }
}

// Runs an action that opens a modal dialog; while the dialog's own event loop runs, types into its entry (if any),
// reads it and closes it. Returns what was read, or nothing when no dialog came up.
QList<Reading> ReadModalDialog(const std::function<void()>& open)
{
    QList<Reading> readings;
    WhileModalDialogShows(open, QStringLiteral("JOB12.NC"), [&](QDialog* dialog) { readings = ReadControls(dialog); });
    return readings;
}

// The program's window with the real dialogs, its system menu and About box, starting from an empty settings folder.
struct RealPromptWindow {
    RealPromptWindow()
    {
        TestSettingsFolder::clear();
        Timings timings = ShortTimings();
        timings.aboutSlideMs = 100;
        shell = std::make_unique<MainWindowShell>(nullptr, timings);
        form = &shell->form();
        form->show();
    }

    std::unique_ptr<MainWindowShell> shell;
    TMainForm* form = nullptr;
};

// A paint device that keeps the font of every text drawn on it.
class TextRecorder : public QPaintDevice
{
public:
    struct Text {
        QString text;
        QFont font;
    };

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Text>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append({item.text(), item.font()}); }
        Type type() const override { return User; }

        QList<Text> texts;
    };
    mutable Engine m_engine;
};

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void promptDialogs_readable_data();
    void promptDialogs_readable();
    void contextMenu_readable();
    void aboutBox_readableAndTitleFits();
    void fontSizes_asGiven_data();
    void fontSizes_asGiven();
    void fileRowDetail_atItsSize();
    void touchAreas_reachPastTheFace_data();
    void touchAreas_reachPastTheFace();
    void accessibleNames_areCaptions();
    void scrollBarArrows_inTheDarkLook();
};

void TestLook::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLook::promptDialogs_readable_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Need Machine and Filename") << "send";
    QTest::newRow("Need Address and Port Number") << "check";
    QTest::newRow("Filename entry") << "filename";
    QTest::newRow("File List Filter entry") << "filter";
    QTest::newRow("Unable to write") << "save";
}

void TestLook::promptDialogs_readable()
{
    QFETCH(QString, dialog);
    RealPromptWindow window;
    TMainForm& form = *window.form;
    QString blocker;
    if (dialog == QLatin1String("check")) {
        Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(QString());
    } else if (dialog == QLatin1String("save")) {
        // A file where the settings folder should be: the save cannot create its folder.
        blocker = TestSettingsFolder::path() + QStringLiteral("/blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        form.session().setUserFilesPath(blocker + QStringLiteral("/Farolin/"));
        form.setPageIndex(2);
        Child<QLineEdit>(form, "PortNumber")->setText(QStringLiteral("8081"));
    }
    const QMap<QString, QPushButton*> buttons{
        {QStringLiteral("send"), Child<QPushButton>(form, "SendButton")},
        {QStringLiteral("check"), Child<QPushButton>(form, "ConnectionButton")},
        {QStringLiteral("filename"), Child<QPushButton>(form, "FileNameButton")},
        {QStringLiteral("filter"), Child<QPushButton>(form, "FolderSearchButton")},
        {QStringLiteral("save"), Child<QPushButton>(form, "SettingsBackButton")},
    };
    const QList<Reading> readings = ReadModalDialog([&] { buttons.value(dialog)->click(); });
    QVERIFY2(!readings.isEmpty(), "no dialog came up");
    VerifyReadable(readings);
}

void TestLook::contextMenu_readable()
{
    RealPromptWindow window;
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form));
    QMenu* menu = window.shell->systemMenu();
    QTRY_VERIFY(!menu->actions().isEmpty());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 20), window.form->mapToGlobal(QPoint(200, 20)));
    QApplication::sendEvent(window.form, &event);
    QTRY_VERIFY(menu->isVisible());
    const QRect item = menu->actionGeometry(menu->actions().constLast());
    VerifyReadable({Read(menu->grab().toImage(), item.adjusted(2, 2, -2, -2), QStringLiteral("About item"))});
    menu->close();
}

void TestLook::aboutBox_readableAndTitleFits()
{
    RealPromptWindow window;
    TAboutBox* box = window.shell->aboutBox();
    box->show();
    QTRY_COMPARE(box->FloatAnimation3->state(), QAbstractAnimation::Stopped);
    // The program's own version resource names it in a line that fits at the title's size.
    QCOMPARE(box->Label1->text(), QStringLiteral("Farolin"));
    QVERIFY(QFontMetrics(box->Label1->font()).horizontalAdvance(box->Label1->text()) <=
            box->Label1->contentsRect().width());
    QCOMPARE(QFontInfo(box->Label1->font()).pixelSize(), 20);
    VerifyReadable(ReadControls(box));
    box->close();
}

void TestLook::fontSizes_asGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Text1") << "Text1" << 0 << 25;
    QTest::newRow("StatusLabel") << "StatusLabel" << 0 << 16;
    QTest::newRow("FilenameLabel") << "FilenameLabel" << 0 << 13;
    QTest::newRow("ToolBarLabel1") << "ToolBarLabel1" << 1 << 18;
    QTest::newRow("help title") << "Title1" << 1 << 16;
    QTest::newRow("help paragraph") << "Para7" << 1 << 16;
    QTest::newRow("help section title") << "Label1" << 1 << 16;
    QTest::newRow("Text2") << "Text2" << 2 << 20;
    QTest::newRow("IPAddressCombo") << "IPAddressCombo" << 2 << 18;
    QTest::newRow("Text3") << "Text3" << 2 << 20;
    QTest::newRow("PortNumber") << "PortNumber" << 2 << 16;
    QTest::newRow("Label6") << "Label6" << 3 << 18;
    QTest::newRow("PathLabel") << "PathLabel" << 3 << 16;
    QTest::newRow("ViewBackButton") << "ViewBackButton" << 4 << 15;
    QTest::newRow("Label8") << "Label8" << 4 << 18;
    QTest::newRow("ViewLabel") << "ViewLabel" << 4 << 13;
}

void TestLook::fontSizes_asGiven()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(int, pixelSize);
    WindowFixture fixture;
    fixture.form->show();
    fixture.form->setPageIndex(page);
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));
    auto* control = Child<SlidingTabControl>(*fixture.form, "TabControl1")->widget(page)->findChild<QWidget*>(name);
    QVERIFY(control);
    QTRY_VERIFY(control->isVisible());
    control->ensurePolished();
    QCOMPARE(QFontInfo(control->font()).pixelSize(), pixelSize);
    // The line edit of the address box draws the typed text, so it carries the size too.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        QCOMPARE(QFontInfo(combo->lineEdit()->font()).pixelSize(), pixelSize);
}

void TestLook::fileRowDetail_atItsSize()
{
    WindowFixture fixture;
    fixture.form->show();
    fixture.form->setPageIndex(3);
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));
    QListView* view = Child<FileRowsView>(*fixture.form, "FileListView");
    AddListRows(*fixture.form, {}, {QStringLiteral("O1000.NC;(2345) 3/4/24; 10:15")});
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = QRect(0, 0, 380, FileListDelegate::kRowHeight);
    TextRecorder recorder;
    QPainter painter(&recorder);
    view->itemDelegate()->paint(&painter, option, view->model()->index(0, 0));
    painter.end();
    const auto texts = recorder.texts();
    const auto detail = std::find_if(texts.cbegin(), texts.cend(),
                                     [](const TextRecorder::Text& text) { return text.text.contains(u'('); });
    QVERIFY(detail != texts.cend());
    QCOMPARE(QFontInfo(detail->font).pixelSize(), 13);
}

void TestLook::touchAreas_reachPastTheFace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("face");
    QTest::addColumn<QMargins>("reach");
    const QMargins back(5, 5, 10, 5);
    QTest::newRow("HelpBackButton") << "HelpBackButton" << 1 << QSize(73, 35) << back;
    QTest::newRow("SettingsBackButton") << "SettingsBackButton" << 2 << QSize(61, 35) << back;
    QTest::newRow("FolderBackButton") << "FolderBackButton" << 3 << QSize(73, 34) << back;
    QTest::newRow("FolderSearchButton") << "FolderSearchButton" << 3 << QSize(73, 34) << QMargins(10, 5, 5, 5);
    QTest::newRow("ViewBackButton") << "ViewBackButton" << 4 << QSize(73, 35) << back;
    QTest::newRow("ViewFindButton") << "ViewFindButton" << 4 << QSize(73, 35) << QMargins(10, 5, 5, 5);
}

void TestLook::touchAreas_reachPastTheFace()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QSize, face);
    QFETCH(QMargins, reach);
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    form.show();
    form.setPageIndex(page);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = form.findChild<TouchButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->faceRect().size(), face);

    // The touch area in the window, as far as the window reaches: every edge of it takes the press, just past it
    // something else does.
    const QRect faceInWindow(button->mapTo(&form, button->faceRect().topLeft()), face);
    const QRect area = faceInWindow.marginsAdded(reach).intersected(form.rect());
    const QPoint centre = area.center();
    const QList<std::pair<QPoint, QPoint>> edges{
        {QPoint(area.left(), centre.y()), QPoint(-1, 0)},
        {QPoint(area.right(), centre.y()), QPoint(1, 0)},
        {QPoint(centre.x(), area.top()), QPoint(0, -1)},
        {QPoint(centre.x(), area.bottom()), QPoint(0, 1)},
    };
    for (const auto& [edge, outward] : edges) {
        QCOMPARE(form.childAt(edge), button);
        const QPoint beyond = edge + outward;
        if (form.rect().contains(beyond))
            QVERIFY(form.childAt(beyond) != button);
    }

    // A press at the far corner of the reach, off the face, is a click.
    QSignalSpy clicks(button, &QPushButton::clicked);
    const QPoint corner = button->mapFrom(&form, QPoint(area.right(), area.bottom()));
    QVERIFY(!button->faceRect().contains(corner));
    QTest::mouseClick(button, Qt::LeftButton, {}, corner);
    QCOMPARE(clicks.size(), 1);
}

void TestLook::accessibleNames_areCaptions()
{
    WindowFixture fixture;
    const QList<QPushButton*> buttons =
        Child<SlidingTabControl>(*fixture.form, "TabControl1")->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 22);
    for (QPushButton* button : buttons) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), button->text());
        QVERIFY2(!face->text(QAccessible::Description).isEmpty(), qPrintable(button->objectName()));
    }
    // Boxes are named by the caption of their label, and the entry boxes are labelled by that label too (on Linux
    // a reader takes an entry box's label from that relation and reads the box's own name as its text).
    const QList<std::tuple<QWidget*, QLabel*, bool>> boxes{
        {Child<QComboBox>(*fixture.form, "MachineComboBox"), Child<QLabel>(*fixture.form, "Label4"), true},
        {Child<AddressComboBox>(*fixture.form, "IPAddressCombo"), Child<QLabel>(*fixture.form, "Text2"), true},
        {Child<QLineEdit>(*fixture.form, "PortNumber"), Child<QLabel>(*fixture.form, "Text3"), true},
        {Child<FileRowsView>(*fixture.form, "FileListView"), Child<QLabel>(*fixture.form, "Label6"), false},
        {Child<QScrollArea>(*fixture.form, "VertScrollBox1"), Child<QLabel>(*fixture.form, "ToolBarLabel1"), false},
    };
    for (const auto& [box, label, labelled] : boxes) {
        QString caption = label->text();
        if (caption.endsWith(u':'))
            caption.chop(1);
        QCOMPARE(box->accessibleName(), caption);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QVERIFY2(!face->text(QAccessible::Description).isEmpty(), qPrintable(box->objectName()));
        if (!labelled)
            continue;
        const auto relations = face->relations(QAccessible::Label);
        QVERIFY2(std::any_of(relations.cbegin(), relations.cend(),
                             [label = label](const auto& relation) { return relation.first->object() == label; }),
                 qPrintable(box->objectName()));
    }
}

void TestLook::scrollBarArrows_inTheDarkLook()
{
    WindowFixture fixture;
    fixture.form->show();
    fixture.form->setPageIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form.get()));
    QScrollBar* bar = Child<QScrollArea>(*fixture.form, "VertScrollBox1")->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    const QImage picture = bar->grab().toImage();
    const int side = bar->width();
    // The arrow buttons at both ends are dark like the page, and their arrows stand out from them.
    for (const QRect& end : {QRect(0, 0, side, side), QRect(0, bar->height() - side, side, side)}) {
        const Reading reading = Read(picture, end.adjusted(1, 1, -1, -1), QStringLiteral("arrow"));
        QVERIFY2(Luminance(reading.background) < 0.05,
                 qPrintable(QStringLiteral("arrow button #%1").arg(reading.background, 6, 16, QLatin1Char('0'))));
        QVERIFY2(reading.contrast >= 3, qPrintable(QString::number(reading.contrast)));
    }
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
