// The folder page's list with many rows: only the rows in sight are ever read, rows sit where arithmetic puts them,
// and the keys, the wheel, taps and a screen reader reach the right row.
#include "support/Child.h"
#include "support/WindowFixture.h"
#include "ui/FileListDelegate.h"
#include "ui/FileRowsView.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

// Positions in these tests are computed with the delegate's own row height, so any change to it is
// followed here.
constexpr int kRowHeight = FileListDelegate::kRowHeight;

// A list of a million rows that tells how often, and for which rows, it was asked for anything.
class CountingRows : public QAbstractListModel
{
public:
    explicit CountingRows(int rows) : m_rows(rows) {}

    // Rows exist only at the top level, which makes this a flat list.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        // Counting index calls shows the view never builds an index for every row.
        ++indexCalls;
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The range of rows read is tracked across all data calls.
        lowestRead = std::min(lowestRead, index.row());
        highestRead = std::max(highestRead, index.row());
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("O%1.NC").arg(index.row())) : QVariant();
    }
    // Resets to the sentinels INT_MAX and -1, so the first read after this sets both bounds.
    void forget()
    {
        indexCalls = 0;
        lowestRead = INT_MAX;
        highestRead = -1;
    }

    // Mutable, because the const model methods update them.
    mutable int indexCalls = 0;
    mutable int lowestRead = INT_MAX;
    mutable int highestRead = -1;

private:
    int m_rows;
};

// Builds rows such as "O3.NC;(3) 1/2/24; 8:00". The screen reader test reads the part before ';'
// as the name and the part after it as the description.
QStringList Texts(int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts.append(QStringLiteral("O%1.NC;(%1) 1/2/24; 8:00").arg(i));
    return texts;
}

} // namespace

class TestFileRowsView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsOnlyTheRowsInSight();
    void rowsSitByArithmetic_data();
    void rowsSitByArithmetic();
    void keysWheelAndTapsReachTheRightRow();
    void screenReaderReadsTheRows();
};

