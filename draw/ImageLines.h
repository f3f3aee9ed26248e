#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

#include <memory>
#include <optional>

class QPainter;

// Thin lines written straight into the pixels of the image a painter draws on. A million moves cost about a quarter
// of what the painter's own thin lines take: most moves of a large program are a pixel or two long on the picture,
// and the painter's cost is per line.
//
// Only where the result is what the painter would draw: a plain (not smooth) line one pixel wide in an opaque
// colour, on an image of 32-bit pixels, with no transform and no clip. The pixels are those the painter's thin lines
// light, give or take one where a line's end falls on a pixel's edge; a dashed line is 4 pixels on and 4 off, as
// the painter's thin dash is. A line between the same two pixels as one already drawn in the same pen is passed
// over, so that a program cutting one outline at every depth has it drawn once.
class ImageLines
{
public:
    // Nothing when the painter's device or state rules the direct way out; the area is cut to the image.
    static std::optional<ImageLines> For(QPainter& painter, const QRectF& area);

    // Lines from here on are drawn in the colour (which must be opaque), dashed or solid; none of them repeats a line
    // drawn before.
    void setPen(const QColor& colour, bool dashed);
    // Starts a new line of joined moves at the point, with the dash pattern from its start.
    void moveTo(const QPointF& point);
    // The next move of the line, from where the last one ended.
    void lineTo(const QPointF& point);

private:
    ImageLines(uchar* bits, qsizetype bytesPerLine, const QRect& area, bool opaqueFormat);
    bool inside(const QPointF& point) const
    {
        return point.x() >= m_area.left() && point.x() < m_right && point.y() >= m_area.top() && point.y() < m_bottom;
    }
    // A move part or wholly outside the area: cut to it (Liang-Barsky) and drawn, with no look for a repeat.
    void clipped(QPointF from, QPointF to);
    // True when a move between the two pixels (both in the area) was drawn in this pen; otherwise notes it.
    bool drawnBefore(int x0, int y0, int x1, int y1);
    // Lights the pixels from the one holding from to the one holding to (both in the area), both ends included; the
    // dash pattern starts at the phase.
    void walk(const QPointF& from, const QPointF& to, int phase);

    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    QRect m_area;
    // The area's far edges, open: a point is inside when left <= x < m_right and top <= y < m_bottom.
    double m_right = 0;
    double m_bottom = 0;
    bool m_opaqueFormat = false;
    quint32 m_pixel = 0;
    bool m_dashed = false;
    // Where the line is: the last point, and its pixel when it is inside the area.
    QPointF m_at;
    bool m_atInside = false;
    int m_x = 0;
    int m_y = 0;
    // Where the dash pattern is, in pixels along the line.
    int m_phase = 0;
    // For each pixel of the area, one more than the area index of the other end of the last move drawn from it; 0
    // for none. A repeated outline is found where it starts, without a search.
    std::unique_ptr<quint32[]> m_lastEnd;
};
