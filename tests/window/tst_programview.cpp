#include "support/Child.h"
#include "support/WindowFixture.h"
#include "ui/ProgramView.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFontDatabase>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// A program holding exactly these lines.
ProgramText Program(const QStringList& lines)
{
    return ProgramText(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
}

QStringList Lines(const ProgramText& program)
{
    QStringList lines;
    for (qsizetype i = 0; i < program.lineCount(); ++i)
        lines.append(program.line(i).toString());
    return lines;
}

// Which text lines of the view's viewport hold light (text) pixels: the page is dark, the text white.
QList<int> LitLines(ProgramView& view)
{
    const QImage image = view.viewport()->grab().toImage();
    const int height = view.fontMetrics().lineSpacing();
    QList<int> lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) {
                if (lit.isEmpty() || lit.last() != y / height)
                    lit.append(y / height);
                break;
            }
        }
    }
    return lit;
}

// The leftmost x of any light pixel, or -1.
int LeftmostLit(ProgramView& view)
{
    const QImage image = view.viewport()->grab().toImage();
    int left = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() && (left < 0 || x < left); ++x) {
            if (qGray(image.pixel(x, y)) > 128)
                left = x;
        }
    }
    return left;
}

// The rightmost x of any light pixel, or -1.
int RightmostLit(ProgramView& view)
{
    const QImage image = view.viewport()->grab().toImage();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x > right; --x) {
            if (qGray(image.pixel(x, y)) > 128)
                right = x;
        }
    }
    return right;
}

// Each monospace face the viewer is checked in, at the sizes it is checked at; the test command installs the faces.
// Most sizes give a face a fractional advance (7.22 px at 12 px, 7.81 at 13), some an integral one, and the
// fractions differ from face to face (7.1875 px at 12 px in Liberation Mono and Noto Sans Mono).
QList<std::pair<QString, QFont>> Fonts()
{
    QList<std::pair<QString, QFont>> fonts;
    for (const QString& family :
         {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono")}) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFamily(family);
        for (const int pixels : {11, 12, 13, 15}) {
            font.setPixelSize(pixels);
            fonts.append({QStringLiteral("%1, %2 px").arg(family).arg(pixels), font});
        }
        font.setPointSizeF(10);
        fonts.append({QStringLiteral("%1, 10 pt").arg(family), font});
    }
    return fonts;
}

QAccessibleTextInterface* TextInterface(ProgramView* view)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    return accessible ? accessible->textInterface() : nullptr;
}

} // namespace

class TestProgramView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scrollBarsAndFocus();
    void linesShownExactly_data();
    void linesShownExactly();
    void lastLineAfterScrollingDown();
    void lineEndAfterScrollingRight_data();
    void lineEndAfterScrollingRight();
    void wideLineEndInSight_data();
    void wideLineEndInSight();
    void lineEndInSightAtFontSize_data();
    void lineEndInSightAtFontSize();
    void characterRectsMeet_data();
    void characterRectsMeet();
    void accessibleTextRanges();
    void accessibleLineAtOffset_data();
    void accessibleLineAtOffset();

private:
    // Shows the program in the font; fails when the view would draw in another face or size, as it would if the
    // face were not installed.
    void showInFont(const QFont& font, ProgramText program);

    std::unique_ptr<WindowFixture> m_window;
    ProgramView* m_view = nullptr;
};

void TestProgramView::init()
{
    m_window = std::make_unique<WindowFixture>();
    m_window->form->setPageIndex(4);
    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
    m_view = Child<ProgramView>(*m_window->form, "ViewMemo");
}

void TestProgramView::cleanup()
{
    m_window.reset();
}

void TestProgramView::showInFont(const QFont& font, ProgramText program)
{
    m_view->setFont(font);
    const QFontInfo shown(m_view->font());
    QCOMPARE(shown.family(), font.family());
    QCOMPARE(shown.pixelSize(), QFontInfo(font).pixelSize());
    m_view->setProgram(std::move(program));
}

void TestProgramView::scrollBarsAndFocus()
{
    QVERIFY(m_view->verticalScrollBar()->isVisible());
    QVERIFY(m_view->horizontalScrollBar()->isVisible());
    m_view->setProgram(Program({QStringLiteral("G0 X0")}));
    QVERIFY(m_view->verticalScrollBar()->isVisible());
    QVERIFY(m_view->horizontalScrollBar()->isVisible());

    m_window->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window->form.get()));
    Child<QPushButton>(*m_window->form, "ViewBackButton")->setFocus();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QVERIFY(Child<QPushButton>(*m_window->form, "ViewBackButton")->hasFocus());
    QVERIFY(!m_view->hasFocus() && !m_view->viewport()->hasFocus());
}