void TestFileRowsView::cleanup()
{
    // Every test must leave no top-level widget behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFileRowsView::readsOnlyTheRowsInSight()
{
    CountingRows rows(1000000);
    FileRowsView view;
    view.setItemDelegate(new FileListDelegate(&view));
    view.setRowHeight(kRowHeight);
    view.resize(380, 10 * kRowHeight);
    view.setModel(&rows);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The +1 counts a row shown only in part at the bottom: a viewport exactly 10 rows tall gives
    // 11.
    const int inSight = view.viewport()->height() / kRowHeight + 1;

    // Showing the list reads the first page of rows and no other; a list that laid out every row would ask for an
    // index of each of the million.
    QTRY_VERIFY(rows.highestRead >= 0);
    QCOMPARE(rows.lowestRead, 0);
    QVERIFY2(rows.highestRead <= inSight, qPrintable(QString::number(rows.highestRead)));
    // This is a loose bound, still far below one index per row.
    QVERIFY2(rows.indexCalls < 100 * inSight, qPrintable(QString::number(rows.indexCalls)));
    // The scroll range is in pixels: the total height of all rows minus the viewport's height.
    QCOMPARE(view.verticalScrollBar()->maximum(), 1000000 * kRowHeight - view.viewport()->height());

    // Half way down: the rows read are the ones now in sight.
    rows.forget();
    view.scrollTo(rows.index(500000, 0), QAbstractItemView::PositionAtTop);
    // Paints at once, so the rows are read before the checks run.
    view.viewport()->repaint();
    QCOMPARE(rows.lowestRead, 500000);
    QVERIFY(rows.highestRead <= 500000 + inSight);
    QVERIFY2(rows.indexCalls < 100 * inSight, qPrintable(QString::number(rows.indexCalls)));
}

void TestFileRowsView::rowsSitByArithmetic_data()
{
    QTest::addColumn<int>("scrolled");
    QTest::addColumn<QPoint>("point"); // a height of INT_MAX: the viewport's last line of pixels
    QTest::addColumn<int>("row");      // -1: no row there

    QTest::newRow("first row, top edge") << 0 << QPoint(0, 0) << 0;
    QTest::newRow("first row, last pixel") << 0 << QPoint(10, kRowHeight - 1) << 0;
    QTest::newRow("second row") << 0 << QPoint(10, kRowHeight) << 1;
    // Scrolled by 10 pixels, viewport y kRowHeight-10 is content y kRowHeight, which is row 1.
    QTest::newRow("scrolled by a part of a row") << 10 << QPoint(10, kRowHeight - 10) << 1;
    // An INT_MAX scroll is clamped to the maximum, so the last line of pixels lies on row 99 of
    // 100.
    QTest::newRow("scrolled to the end, last row") << INT_MAX << QPoint(10, INT_MAX) << 99;
    QTest::newRow("left of the rows") << 0 << QPoint(-1, 5) << -1;
    QTest::newRow("above the rows") << 0 << QPoint(10, -1) << -1;
}

void TestFileRowsView::rowsSitByArithmetic()
{
    QFETCH(int, scrolled);
    QFETCH(QPoint, point);
    QFETCH(int, row);
    WindowFixture window;
    AddListRows(*window.form, {}, Texts(0, 100));
    // Page 3 holds the file list.
    window.form->setPageIndex(3);
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    FileRowsView* view = Child<FileRowsView>(*window.form, "FileListView");
    view->verticalScrollBar()->setValue(scrolled);
    // The value is read back because setValue clamps it.
    const int offset = view->verticalScrollBar()->value();
    if (point.y() == INT_MAX)
        point.setY(view->viewport()->height() - 1);

    const QModelIndex index = view->indexAt(point);
    QCOMPARE(index.isValid() ? index.row() : -1, row);
    if (row < 0)
        return;
    const QRect rect = view->visualRect(index);
    QVERIFY(rect.contains(point));
    // A row spans the viewport's full width, starting at row * kRowHeight - offset.
    QCOMPARE(rect, QRect(0, row * kRowHeight - offset, view->viewport()->width(), kRowHeight));
    // And the index is that row's own.
    QCOMPARE(view->model()->data(index).toString(), QStringLiteral("O%1.NC").arg(row));
}

void TestFileRowsView::keysWheelAndTapsReachTheRightRow()
{
    WindowFixture window;
    // A folder row comes before the 60 files, giving 61 rows, so End lands on row 60.
    window.list({QStringLiteral("JOBS")}, Texts(0, 60));
    window.form->setPageIndex(3);
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    FileRowsView* view = Child<FileRowsView>(*window.form, "FileListView");
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    const auto current = [view] { return view->currentIndex().row(); };
    const auto inSight = [view](int row) {
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
    };

    // The first Down from no current row picks row 0.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(current(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(current(), 1);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(current(), 60);
    QVERIFY(inSight(60));
    QTest::keyClick(view, Qt::Key_PageUp);
    // PageUp moves fewer than 10 rows up from row 60.
    QVERIFY(current() < 60 && current() > 50);
    QVERIFY(inSight(current()));
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(current(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);

    // A notch of the wheel scrolls as many rows as the desktop says.
    const QPoint middle = view->viewport()->rect().center();
    // An angle delta of -120 is one notch downward.
    QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    const int notch = QApplication::wheelScrollLines();
    QCOMPARE(view->verticalScrollBar()->value(), notch * kRowHeight);
    QCOMPARE(view->indexAt(QPoint(5, 0)).row(), notch);

    // A tap on a file row in sight after the scroll chooses that file.
    const QRect tapped = view->visualRect(view->model()->index(notch + 2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tapped.center());
    // Row notch+2 holds file O(notch+1), because the folder row sits first.
    QTRY_COMPARE(window.form->session().fileName(),
                 window.form->session().currentPath() + QStringLiteral("O%1.NC").arg(notch + 1));
}

void TestFileRowsView::screenReaderReadsTheRows()
{
    WindowFixture window;
    AddListRows(*window.form, {}, Texts(0, 30));
    window.form->setPageIndex(3);
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    FileRowsView* view = Child<FileRowsView>(*window.form, "FileListView");
    // After scrolling 7 rows, row 8 is the second row in sight, at viewport y kRowHeight.
    view->verticalScrollBar()->setValue(7 * kRowHeight);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list);
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    // The table reports all 30 rows, including those out of sight.
    QCOMPARE(table->rowCount(), 30);
    QAccessibleInterface* cell = table->cellAt(8, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("O8.NC"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("(8) 1/2/24; 8:00"));
    const QRect onScreen(view->viewport()->mapToGlobal(QPoint(0, kRowHeight)),
                         QSize(view->viewport()->width(), kRowHeight));
    QCOMPARE(cell->rect(), onScreen);
}

QTEST_MAIN(TestFileRowsView)
#include "tst_filerowsview.moc"
