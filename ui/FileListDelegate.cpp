#include "ui/FileListDelegate.h"

#include "ui/FileListModel.h"

#include <QPainter>
#include <QPixmap>

namespace {

QRect ContentArea(const QRect& rowRect)
{
    return rowRect.adjusted(4, 2, -6, -2);
}

} // namespace

QRect FileListDelegate::PictureRect(const QRect& rowRect)
{
    const QRect area = ContentArea(rowRect);
    return QRect(area.left(), area.top() + 4, kPictureSide, kPictureSide);
}

void FileListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const QRect area = ContentArea(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    painter->fillRect(option.rect, selected ? QColor(0x2a, 0x4a, 0x6a) : QColor(0x1c, 0x1f, 0x24));
    painter->setPen(QColor(0x33, 0x37, 0x3e));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (focused) {
        painter->setPen(QPen(QColor(0xff, 0xc8, 0x57), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }

    if (index.data(FileListModel::HasPictureRole).toBool()) {
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        painter->drawPixmap(PictureRect(option.rect), picture);
    }

    QFont textFont = option.font;
    textFont.setPointSize(16);
    painter->setFont(textFont);
    painter->setPen(Qt::white);
    const int offset = index.data(FileListModel::TextOffsetRole).toInt();
    const QRect textRect = area.adjusted(offset + 4, 0, 0, -area.height() / 3);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));

    const QString detail = index.data(FileListModel::DetailRole).toString();
    if (!detail.isEmpty()) {
        QFont detailFont = option.font;
        detailFont.setPixelSize(kDetailPixelSize);
        painter->setFont(detailFont);
        painter->setPen(QColor(0xb8, 0xc4, 0xd0));
        painter->drawText(area, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(detail, Qt::ElideLeft, area.width() - offset));
    }
    painter->restore();
}

QSize FileListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}
