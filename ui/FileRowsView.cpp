#include "ui/FileRowsView.h"

#include <QAccessible>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <utility>

FileRowsView::FileRowsView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
}

void FileRowsView::setRowHeight(int height)
{
    m_rowHeight = std::max(height, 1);
    updateGeometries();
    viewport()->update();
}

int FileRowsView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int FileRowsView::rowAtY(int y) const
{
    const qint64 content = qint64(y) + verticalOffset();
    if (content < 0)
        return -1;
    const qint64 row = content / m_rowHeight;
    return row < rowCount() ? int(row) : -1;
}

QRect FileRowsView::rowRect(int row) const
{
    return QRect(0, int(qint64(row) * m_rowHeight - verticalOffset()), viewport()->width(), m_rowHeight);
}

QRect FileRowsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0 || index.row() >= rowCount())
        return QRect();
    return rowRect(index.row());
}

QModelIndex FileRowsView::indexAt(const QPoint& point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    const int row = rowAtY(point.y());
    return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
}

void FileRowsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= rowCount())
        return;
    QScrollBar* bar = verticalScrollBar();
    const qint64 top = qint64(index.row()) * m_rowHeight;
    const int height = viewport()->height();
    qint64 value = bar->value();
    switch (hint) {
    case PositionAtTop:
        value = top;
        break;
    case PositionAtBottom:
        value = top + m_rowHeight - height;
        break;
    case PositionAtCenter:
        value = top - (height - m_rowHeight) / 2;
        break;
    case EnsureVisible:
        if (top < value)
            value = top;
        else if (top + m_rowHeight > value + height)
            value = top + m_rowHeight - height;
        break;
    }
    bar->setValue(int(std::clamp<qint64>(value, bar->minimum(), bar->maximum())));
}

void FileRowsView::doItemsLayout()
{
    // Rows of one height need no layout; only the scroll range follows the number of rows.
    QAbstractItemView::doItemsLayout();
}

void FileRowsView::reset()
{
    QListView::reset();
    updateGeometries();
}

void FileRowsView::paintEvent(QPaintEvent* event)
{
    if (!model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QRect dirty = event->rect();
    const int first = rowAtY(std::max(dirty.top(), 0));
    if (first < 0)
        return;
    const int last = int(std::min<qint64>(rowCount() - 1, (qint64(dirty.bottom()) + verticalOffset()) / m_rowHeight));
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = rowRect(row);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, itemEnabled);
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void FileRowsView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void FileRowsView::updateGeometries()
{
    const qint64 content = qint64(rowCount()) * m_rowHeight;
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, int(std::clamp<qint64>(content - height, 0, std::numeric_limits<int>::max())));
    bar->setPageStep(height);
    bar->setSingleStep(m_rowHeight);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void FileRowsView::scrollContentsBy(int, int)
{
    // A page of rows repaints in less time than it takes to track which of its parts were waiting for a paint.
    viewport()->update();
}

int FileRowsView::horizontalOffset() const
{
    return 0;
}

int FileRowsView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool FileRowsView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

QModelIndex FileRowsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, 0, rootIndex());
    const int page = std::max(1, viewport()->height() / m_rowHeight - 1);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void FileRowsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const qint64 content = std::min<qint64>(qint64(rowCount()) * m_rowHeight, std::numeric_limits<int>::max() / 2);
    const QRect rows(0, -verticalOffset(), viewport()->width(), int(content));
    const QRect area = rect.normalized().intersected(rows);
    if (area.isEmpty()) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    const int first = rowAtY(area.top());
    const int last = rowAtY(area.bottom());
    const QItemSelection selection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion FileRowsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        const QRect top = rowRect(range.top());
        const QRect bottom = rowRect(range.bottom());
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void FileRowsView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

// An assistive tool is told which row changed by its place in the list, which here is its row.
void FileRowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void FileRowsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        const std::pair<const QItemSelection*, QAccessible::Event> changes[] = {
            {&selected, QAccessible::SelectionAdd}, {&deselected, QAccessible::SelectionRemove}};
        for (const auto& [ranges, type] : changes) {
            if (ranges->isEmpty())
                continue;
            QAccessibleEvent event(this, type);
            event.setChild(ranges->constFirst().top());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}
