#pragma once

#include "draw/DrawOptions.h"
#include "draw/ProjectedPath.h"
#include "draw/ViewTransform.h"

#include <QPainter>

#include <atomic>

class ImageLines;

// Draws a flattened toolpath through a view transform, in the painter's own coordinates (no painter transform):
// rapids dashed and dim beneath, then feed moves and arcs solid, each tool in its colour, then the holes as small
// circles; only one tool's moves when the style says so. Each frame draws a
// bounded amount whatever the program's size: points closer than a pixel to the last one drawn are passed over,
// moves wholly outside the painter's clip (or the given area) are not drawn, and a hole is drawn once per pixel.
class ToolpathPainter
{
public:
    ToolpathPainter(const ProjectedPath& path, const ViewTransform& transform, const DrawStyle& style)
        : m_path(path), m_transform(transform), m_style(style)
    {
    }

    // Fills the area with the background and draws the picture; false when the stop flag was set on the way.
    bool paint(QPainter& painter, const QRectF& area, const std::atomic<bool>* stop = nullptr) const;
    // Draws the segments of the source lines first..last (1-based, inclusive) in the highlight colour, wider, with
    // a dot at the end of each so that a move shorter than a pixel still shows.
    void paintLines(QPainter& painter, quint32 first, quint32 last) const;

private:
    enum class Pass { Rapids, Cuts };
    // Lines go to the image's pixels when direct is given, else through the painter.
    bool paintPass(QPainter& painter, ImageLines* direct, const QRectF& area, Pass pass,
                   const std::atomic<bool>* stop) const;
    // The rapids or the cuts of one tool (-1 for every move of a program that names none) in the colour.
    bool paintTool(QPainter& painter, ImageLines* direct, const QRectF& area, bool rapids, int tool,
                   const QColor& colour, const std::atomic<bool>* stop) const;
    // Hands each point of the tool's rapids or cuts, in the view's pixels, to the visitor, saying whether it starts a
    // new line of joined moves; false when the stop flag was set on the way.
    template <typename Visit> bool walkTool(bool rapids, int tool, const std::atomic<bool>* stop, Visit&& visit) const;
    void paintHoles(QPainter& painter, const QRectF& area) const;

    const ProjectedPath& m_path;
    ViewTransform m_transform;
    DrawStyle m_style;
};