void TestProgramView::linesShownExactly_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("empty line inside") << QStringList{"MMMM", "", "MMMM"} << QList<int>{0, 2};
    QTest::newRow("empty lines first") << QStringList{"", "", "MMMM"} << QList<int>{2};
    QTest::newRow("empty lines last") << QStringList{"MMMM", "", ""} << QList<int>{0};
    QTest::newRow("blanks only") << QStringList{"   ", "MMMM"} << QList<int>{1};
    QTest::newRow("nothing") << QStringList{} << QList<int>{};
}

void TestProgramView::linesShownExactly()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, lit);
    m_view->setProgram(Program({QStringLiteral("MMMM MMMM MMMM")}));
    m_view->setProgram(Program(lines));
    QCOMPARE(Lines(m_view->program()), lines);
    QCOMPARE(m_view->toPlainText(), lines.join(u'\n'));
    // A screen reader reads the text through the text interface; the description holds no copy of it.
    QAccessibleTextInterface* text = TextInterface(m_view);
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), lines.join(u'\n'));
    QVERIFY(m_view->accessibleDescription().size() < 40);
    QCOMPARE(LitLines(*m_view), lit);
}

void TestProgramView::lastLineAfterScrollingDown()
{
    QStringList lines(500, QString());
    lines.first() = QStringLiteral("MMMM");
    lines.last() = QStringLiteral("MMMM");
    m_view->setProgram(Program(lines));
    QCOMPARE(LitLines(*m_view), QList<int>{0});
    QScrollBar* vertical = m_view->verticalScrollBar();
    vertical->setValue(vertical->maximum());
    // The last line sits in the last whole line of the viewport: not cut off below, no empty space after it.
    const int fullLines = m_view->viewport()->height() / m_view->fontMetrics().lineSpacing();
    QCOMPARE(LitLines(*m_view), QList<int>{fullLines - 1});
    QCOMPARE(vertical->value(), 500 - fullLines);
}

void TestProgramView::lineEndAfterScrollingRight_data()
{
    QTest::addColumn<int>("blanks");
    QTest::newRow("200 characters") << 200;
    QTest::newRow("100,000 characters") << 100000;
}

void TestProgramView::lineEndAfterScrollingRight()
{
    QFETCH(int, blanks);
    m_view->setProgram(Program({QString(blanks, u' ') + QStringLiteral("MMMM"), QStringLiteral("MMMM")}));
    const int leftAtStart = LeftmostLit(*m_view);
    QVERIFY(leftAtStart >= 0 && leftAtStart < 20);
    QScrollBar* horizontal = m_view->horizontalScrollBar();
    horizontal->setValue(horizontal->maximum());
    QCOMPARE(LitLines(*m_view), QList<int>{0});
    // The line's end is in sight at the right edge.
    const int charWidth = m_view->fontMetrics().horizontalAdvance(u'M');
    QVERIFY2(LeftmostLit(*m_view) > m_view->viewport()->width() - 8 * charWidth,
             qPrintable(QString::number(LeftmostLit(*m_view))));
}

void TestProgramView::wideLineEndInSight_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    const QString ideographs(60, QChar(0x6C34)); // 水, drawn about two "M"s wide
    QTest::newRow("tabs") << QString(40, u'\t') + QStringLiteral("MMMM") << 0;
    QTest::newRow("tabs between characters")
        << QStringLiteral("N10\tG1\tX5").repeated(30) + QStringLiteral("MMMM") << 0;
    QTest::newRow("Chinese characters") << ideographs + QStringLiteral("MMMM") << 0;
    QTest::newRow("tabs, line out of sight at first") << QString(40, u'\t') + QStringLiteral("MMMM") << 300;
    QTest::newRow("Chinese characters, line out of sight at first") << ideographs + QStringLiteral("MMMM") << 300;
    QTest::newRow("long line of tabs") << QStringLiteral("\tA").repeated(3000) + QStringLiteral("MMMM") << 0;
    QTest::newRow("long line of Chinese characters") << ideographs.repeated(50) + QStringLiteral("MMMM") << 0;
}

