#pragma once

#include <QListView>

// The folder page's list: rows of one height, one under the other. Where a row lies and which row lies under a
// point are products, not a layout, so the list does no work per row except for the rows in sight: a folder of a
// million programs costs a scroll range, and only the dozen rows on screen are ever asked for their texts. It stays
// a QListView for everything else a list gives: selection, the current row, keys, clicks and its accessible table.
class FileRowsView : public QListView
{
    Q_OBJECT

public:
    explicit FileRowsView(QWidget* parent = nullptr);

    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    int rowCount() const;
    // The row at a height in the viewport, or -1 above the first and past the last row.
    int rowAtY(int y) const;
    QRect rowRect(int row) const;

    int m_rowHeight = 1;
};
