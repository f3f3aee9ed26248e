#include "ui/ArrangeTextUnit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace {

// A label draws with its own font once its style sheet has been applied, which happens when it is polished on its
// way to the screen. Before that its font may still change, so there is nothing to measure with yet.
bool HasDrawingSurface(const QLabel* label)
{
    return label->testAttribute(Qt::WA_WState_Polished);
}

int FontSize(const QLabel* label)
{
    const int pixelSize = label->font().pixelSize();
    return pixelSize > 0 ? pixelSize : QFontInfo(label->font()).pixelSize();
}

} // namespace

float FitLabelHeight(QLabel* label, int spacing, float width)
{
    if (!HasDrawingSurface(label))
        return static_cast<float>(label->height());
    const int fontSize = FontSize(label);
    // The painter of a label starts with the label's font; only its size is taken over explicitly.
    QFont surfaceFont = label->font();
    surfaceFont.setPixelSize(fontSize);
    const QRectF bounds =
        QFontMetricsF(surfaceFont, label)
            .boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
    qreal height = bounds.height();
    if (spacing == 0)
        height += fontSize;
    else if (spacing > 0)
        height += fontSize / 2.0 * spacing;
    height += fontSize;
    label->setFixedHeight(qCeil(height));
    return static_cast<float>(height);
}
