/*
 * Draws a toolpath into a painter's area and writes it to SVG or PNG files. The path is flattened
 * for the view once, fitted into the area with the margin, and painted as background, rapids, cuts
 * and holes, with the chosen lines highlighted on top. Both writers go through a QSaveFile, so the
 * named file changes only when commit succeeds.
 */
#include "draw/PaintToolpath.h"

#include "draw/ProjectedPath.h"
#include "draw/ToolpathPainter.h"
#include "draw/ViewTransform.h"

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The description an SVG file carries: one whole sentence for each machine and view, so that a translation need not
// glue a machine and a direction together in English word order.
struct SvgDescription {
    ViewDirection view;
    const char* lathe;
    const char* mill;
};

// Looked up by view; which of the two sentences is used depends on whether the program is a
// lathe's.
constexpr SvgDescription kSvgDescriptions[] = {
    {ViewDirection::Top, QT_TRANSLATE_NOOP("PaintToolpath", "Lathe program, top view"),
     QT_TRANSLATE_NOOP("PaintToolpath", "Mill program, top view")},
    {ViewDirection::Front, QT_TRANSLATE_NOOP("PaintToolpath", "Lathe program, front view"),
     QT_TRANSLATE_NOOP("PaintToolpath", "Mill program, front view")},
    {ViewDirection::Side, QT_TRANSLATE_NOOP("PaintToolpath", "Lathe program, side view"),
     QT_TRANSLATE_NOOP("PaintToolpath", "Mill program, side view")},
    {ViewDirection::Oblique, QT_TRANSLATE_NOOP("PaintToolpath", "Lathe program, iso view"),
     QT_TRANSLATE_NOOP("PaintToolpath", "Mill program, iso view")},
};

QString DescribeSvg(const Toolpath& path, ViewDirection view)
{
    for (const SvgDescription& description : kSvgDescriptions) {
        if (description.view == view)
            return QCoreApplication::translate("PaintToolpath", path.isLathe() ? description.lathe : description.mill);
    }
    // A view missing from the table gives an empty description.
    return QString();
}

} // namespace

void PaintToolpath(QPainter& painter, const Toolpath& path, const DrawOptions& options)
{
    const QPaintDevice* device = painter.device();
    PaintToolpath(painter, path, options, QRectF(0, 0, device->width(), device->height()));
}

void PaintToolpath(QPainter& painter, const Toolpath& path, const DrawOptions& options, const QRectF& area)
{
    const ProjectedPath projected(path, options.view);
    const ViewTransform transform =
        ViewTransform::Fit(options.fitEverything ? projected.bounds() : projected.cutBounds(), area, options.margin);
    const ToolpathPainter toolpathPainter(projected, transform, options.style);
    // Background, rapids, cuts and holes first, so the highlight lands on top of them.
    toolpathPainter.paint(painter, area);
    toolpathPainter.paintLines(painter, options.highlightFirst, options.highlightLast);
}

bool WriteToolpathSvg(const QString& fileName, const Toolpath& path, const DrawOptions& options, QSize size)
{
    QSaveFile file(fileName);
    if (size.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    // A view box equal to the size makes one SVG unit one pixel of the area drawn below.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    //: The title of an SVG file holding a drawn toolpath.
    svg.setTitle(QCoreApplication::translate("PaintToolpath", "Toolpath"));
    svg.setDescription(DescribeSvg(path, options.view));
    QPainter painter;
    // Returning here leaves the QSaveFile uncommitted, so the old file stays as it was.
    if (!painter.begin(&svg))
        return false;
    PaintToolpath(painter, path, options, QRectF(QPointF(0, 0), size));
    painter.end();
    return file.commit();
}

bool WriteToolpathPng(const QString& fileName, const Toolpath& path, const DrawOptions& options, QSize size)
{
    if (size.isEmpty())
        return false;
    // A 32-bit premultiplied image, one of the formats ImageLines writes straight into when the
    // style allows it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
        // Scoped so that the painter ends before the image is saved.
        QPainter painter(&image);
        PaintToolpath(painter, path, options);
    }
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
