#include "draw/PaintToolpath.h"

#include "draw/ProjectedPath.h"
#include "draw/ToolpathPainter.h"
#include "draw/ViewTransform.h"

#include <QImage>
#include <QSaveFile>
#include <QSvgGenerator>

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
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Toolpath"));
    svg.setDescription(
        path.isLathe() ? QStringLiteral("Lathe program, ") + ViewDirectionName(options.view) + QStringLiteral(" view")
                       : QStringLiteral("Mill program, ") + ViewDirectionName(options.view) + QStringLiteral(" view"));
    QPainter painter;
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
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        PaintToolpath(painter, path, options);
    }
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
