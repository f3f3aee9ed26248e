/*
 * A push button whose fixed size is its face grown by a reach on each side: hitButton takes
 * presses anywhere in that area, while paintEvent draws the style's button only in faceRect.
 */
#include "ui/TouchButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TouchButton::TouchButton(const QString& text, const QSize& face, const QMargins& reach, QWidget* parent)
    : QPushButton(text, parent), m_reach(reach)
{
    setFixedSize(face.grownBy(reach));
}

bool TouchButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void TouchButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = faceRect();
    painter.drawControl(QStyle::CE_PushButton, option);
}