void TestProgramView::wideLineEndInSight()
{
    QFETCH(QString, line);
    QFETCH(int, row);
    // The longest line by characters is a plain one, shorter on screen than the wide line and out of sight of it.
    QStringList lines(400, QString());
    const int plainRow = row == 0 ? 200 : 1;
    lines[plainRow] = QString(line.size() + 10, u' ') + QStringLiteral("MMMM");
    lines[row] = line;
    m_view->setProgram(Program(lines));
    QScrollBar* vertical = m_view->verticalScrollBar();
    QScrollBar* horizontal = m_view->horizontalScrollBar();
    vertical->setValue(row);
    if (!line.contains(u'\t')) {
        const int measured = m_view->fontMetrics().horizontalAdvance(line);
        QVERIFY2(measured > m_view->fontMetrics().horizontalAdvance(lines.at(plainRow)), "the fixture is no wider");
        QVERIFY2(horizontal->maximum() + m_view->viewport()->width() >= measured,
                 qPrintable(QStringLiteral("%1 + %2 < %3")
                                .arg(horizontal->maximum())
                                .arg(m_view->viewport()->width())
                                .arg(measured)));
    }
    horizontal->setValue(horizontal->maximum());
    // The line's last characters are in sight, whole, at the right edge.
    const int charWidth = m_view->fontMetrics().horizontalAdvance(u'M');
    QCOMPARE(LitLines(*m_view), QList<int>{0});
    const int right = RightmostLit(*m_view);
    QVERIFY2(right > m_view->viewport()->width() - 4 * charWidth && right < m_view->viewport()->width() - 1,
             qPrintable(QString::number(right)));
}

void TestProgramView::lineEndInSightAtFontSize_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("line");
    // Long enough that a sixty-fourth of a pixel per character adds up to more than a character.
    const QList<std::pair<QString, QString>> lines{
        {QStringLiteral("plain"), QStringLiteral("G1 X12.5 Y7 ").repeated(100) + QStringLiteral("MMMM")},
        {QStringLiteral("tabs"), QStringLiteral("N10\tG1\tX5").repeated(150) + QStringLiteral("MMMM")},
        {QStringLiteral("Chinese characters"), QStringLiteral("G1 \u6c34 X5 ").repeated(150) + QStringLiteral("MMMM")},
        {QStringLiteral("long plain line"), QStringLiteral("G1 X12.5 Y7 ").repeated(300) + QStringLiteral("MMMM")},
        // A Latin-1 character that a line shows as nothing.
        {QStringLiteral("soft hyphens"), QStringLiteral("G1\u00adX5 ").repeated(150) + QStringLiteral("MMMM")},
    };
    for (const auto& [fontName, font] : Fonts()) {
        for (const auto& [lineName, line] : lines)
            QTest::addRow("%s, %s", qPrintable(fontName), qPrintable(lineName)) << font << line;
    }
}

void TestProgramView::lineEndInSightAtFontSize()
{
    QFETCH(QFont, font);
    QFETCH(QString, line);
    showInFont(font, Program({line}));
    if (QTest::currentTestFailed())
        return;
    QScrollBar* horizontal = m_view->horizontalScrollBar();
    horizontal->setValue(horizontal->maximum());
    QCOMPARE(LitLines(*m_view), QList<int>{0});
    // The last "M" is whole at the right edge: not cut off, and not a character or more short of the edge.
    const qreal advance = QFontMetricsF(m_view->font()).horizontalAdvance(u'M');
    const int width = m_view->viewport()->width();
    const int right = RightmostLit(*m_view);
    QVERIFY2(right < width - 1 && right >= width - 4 - advance,
             qPrintable(QStringLiteral("%1 in %2, advance %3").arg(right).arg(width).arg(advance)));
    // A screen reader is told the last character is where it is drawn, and finds it there.
    QAccessibleTextInterface* text = TextInterface(m_view);
    QVERIFY(text);
    const int last = int(line.size()) - 1;
    const QRect global = text->characterRect(last);
    const QRect rect(m_view->viewport()->mapFromGlobal(global.topLeft()), global.size());
    QVERIFY2(std::abs(rect.right() - right) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(rect.right()).arg(right)));
    QCOMPARE(text->offsetAtPoint(m_view->viewport()->mapToGlobal(rect.center())), last);
}

void TestProgramView::characterRectsMeet_data()
{
    QTest::addColumn<QFont>("font");
    for (const auto& [name, font] : Fonts())
        QTest::newRow(qPrintable(name)) << font;
}

