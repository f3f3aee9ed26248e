#pragma once

#include <QStyledItemDelegate>

// Draws a folder-page row: the picture at the left, the text after the row's text offset, and the detail line
// smaller, aligned to the right and the bottom.
class FileListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kRowHeight = 44;
    static constexpr int kDetailPixelSize = 13;
    // The folder picture's edge: drawn at this size, so that a picture made for it is copied pixel for pixel.
    static constexpr int kPictureSide = kRowHeight - 12;
    // Where a row's folder picture goes, in the view's coordinates.
    static QRect PictureRect(const QRect& rowRect);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
