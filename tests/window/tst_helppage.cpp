/*
 * Checks the help page of the main form: how FitLabelHeight sizes a word-wrapped label from its
 * text, a spacing code and a width, and how the built page lays out its titles, paragraphs and
 * button sections in the column of the scroll area VertScrollBox1. init makes a hidden host
 * holding a 16-pixel word-wrapped label for the FitLabelHeight tests, and the page tests build a
 * WindowFixture through showHelpPage. cleanup destroys both and fails if any top-level widget
 * survives. The last test checks that the column is absent until the help button is first pressed
 * and is reused on later visits.
 */
#include "support/Child.h"
#include "support/WindowFixture.h"
#include "ui/ArrangeTextUnit.h"
#include "ui/SlidingTabControl.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// The labels whose height is fitted to their text; both the clipping test and the slide-in test
// walk this list, so a label left out of it is never checked.
const char* const kFittedLabels[] = {"Para1",  "Para2",   "Para3",   "Para4",   "Para5",   "Para6",
                                     "Para7",  "Para8",   "Para9",   "Label7",  "Label5",  "Para10",
                                     "Para11", "Label12", "Label14", "Label18", "Label13", "Label10"};

// The height the label's text needs when wrapped at the width it is really drawn in.
qreal WrappedTextHeight(const QLabel* label)
{
    // A 100000-pixel-tall rectangle leaves the height free, so only the width of contentsRect,
    // which excludes margins, limits the wrap, and the bounding box height is what the text needs.
    return QFontMetricsF(label->font(), label)
        .boundingRect(QRectF(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap | Qt::AlignLeft,
                      label->text())
        .height();
}

// Whether a screen reader walking down from the interface meets one that reads the text.
bool ReaderFinds(QAccessibleInterface* face, const QString& text)
{
    // A null interface ends that branch without a match.
    if (!face)
        return false;
    if (face->text(QAccessible::Name) == text)
        return true;
    // Depth-first: the first child subtree holding a matching Name returns true at once, and the
    // remaining children are not visited.
    for (int i = 0; i < face->childCount(); ++i) {
        if (ReaderFinds(face->child(i), text))
            return true;
    }
    return false;
}

} // namespace

class TestHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fitLabelHeight_addsSpacingBelowText_data();
    void fitLabelHeight_addsSpacingBelowText();
    void fitLabelHeight_wrapsAtGivenWidth();
    void fitLabelHeight_withoutDrawingSurface_keepsHeight();

    void page_elementsInOrderWithTheirLook();
    void page_paragraphsAreNeverClipped_data();
    void page_paragraphsAreNeverClipped();
    void page_widerWindowGivesShorterParagraphs();
    void helpButton_slidesInThePageBuiltOnFirstUse();

private:
    // The column is the scroll area's inner widget; the slide-in test shows it is null until the
    // page is built, so helpLabel is only usable after that.
    QWidget* helpColumn() const { return Child<QScrollArea>(*m_form, "VertScrollBox1")->widget(); }
    QLabel* helpLabel(const char* name) const { return helpColumn()->findChild<QLabel*>(QLatin1String(name)); }
    void showHelpPage();

    // m_host parents m_label, so resetting m_host deletes the label too; m_label is never deleted
    // on its own.
    std::unique_ptr<QWidget> m_host;
    QLabel* m_label = nullptr;
    // m_form points into m_window and goes stale once cleanup resets m_window.
    std::unique_ptr<WindowFixture> m_window;
    TMainForm* m_form = nullptr;
};

void TestHelpPage::init()
{
    // The host is never shown, so the label stays unpolished until a test polishes it; the
    // no-surface test relies on that.
    m_host = std::make_unique<QWidget>();
    m_label = new QLabel(m_host.get());
    QFont font = m_label->font();
    font.setPixelSize(16);
    m_label->setFont(font);
    m_label->setWordWrap(true);
}

