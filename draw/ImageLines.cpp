#include "draw/ImageLines.h"

#include "base/LargePages.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A thin dash: this many pixels drawn, then as many left out.
constexpr int kDash = 4;

// The pixel a coordinate inside the area falls in, without the library call std::floor is on plain x86-64.
int PixelOf(double coordinate)
{
    const int truncated = int(coordinate);
    return truncated - (coordinate < truncated ? 1 : 0);
}

} // namespace

std::optional<ImageLines> ImageLines::For(QPainter& painter, const QRectF& area)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || painter.hasClipping() ||
        !painter.deviceTransform().isIdentity())
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32 &&
        format != QImage::Format_RGB32)
        return std::nullopt;
    // The pixels whose left and top edges lie in the area, as the painter's clip takes them; each has a 32-bit
    // place in the table of drawn moves.
    const QRect pixels = QRect(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                               QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1))
                             .intersected(image->rect());
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() >= qint64(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    // The painter has the image's pixels to itself: its beginning parted them from any copy, and a copy taken while
    // it paints takes pixels of its own.
    return ImageLines(image->bits(), image->bytesPerLine(), pixels, format == QImage::Format_RGB32);
}

ImageLines::ImageLines(uchar* bits, qsizetype bytesPerLine, const QRect& area, bool opaqueFormat)
    : m_bits(bits), m_bytesPerLine(bytesPerLine), m_area(area), m_right(area.right() + 1.0),
      m_bottom(area.bottom() + 1.0), m_opaqueFormat(opaqueFormat),
      m_lastEnd(new quint32[size_t(area.width()) * size_t(area.height())])
{
    AdviseLargePages(m_lastEnd.get(), qsizetype(size_t(area.width()) * size_t(area.height()) * sizeof(quint32)));
}

void ImageLines::setPen(const QColor& colour, bool dashed)
{
    std::memset(m_lastEnd.get(), 0, size_t(m_area.width()) * size_t(m_area.height()) * sizeof(quint32));
    // Opaque, so premultiplied or not, the pixel is the same.
    m_pixel = colour.rgba() | (m_opaqueFormat ? 0xff000000u : 0u);
    m_dashed = dashed;
}

void ImageLines::moveTo(const QPointF& point)
{
    m_at = point;
    m_atInside = inside(point);
    if (m_atInside) {
        m_x = PixelOf(point.x());
        m_y = PixelOf(point.y());
    }
    m_phase = 0;
}

void ImageLines::lineTo(const QPointF& point)
{
    if (!m_atInside || !inside(point)) {
        clipped(m_at, point);
        moveTo(point);
        return;
    }
    const int x = PixelOf(point.x());
    const int y = PixelOf(point.y());
    const QPointF from = m_at;
    m_at = point;
    // A move within one pixel lights nothing new; the line goes on from that pixel.
    if (x == m_x && y == m_y)
        return;
    if (!drawnBefore(m_x, m_y, x, y))
        walk(from, point, m_phase);
    m_phase = (m_phase + std::max(std::abs(x - m_x), std::abs(y - m_y))) % (2 * kDash);
    m_x = x;
    m_y = y;
}

bool ImageLines::drawnBefore(int x0, int y0, int x1, int y1)
{
    const size_t width = size_t(m_area.width());
    const quint32 from = quint32(size_t(y0 - m_area.top()) * width + size_t(x0 - m_area.left()));
    const quint32 to = quint32(size_t(y1 - m_area.top()) * width + size_t(x1 - m_area.left()));
    if (m_lastEnd[from] == to + 1 || m_lastEnd[to] == from + 1)
        return true;
    m_lastEnd[from] = to + 1;
    return false;
}

void ImageLines::clipped(QPointF from, QPointF to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // Just short of the far edges, so that the cut ends fall in the area's last pixels.
    const double right = m_right - 1e-9;
    const double bottom = m_bottom - 1e-9;
    double enter = 0;
    double leave = 1;
    const double edges[4][2] = {{-dx, from.x() - m_area.left()},
                                {dx, right - from.x()},
                                {-dy, from.y() - m_area.top()},
                                {dy, bottom - from.y()}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return;
    }
    // Not a number anywhere leaves nothing inside.
    if (!(enter <= leave))
        return;
    const QPointF a{from.x() + enter * dx, from.y() + enter * dy};
    const QPointF b{from.x() + leave * dx, from.y() + leave * dy};
    if (!inside(a) || !inside(b))
        return;
    walk(a, b, 0);
}

void ImageLines::walk(const QPointF& from, const QPointF& to, int phase)
{
    // One pixel per step along the longer axis; on the other axis, the pixel the line crosses at the step's pixel
    // centre, found in 16.16 fixed point from the ends as given, not as rounded to pixels, and kept within the end
    // pixels' box.
    const int x0 = PixelOf(from.x());
    const int y0 = PixelOf(from.y());
    const int x1 = PixelOf(to.x());
    const int y1 = PixelOf(to.y());
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const bool alongX = std::abs(x1 - x0) >= std::abs(y1 - y0);
    const int steps = alongX ? std::abs(x1 - x0) : std::abs(y1 - y0);
    const int major0 = alongX ? x0 : y0;
    const int direction = (alongX ? x1 >= x0 : y1 >= y0) ? 1 : -1;
    const double slope = (alongX ? (dx != 0 ? dy / dx : 0) : (dy != 0 ? dx / dy : 0));
    const double start = alongX ? from.y() + (x0 + 0.5 - from.x()) * slope : from.x() + (y0 + 0.5 - from.y()) * slope;
    const int least = alongX ? std::min(y0, y1) : std::min(x0, x1);
    const int most = alongX ? std::max(y0, y1) : std::max(x0, x1);
    constexpr double kOne = 65536;
    qint64 minor = qint64(start * kOne);
    const qint64 step = qint64(slope * direction * kOne);
    for (int i = 0; i <= steps; ++i, minor += step) {
        if (m_dashed && (phase + i) % (2 * kDash) >= kDash)
            continue;
        const int across = std::clamp(int(minor >> 16), least, most);
        const int x = alongX ? major0 + i * direction : across;
        const int y = alongX ? across : major0 + i * direction;
        reinterpret_cast<quint32*>(m_bits + y * m_bytesPerLine)[x] = m_pixel;
    }
}
