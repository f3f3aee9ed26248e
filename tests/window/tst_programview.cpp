#include "support/WindowFixture.h"
#include "ui/ProgramView.h"

#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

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

private:
    std::unique_ptr<WindowFixture> m_window;
    ProgramView* m_view = nullptr;
};

void TestProgramView::init()
{
    m_window = std::make_unique<WindowFixture>();
    m_window->form->setPageIndex(4);
    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
    m_view = m_window->form->ViewMemo;
}

void TestProgramView::cleanup()
{
    m_window.reset();
}

void TestProgramView::scrollBarsAndFocus()
{
    QVERIFY(m_view->verticalScrollBar()->isVisible());
    QVERIFY(m_view->horizontalScrollBar()->isVisible());
    m_view->setLines({QStringLiteral("G0 X0")});
    QVERIFY(m_view->verticalScrollBar()->isVisible());
    QVERIFY(m_view->horizontalScrollBar()->isVisible());

    m_window->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window->form.get()));
    m_window->form->ViewBackButton->setFocus();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QVERIFY(m_window->form->ViewBackButton->hasFocus());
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
    m_view->setLines(QStringList{QStringLiteral("MMMM MMMM MMMM")});
    m_view->setLines(lines);
    QCOMPARE(m_view->lines(), lines);
    QCOMPARE(m_view->toPlainText(), lines.join(u'\n'));
    QCOMPARE(m_view->accessibleDescription(), lines.join(u'\n'));
    QCOMPARE(LitLines(*m_view), lit);
}

void TestProgramView::lastLineAfterScrollingDown()
{
    QStringList lines(500, QString());
    lines.first() = QStringLiteral("MMMM");
    lines.last() = QStringLiteral("MMMM");
    m_view->setLines(lines);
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
    m_view->setLines({QString(blanks, u' ') + QStringLiteral("MMMM"), QStringLiteral("MMMM")});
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

QTEST_MAIN(TestProgramView)
#include "tst_programview.moc"
