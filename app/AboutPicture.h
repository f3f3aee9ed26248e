#pragma once

#include <QWidget>

// The About box's picture, drawn rather than loaded so that it stays sharp at every scale and angle: a lighthouse
// sending its beams out through a gear wheel. It turns about its own centre by RotationAngle degrees.
class AboutPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal RotationAngle READ rotationAngle WRITE setRotationAngle)

public:
    // side: the picture's designed edge; scale: the factor it is drawn at; centre: where its middle lies.
    AboutPicture(qreal side, qreal scale, QPointF centre, QWidget* parent = nullptr);

    qreal rotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(qreal degrees);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_side;
    qreal m_scale;
    QPointF m_centre;
    qreal m_rotationAngle = 0;
};
