/*
 * Builds transforms: a zoom that keeps one device point fixed, and a fit that centres a plane
 * rectangle at the largest scale both sides allow.
 */
#include "draw/ViewTransform.h"

#include <algorithm>

ViewTransform ViewTransform::zoomedAbout(const QPointF& device, double factor) const
{
    // With dx 10, device x 50 and factor 2, the new dx is 50 - 40 * 2 = -30, and the point under x
    // 50 stays there.
    return {scale * factor, device.x() - (device.x() - dx) * factor, device.y() - (device.y() - dy) * factor};
}

ViewTransform ViewTransform::Fit(const QRectF& plane, const QRectF& area, double margin)
{
    // At least one pixel, so a margin wider than half the area cannot give a zero or negative
    // scale.
    const double width = std::max(1.0, area.width() - 2 * margin);
    const double height = std::max(1.0, area.height() - 2 * margin);
    double scale = 0;
    if (plane.width() > 0)
        scale = width / plane.width();
    if (plane.height() > 0)
        scale = scale > 0 ? std::min(scale, height / plane.height()) : height / plane.height();
    if (scale <= 0)
        scale = 1;
    const QPointF middle = plane.center();
    const QPointF target = area.center();
    // Plus on dy because v runs up and y down: the plane's centre lands exactly on the area's
    // centre.
    return {scale, target.x() - middle.x() * scale, target.y() + middle.y() * scale};
}
