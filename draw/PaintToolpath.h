#pragma once

#include "draw/DrawOptions.h"
#include "gcode/Toolpath.h"

#include <QPainter>
#include <QSize>
#include <QString>

// A toolpath drawn whole, fitted into the painter's device (or the given area) with the options' margin. These need a
// QCoreApplication and no QGuiApplication: they draw no text.
void PaintToolpath(QPainter& painter, const Toolpath& path, const DrawOptions& options);
void PaintToolpath(QPainter& painter, const Toolpath& path, const DrawOptions& options, const QRectF& area);

// The picture written to a file of the given size in pixels: an SVG drawing (the moves as polylines, one per run of
// the same kind) or a PNG image. False, with the file left as it was, when it cannot be written.
bool WriteToolpathSvg(const QString& fileName, const Toolpath& path, const DrawOptions& options, QSize size);
bool WriteToolpathPng(const QString& fileName, const Toolpath& path, const DrawOptions& options, QSize size);
