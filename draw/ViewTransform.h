#pragma once

#include <QPointF>
#include <QRectF>

// From the picture's plane (u right, v up, mm) to device pixels (x right, y down): a scale and a shift, no rotation,
// so that every frame maps points with two multiply-adds each.
struct ViewTransform {
    double scale = 1; // pixels per mm
    double dx = 0;
    double dy = 0;

    QPointF map(double u, double v) const { return {u * scale + dx, -v * scale + dy}; }
    QPointF unmap(const QPointF& device) const { return {(device.x() - dx) / scale, -(device.y() - dy) / scale}; }
    // Scaled by the factor about a device point, which stays where it is.
    ViewTransform zoomedAbout(const QPointF& device, double factor) const;
    ViewTransform shifted(const QPointF& by) const { return {scale, dx + by.x(), dy + by.y()}; }
    bool operator==(const ViewTransform& other) const
    {
        return scale == other.scale && dx == other.dx && dy == other.dy;
    }
    bool operator!=(const ViewTransform& other) const { return !(*this == other); }

    // The transform that shows the plane's rectangle (v up) whole and centred in the device area, less the margin on
    // each side. A rectangle of no width or height (one straight move, a single point) is shown at the scale its
    // other side allows, or at 1 pixel per mm.
    static ViewTransform Fit(const QRectF& plane, const QRectF& area, double margin);
};