void TestHelpPage::cleanup()
{
    // The window goes first, then the host; topLevelWidgets also lists hidden widgets, so the
    // unshown host would fail the check below if it were left alive.
    m_window.reset();
    m_host.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestHelpPage::showHelpPage()
{
    m_window = std::make_unique<WindowFixture>();
    m_form = m_window->form.get();
    // The page index is set before show so the first exposed frame is already the help page.
    m_form->setPageIndex(1);
    m_form->show();
    // Waiting for exposure lets the layout settle before the tests read geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestHelpPage::fitLabelHeight_addsSpacingBelowText_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<qreal>("extra"); // below one line of text, at font size 16
    // Each row gives the expected height added above one text line for one spacing code; for
    // spacing 1 the label becomes oneLine + 24.
    QTest::newRow("0 adds the font size twice") << 0 << 32.0;
    QTest::newRow("1 adds half the font size before it") << 1 << 24.0;
    QTest::newRow("2 adds as much as 0") << 2 << 32.0;
    QTest::newRow("-1 adds the font size once") << -1 << 16.0;
    QTest::newRow("4 adds the font size three times") << 4 << 48.0;
}

void TestHelpPage::fitLabelHeight_addsSpacingBelowText()
{
    QFETCH(int, spacing);
    QFETCH(qreal, extra);
    m_label->setText(QStringLiteral("Short"));
    // Polishing applies the font, so the metrics below match what FitLabelHeight measures; an
    // unpolished label keeps its old height, as the last FitLabelHeight test shows.
    m_label->ensurePolished();
    const qreal oneLine = QFontMetricsF(m_label->font()).height();

    const float height = FitLabelHeight(m_label, spacing, 300.0f);

    QCOMPARE(qreal(height), oneLine + extra);
    // The returned value may be fractional, while the label's own height is that value rounded up.
    QCOMPARE(m_label->height(), qCeil(oneLine + extra));
}

void TestHelpPage::fitLabelHeight_wrapsAtGivenWidth()
{
    // Forty words with no trailing space make many lines at width 100 and few at 2000.
    m_label->setText(QStringLiteral("word ").repeated(40).trimmed());
    m_label->ensurePolished();
    const qreal lineSpacing = QFontMetricsF(m_label->font()).lineSpacing();

    const float wide = FitLabelHeight(m_label, -1, 2000.0f);
    const float narrow = FitLabelHeight(m_label, -1, 100.0f);

    // A difference of more than five lines shows that the given width, not the label's current
    // width, sets the wrap.
    QVERIFY2(narrow - wide > 5 * lineSpacing, qPrintable(QStringLiteral("%1 vs %2").arg(narrow).arg(wide)));
    QCOMPARE(m_label->height(), qCeil(narrow));
}

void TestHelpPage::fitLabelHeight_withoutDrawingSurface_keepsHeight()
{
    m_label->setText(QStringLiteral("word ").repeated(40));
    // The label is never polished, so FitLabelHeight must return the current 77 and leave the size
    // alone.
    m_label->resize(200, 77);
    QVERIFY(!m_label->testAttribute(Qt::WA_WState_Polished));

    QCOMPARE(FitLabelHeight(m_label, 0, 100.0f), 77.0f);
    QCOMPARE(m_label->height(), 77);
}

void TestHelpPage::page_elementsInOrderWithTheirLook()
{
    // Kinds group the expected look: titles are centred red text, paragraphs are indented white
    // wrapped text, sections are non-label widgets 40 pixels high, and the version line is one red
    // line.
    enum Kind { Title, Paragraph, Section, Version };
    // Top-to-bottom order of the column; each element must start on the row just under the
    // previous one, so reordering widgets on the page means reordering this list.
    const std::pair<const char*, Kind> page[] = {
        {"Title1", Title},      {"Para1", Paragraph},      {"Title2", Title},       {"Para2", Paragraph},
        {"Label5", Title},      {"Label7", Paragraph},     {"SecButtons", Section}, {"Title3", Title},
        {"Para3", Paragraph},   {"Title4", Title},         {"Para4", Paragraph},    {"Title5", Title},
        {"Para5", Paragraph},   {"Title6", Title},         {"Para6", Paragraph},    {"Title7", Title},
        {"Para7", Paragraph},   {"SetupButtons", Section}, {"Para9", Paragraph},    {"Title8", Title},
        {"Para8", Paragraph},   {"FileButton", Section},   {"Label15", Title},      {"Label12", Paragraph},
        {"Label16", Title},     {"Label14", Paragraph},    {"Label18", Paragraph},  {"Label17", Title},
        {"Label13", Paragraph}, {"SearchButton", Section}, {"Para10", Paragraph},   {"Label10", Paragraph},
        {"Title10", Title},     {"Para11", Paragraph},     {"Label9", Version},
    };
    // Titles inside the sections, each centred in its own parent widget rather than stacked in the
    // column, with their expected widths.
    const std::pair<const char*, int> sectionTitles[] = {
        {"Label1", 120}, {"Title9", 313}, {"Label11", 313}, {"Title91", 313}};
    showHelpPage();
    const int fullWidth = helpColumn()->width();
    // The column must fill the viewport width exactly, so nothing scrolls sideways.
    QCOMPARE(fullWidth, Child<QScrollArea>(*m_form, "VertScrollBox1")->viewport()->width());

    int expectedTop = 0;
    for (const auto& [name, kind] : page) {
        QWidget* element = helpColumn()->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(element, name);
        // Paragraphs sit 5 pixels in from the left and are 5 pixels narrower, so their right edge
        // stays on the column's.
        const int left = kind == Paragraph ? 5 : 0;
        QVERIFY2(element->geometry().topLeft() == QPoint(left, expectedTop), name);
        QCOMPARE(element->width(), fullWidth - left);
        // QRect::bottom is top + height - 1, so adding one gives the next free row; a 26-pixel
        // title at 0 puts the next element at 26.
        expectedTop = element->geometry().bottom() + 1;
        auto* label = qobject_cast<QLabel*>(element);
        switch (kind) {
        case Title:
            // Label5 looks like a title but is fitted to its text, so its height is not the fixed
            // 26.
            QVERIFY2(qstrcmp(name, "Label5") == 0 || label->height() == 26, name);
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(label->font().pixelSize(), 16);
            break;
        case Paragraph:
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->font().pixelSize(), 16);
            // More than 60 characters tells a paragraph apart from a short title.
            QVERIFY2(label->text().size() > 60, name);
            break;
        case Section:
            QVERIFY(!label);
            QCOMPARE(element->height(), 40);
            break;
        case Version:
            QCOMPARE(label->height(), 23);
            // The version text must fit on one line at the label's width.
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
            break;
        }
    }
    for (const auto& [name, width] : sectionTitles) {
        QLabel* title = helpLabel(name);
        QVERIFY2(title, name);
        QCOMPARE(title->size(), QSize(width, 26));
        // Allowing one pixel on each axis absorbs the rounding of integer centres for odd sizes.
        const QPoint offCentre = title->geometry().center() - title->parentWidget()->rect().center();
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1, name);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    QCOMPARE(helpLabel("Label1")->text(), QStringLiteral("Buttons"));
    QCOMPARE(helpLabel("Title1")->text(), QStringLiteral("1. Set the Machine: "));
    QCOMPARE(helpLabel("Label5")->text(), QStringLiteral("3. Press Send or Receive"));
    QVERIFY(helpLabel("Para9")->text().contains(QStringLiteral("demo.brevant.example")));
}

