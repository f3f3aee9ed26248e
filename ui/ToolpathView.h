#pragma once

#include "draw/DrawOptions.h"
#include "draw/ProjectedPath.h"
#include "draw/ViewTransform.h"
#include "ui/BackgroundJob.h"
#include "ui/PathRuler.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class QGestureEvent;

// The picture of a read toolpath. It opens fitted to the cutting moves, the rapids allowed to run off the edge, so that
// the part fills it; the wheel and a pinch zoom about the pointer, a drag pans, a double click or double tap fits
// every move, and a tap tells the source line of the nearest move. While measuring, in a 2-D view, two taps lay a
// ruler instead (see PathRuler) and Esc clears it.
// One line's moves can be highlighted.
//
// However large the program, no frame waits for it: the picture is drawn off the window's thread into an image,
// and each frame only shows that image (moved and scaled while the operator zooms or pans) with the highlighted
// line over it. Once the operator stops for a moment the picture is drawn again, sharp, for the new view.
class ToolpathView : public QWidget
{
    Q_OBJECT

public:
    explicit ToolpathView(QWidget* parent = nullptr);
    ~ToolpathView() override;

    void setDrawStyle(const DrawStyle& style);
    const DrawStyle& drawStyle() const { return m_style; }
    // Draws only the moves of the tool (a T number); -1 for all. A new toolpath shows all again.
    void showOnlyTool(int tool);
    // Shows the toolpath from the direction, fitted; nullptr shows nothing.
    void setToolpath(std::shared_ptr<const Toolpath> path, ViewDirection direction);
    void setDirection(ViewDirection direction);
    ViewDirection direction() const { return m_direction; }
    const Toolpath* toolpath() const { return m_path.get(); }

    // The source line (1-based) whose moves are drawn highlighted; 0 for none.
    void highlightLine(quint32 line);
    quint32 highlightedLine() const { return m_highlight; }

    // What a fit holds: the cutting moves (feeds and arcs) or every move.
    enum class Fit { Cuts, Everything };
    // Fits the view to what the fit holds, from now on.
    void setFit(Fit fit);
    Fit fitMode() const { return m_fitMode; }
    void fit();
    // Taps lay the ruler's ends; off clears it.
    void setMeasuring(bool measuring);
    bool isMeasuring() const { return m_measuring; }
    const PathRuler& ruler() const { return m_ruler; }
    // What the ruler measures, empty while it has fewer than two ends.
    QString rulerText() const;
    void zoomAbout(const QPointF& point, double factor);
    void pan(const QPointF& by);
    // From the picture's plane (mm) to the widget's pixels, as the next frame shows it.
    ViewTransform transform() const { return m_transform; }
    // The picture drawn for the view as it is now has been shown: no redrawing is pending.
    bool isPictureCurrent() const;

signals:
    // The operator tapped the picture; the line drew the move nearest to the tap.
    void lineTapped(quint32 line);
    // A frame showed the picture drawn for the view as it is now.
    void pictureShown();
    void fitChanged(ToolpathView::Fit fit);
    void rulerChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The picture, its flattening and the view it was drawn for, handed over from the drawing thread.
    struct Drawn {
        std::shared_ptr<const ProjectedPath> projected;
        QImage image;
        ViewTransform transform;
        quint64 generation = 0;
        quint64 projection = 0;
    };

    void project();
    void redraw();
    void adopt(const Drawn& drawn);
    void changed();
    void pinch(QGestureEvent* event);
    ViewTransform fitted() const;
    void clearRuler();
    void paintRuler(QPainter& painter) const;

    std::shared_ptr<const Toolpath> m_path;
    std::shared_ptr<const ProjectedPath> m_projected;
    ViewDirection m_direction = ViewDirection::Top;
    DrawStyle m_style;
    // The style the picture is drawn in: the given one, with smooth edges only where they cost little.
    DrawStyle m_drawnStyle;
    ViewTransform m_transform;
    // The view follows the widget's size until the operator zooms or pans.
    bool m_fitted = true;
    Fit m_fitMode = Fit::Cuts;
    QImage m_picture;
    ViewTransform m_pictureTransform;
    // Counts the changes of what is to be drawn; a picture drawn for an older count is not the current one.
    quint64 m_generation = 0;
    quint64 m_pictureGeneration = 0;
    // Counts the flattenings asked for: a new program or direction.
    quint64 m_projection = 0;
    quint32 m_highlight = 0;
    PathRuler m_ruler;
    bool m_measuring = false;
    QPointF m_pressAt;
    QPointF m_lastAt;
    bool m_pressed = false;
    bool m_dragging = false;
    QTimer m_redrawTimer;
    BackgroundJob m_job;
};