void TestProgramView::characterRectsMeet()
{
    QFETCH(QFont, font);
    // Plain characters at fractional advances, two tabs in a row, a character from another face, a tab at the end.
    const QString line = QStringLiteral("N10\t\tG1 X12.5 \u6c34 Y7\t");
    showInFont(font, Program({line}));
    if (QTest::currentTestFailed())
        return;
    QAccessibleTextInterface* text = TextInterface(m_view);
    QVERIFY(text);
    QRect before;
    for (int i = 0; i < line.size(); ++i) {
        const QRect rect = text->characterRect(i);
        const QString where = QStringLiteral("character %1 at %2..%3, the one before ends at %4")
                                  .arg(i)
                                  .arg(rect.left())
                                  .arg(rect.right())
                                  .arg(before.right());
        // Each character's rectangle starts where the one before it ends: no pixel is claimed twice, none skipped.
        QVERIFY2(!rect.isEmpty() && (i == 0 || rect.left() == before.right() + 1), qPrintable(where));
        // A screen reader pointing anywhere in the rectangle, up to its edges, finds that character.
        for (const int x : {rect.left(), rect.right()})
            QVERIFY2(text->offsetAtPoint(QPoint(x, rect.center().y())) == i, qPrintable(where));
        before = rect;
    }
    QCOMPARE(text->offsetAtPoint(QPoint(before.right() + 1, before.center().y())), -1);
}

void TestProgramView::accessibleTextRanges()
{
    m_view->setProgram(ProgramText(QStringLiteral("O1000\r\nG0 X0 \u20ac\rM30\n")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Program text"));
    QVERIFY(accessible->state().readOnly);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 17);
    QCOMPARE(text->text(0, 17), QStringLiteral("O1000\nG0 X0 \u20ac\nM30"));
    QCOMPARE(text->text(6, 14), QStringLiteral("G0 X0 \u20ac\n"));
    QCOMPARE(text->text(14, 99), QStringLiteral("M30"));
    // The text is the view's own: handing it out whole copies nothing.
    QVERIFY(text->text(0, 17).isSharedWith(m_view->toPlainText()));

    // Where a character is drawn, and back.
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
    const QRect euro = text->characterRect(12);
    QVERIFY(!euro.isEmpty());
    QCOMPARE(text->offsetAtPoint(euro.center()), 12);

    m_view->clear();
    QCOMPARE(text->characterCount(), 0);
    QCOMPARE(text->text(0, 5), QString());
}

void TestProgramView::accessibleLineAtOffset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int line = QAccessible::LineBoundary;
    QTest::newRow("line, first character") << 0 << line << "O1000\n" << 0 << 6;
    QTest::newRow("line, at its break") << 5 << line << "O1000\n" << 0 << 6;
    QTest::newRow("line, middle") << 9 << line << "G0 X0\t\u6c34\n" << 6 << 14;
    QTest::newRow("empty line") << 14 << line << "\n" << 14 << 15;
    QTest::newRow("last line") << 16 << line << "M30" << 15 << 18;
    QTest::newRow("end of text") << 18 << line << "" << 18 << 18;
    QTest::newRow("past the end") << 19 << line << "" << -1 << -1;
    QTest::newRow("paragraph is the line") << 7 << int(QAccessible::ParagraphBoundary) << "G0 X0\t\u6c34\n" << 6 << 14;
    QTest::newRow("word") << 10 << int(QAccessible::WordBoundary) << "X0" << 9 << 11;
    QTest::newRow("character") << 12 << int(QAccessible::CharBoundary) << "\u6c34" << 12 << 13;
    QTest::newRow("whole text") << 3 << int(QAccessible::NoBoundary) << "O1000\nG0 X0\t\u6c34\n\nM30" << 0 << 18;
}

void TestProgramView::accessibleLineAtOffset()
{
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);
    m_view->setProgram(ProgramText(QStringLiteral("O1000\r\nG0 X0\t\u6c34\r\rM30")));
    QAccessibleTextInterface* text = TextInterface(m_view);
    QVERIFY(text);
    int itemStart = -2;
    int itemEnd = -2;
    const auto type = QAccessible::TextBoundaryType(boundary);
    QCOMPARE(text->textAtOffset(offset, type, &itemStart, &itemEnd), item);
    QCOMPARE(itemStart, start);
    QCOMPARE(itemEnd, end);
    if (boundary == QAccessible::LineBoundary && start > 0) {
        // The line before ends where this one starts.
        int beforeStart = -2;
        int beforeEnd = -2;
        const QString before = text->textBeforeOffset(offset, type, &beforeStart, &beforeEnd);
        QCOMPARE(beforeEnd, start);
        QCOMPARE(text->textAfterOffset(beforeStart, type, &itemStart, &itemEnd), item);
        QVERIFY(!before.isEmpty());
    }
}

QTEST_MAIN(TestProgramView)
#include "tst_programview.moc"