void TestHelpPage::page_paragraphsAreNeverClipped_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("designed width") << 397;
    QTest::newRow("wider") << 520;
    QTest::newRow("widest") << 800;
}

void TestHelpPage::page_paragraphsAreNeverClipped()
{
    QFETCH(int, windowWidth);
    showHelpPage();
    m_form->setFixedSize(windowWidth, m_form->height());

    // QTRY_ waits for the relayout that setFixedSize triggers, which may only run once the event
    // loop turns.
    QTRY_COMPARE(helpColumn()->width(), Child<QScrollArea>(*m_form, "VertScrollBox1")->viewport()->width());
    for (const char* name : kFittedLabels) {
        QLabel* label = helpLabel(name);
        // Label5 is not indented, so it alone takes the column's full width.
        QTRY_COMPARE(label->width(), helpColumn()->width() - (qstrcmp(name, "Label5") == 0 ? 0 : 5));
        const qreal needed = WrappedTextHeight(label);
        const int fontSize = label->font().pixelSize();
        // contentsRect is compared because the label's margins hold no text.
        QVERIFY2(label->contentsRect().height() >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(label->height()).arg(needed)));
        // No large gap either: at most the spacing below the text plus the one line that the measuring width may
        // differ by.
        QVERIFY2(label->height() <= needed + 3 * fontSize + QFontMetricsF(label->font()).lineSpacing(),
                 qPrintable(QStringLiteral("%1: %2 for %3").arg(name).arg(label->height()).arg(needed)));
    }
}

void TestHelpPage::page_widerWindowGivesShorterParagraphs()
{
    showHelpPage();
    // Para2 is measured at the designed width of 397.
    const int designed = helpLabel("Para2")->height();

    m_form->setFixedSize(700, m_form->height());
    QTRY_VERIFY(helpLabel("Para2")->height() < designed);
    const int wide = helpLabel("Para2")->height();

    // Returning to the designed width must give back the exact earlier height, so fitting follows
    // the width both ways.
    m_form->setFixedSize(397, m_form->height());
    QTRY_COMPARE(helpLabel("Para2")->height(), designed);
    QVERIFY(wide < designed);
}

