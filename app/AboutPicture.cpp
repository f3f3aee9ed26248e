/*
 * Paints a vector picture of a lighthouse inside a toothed gear, turned about a given centre by
 * the RotationAngle property. The constructor stores the side, scale and centre; setRotationAngle,
 * driven by the About box's animation, stores the angle and asks for a repaint. paintEvent sets
 * the painter's translation, rotation and scale in that order, then draws the gear, and at half
 * size the beams, sea and lighthouse. Mouse events pass through the widget to what lies beneath
 * it.
 */
#include "app/AboutPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// The picture is laid out on a 600-unit square with its origin in the middle.
constexpr qreal kDesignSide = 600;

// Each tooth spans 360 / teeth degrees: with 18 teeth, 20°, it rises from the inner radius at its
// start to the outer radius 2.4° later, stays out until 9° and is back in at 11.4°, the rest
// running along to the next tooth. The hole is a separate circle, which the path's default
// odd-even fill leaves empty.
QPainterPath GearOutline(int teeth, qreal outer, qreal inner, qreal hole)
{
    QPainterPath path;
    const qreal step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const auto at = [](qreal degrees, qreal radius) {
            return QPointF(radius * qCos(qDegreesToRadians(degrees)), radius * qSin(qDegreesToRadians(degrees)));
        };
        if (i == 0)
            path.moveTo(at(a, inner));
        else
            path.lineTo(at(a, inner));
        path.lineTo(at(a + step * 0.12, outer));
        path.lineTo(at(a + step * 0.45, outer));
        path.lineTo(at(a + step * 0.57, inner));
    }
    path.closeSubpath();
    path.addEllipse(QPointF(0, 0), hole, hole);
    return path;
}

void DrawBeams(QPainter& p)
{
    // The glow is centred on the lamp at (0, -120) and fades to transparent at radius 320, the
    // beams' own radius.
    QRadialGradient light(QPointF(0, -120), 320);
    light.setColorAt(0, QColor(255, 230, 140, 150));
    light.setColorAt(1, QColor(255, 230, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    for (const qreal direction : {-8.0, 172.0}) {
        QPainterPath beam;
        beam.moveTo(0, -120);
        // The rectangle is centred on the lamp, so each beam is a 24° wedge from the lamp out to
        // the arc; directions -8° and 172° lie 180° apart, giving two opposite beams.
        beam.arcTo(QRectF(-320, -440, 640, 640), direction - 12, 24);
        beam.closeSubpath();
        p.drawPath(beam);
    }
}

void DrawLighthouse(QPainter& p)
{
    QPainterPath tower;
    tower.moveTo(-55, 150);
    tower.lineTo(55, 150);
    tower.lineTo(30, -90);
    tower.lineTo(-30, -90);
    tower.closeSubpath();
    p.setPen(QPen(QColor(60, 20, 20), 3));
    p.setBrush(QColor(235, 235, 230));
    p.drawPath(tower);

    // Red bands, cut from the tower so that they follow its taper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    for (const qreal top : {90.0, 10.0, -70.0}) {
        QPainterPath band;
        band.addRect(QRectF(-60, top, 120, 40));
        p.drawPath(band.intersected(tower));
    }

    p.setPen(QPen(QColor(60, 20, 20), 3));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(-45, -100, 90, 12));
    p.setBrush(QColor(255, 214, 90));
    // The lamp room spans y -140 to -100, so its middle is the point the beams start from.
    p.drawRect(QRectF(-24, -140, 48, 40));
    QPainterPath roof;
    roof.moveTo(-34, -140);
    roof.lineTo(34, -140);
    roof.lineTo(0, -172);
    roof.closeSubpath();
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(roof);
}

void DrawSea(QPainter& p)
{
    p.setPen(QPen(QColor(60, 140, 210), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two rows 18 apart, each six curves 50 wide from x -150 to 150, with control points 12 above
    // the line.
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const qreal y = 160 + row * 18;
        wave.moveTo(-150, y);
        for (int i = 0; i < 6; ++i)
            wave.quadTo(-125 + i * 50, y - 12, -100 + i * 50, y);
        p.drawPath(wave);
    }
}

} // namespace

AboutPicture::AboutPicture(qreal side, qreal scale, QPointF centre, QWidget* parent)
    : QWidget(parent), m_side(side), m_scale(scale), m_centre(centre)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AboutPicture::setRotationAngle(qreal degrees)
{
    m_rotationAngle = degrees;
    // update() only schedules a paint, so several angle changes within one frame cost one repaint.
    update();
}

void AboutPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(m_centre);
    // Translating before rotating makes the picture turn about m_centre rather than the widget's
    // corner; the later half scale keeps the lighthouse turning with the gear.
    p.rotate(m_rotationAngle);
    // With the About box's values this is 0.8 × 600 / 600 = 0.8, so the gear's outer radius of 285
    // becomes 228 pixels.
    p.scale(m_scale * m_side / kDesignSide, m_scale * m_side / kDesignSide);

    QRadialGradient steel(QPointF(-60, -60), 320);
    steel.setColorAt(0, QColor(90, 105, 125));
    steel.setColorAt(1, QColor(30, 38, 50));
    p.setPen(QPen(QColor(15, 18, 24), 4));
    p.setBrush(steel);
    p.drawPath(GearOutline(18, 285, 245, 175));

    // The lighthouse stays small in the middle, so that the lines in front of it remain easy to read.
    p.scale(0.5, 0.5);
    DrawBeams(p);
    DrawSea(p);
    DrawLighthouse(p);
}