void TestHelpPage::helpButton_slidesInThePageBuiltOnFirstUse()
{
    // Short timings speed the test up, but the slide keeps its normal length so the page can be
    // examined while it is still sliding.
    Timings timings = ShortTimings();
    timings.slideMs = Timings().slideMs;
    m_window = std::make_unique<WindowFixture>(timings);
    m_form = m_window->form.get();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The first frame is painted without the page's column.
    QScrollArea* scrollBox = Child<QScrollArea>(*m_form, "VertScrollBox1");
    // Before the first click the scroll area has no column, and no label Para1 exists anywhere in
    // the form.
    QVERIFY(!scrollBox->widget());
    QVERIFY(!m_form->findChild<QLabel*>(QStringLiteral("Para1")));

    QTest::mouseClick(Child<QPushButton>(*m_form, "HelpButton"), Qt::LeftButton);

    // The page slides in finished: every label there, fitted, and the version line written.
    QVERIFY(Child<SlidingTabControl>(*m_form, "TabControl1")->isSliding());
    // Right after the click, while still sliding, the column must exist, be as wide as the
    // viewport and hold fitted labels.
    QVERIFY(helpColumn());
    QVERIFY(Child<QWidget>(*m_form, "HelpTab")->isVisible());
    QCOMPARE(helpColumn()->width(), scrollBox->viewport()->width());
    QList<int> fitted;
    for (const char* name : kFittedLabels) {
        QLabel* label = helpLabel(name);
        QVERIFY2(label, name);
        // Not clipped, as the designed height before fitting clips most paragraphs.
        QVERIFY2(label->contentsRect().height() >= WrappedTextHeight(label), name);
        // These heights are kept to compare with the ones a resize gives.
        fitted << label->height();
    }
    QVERIFY(helpLabel("Label9")->text().startsWith(QStringLiteral("ver. ")));
    // The mid-slide picture must equal the one taken after the slide, so nothing on the page
    // changes once it is shown.
    const QImage midSlide = helpColumn()->grab().toImage();
    QTRY_VERIFY(!Child<SlidingTabControl>(*m_form, "TabControl1")->isSliding());
    QCOMPARE(m_form->pageIndex(), 1);
    QCOMPARE(helpColumn()->grab().toImage(), midSlide);

    // Fitted exactly as a resize fits it, which is how the page was fitted when start-up built it.
    QResizeEvent resize(m_form->size(), m_form->size());
    // A resize event of unchanged size reruns the fitting the form does on resize; equal heights
    // and an equal picture show that the first-use fitting already matched it.
    QCoreApplication::sendEvent(m_form, &resize);
    QList<int> refitted;
    for (const char* name : kFittedLabels)
        refitted << helpLabel(name)->height();
    QCOMPARE(refitted, fitted);
    QCOMPARE(helpColumn()->grab().toImage(), midSlide);

    // The keyboard scrolls the new column, and a screen reader reads its paragraphs.
    QTRY_COMPARE(QApplication::focusWidget(), Child<QPushButton>(*m_form, "HelpBackButton"));
    // Tab from the back button must land on the scroll area, and PageDown then moves its vertical
    // bar off zero.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), scrollBox);
    QTest::keyClick(scrollBox, Qt::Key_PageDown);
    QVERIFY(scrollBox->verticalScrollBar()->value() > 0);
    // The search starts at the scroll area's accessible interface and walks its whole subtree.
    QVERIFY(ReaderFinds(QAccessible::queryAccessibleInterface(scrollBox), helpLabel("Para4")->text()));
    // Shown again, the page is the one already built.
    QWidget* column = helpColumn();
    Child<QPushButton>(*m_form, "HelpBackButton")->click();
    QTRY_COMPARE(m_form->pageIndex(), 0);
    Child<QPushButton>(*m_form, "HelpButton")->click();
    QTRY_COMPARE(m_form->pageIndex(), 1);
    // The same column pointer and a single Para1 show that the second visit reuses the page
    // instead of building another.
    QCOMPARE(helpColumn(), column);
    QCOMPARE(m_form->findChildren<QLabel*>(QStringLiteral("Para1")).size(), 1);
}

QTEST_MAIN(TestHelpPage)
#include "tst_helppage.moc"
