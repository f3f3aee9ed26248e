/*
 * Shows a toolpath as a picture that is drawn off the widget's thread and only shown, moved and
 * scaled, in each frame. setToolpath and setDirection go through project, which starts a job that
 * flattens the path, fits it to the widget and draws an image; adopt takes the result back on the
 * widget's thread. Zooming, panning, resizing and a tool filter go through changed, which counts a
 * new generation, repaints with the old image stretched to the new view, and restarts the
 * single-shot timer whose timeout calls redraw. adopt drops images of an older flattening by
 * m_projection, and m_generation with the picture's transform tell whether the image shown is
 * current. The highlighted line and the ruler are painted over the image live in every frame.
 */
#include "ui/ToolpathView.h"

#include "draw/ToolpathPainter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <atomic>
#include <cmath>
#include <optional>

namespace {

// Room around the fitted picture, in pixels.
constexpr double kPictureMargin = 12;
// A pause this long in zooming or panning, in milliseconds, has the picture drawn again for the new view.
constexpr int kRedrawAfterMs = 80;
// How far a tap finds a move, in pixels.
constexpr double kTapReach = 16;
// One wheel notch (120 eighths of a degree) zooms by 2^(1/4); the keys zoom by 2^(1/2).
constexpr double kNotchesPerDoubling = 4;
// The square root of two, so two presses of + double the scale.
constexpr double kKeyZoom = 1.4142135623730951;
// Pixels the view moves for each arrow key press.
constexpr double kKeyPan = 40;
// How far from the fitted scale the view may zoom: a micrometre fills the widget at most.
constexpr double kLeastZoom = 1.0 / 8;
// These bounds are relative to the fitted scale and are enforced by the clamp in zoomAbout.
constexpr double kMostZoom = 1e5;
// Beyond this many moves the picture is drawn without smooth edges, which would double its time.
constexpr size_t kMostSmoothSegments = 100 * 1000;

// The picture at the transform, in device pixels; nothing when it was stopped on the way.
std::optional<QImage> DrawPicture(const ProjectedPath& projected, const ViewTransform& transform,
                                  const DrawStyle& style, qreal ratio, QSize pixels, const std::atomic<bool>& stop)
{
    // Growing to at least 1 by 1 gives the painter an image it can open even when the widget has
    // no size yet.
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The view maps millimetres to logical pixels; multiplying scale and offsets by the ratio maps
    // them to device pixels, e.g. ratio 2 turns 3 px/mm into 6, so the picture is sharp on
    // high-density screens.
    const ViewTransform device{transform.scale * ratio, transform.dx * ratio, transform.dy * ratio};
    // paint returns false when stop was set part way, and the half-drawn image is dropped.
    if (!ToolpathPainter(projected, device, style).paint(painter, QRectF(image.rect()), &stop))
        return std::nullopt;
    painter.end();
    // With the ratio set, drawImage draws the image at its logical size.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

ToolpathView::ToolpathView(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets the keys handled in keyPressEvent reach the widget after a click or Tab.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole widget itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    // Each change restarts the single-shot timer, so redraw runs only once changes have paused for
    // kRedrawAfterMs.
    m_redrawTimer.setSingleShot(true);
    m_redrawTimer.setInterval(kRedrawAfterMs);
    connect(&m_redrawTimer, &QTimer::timeout, this, &ToolpathView::redraw);
}

ToolpathView::~ToolpathView() = default;

void ToolpathView::setDrawStyle(const DrawStyle& style)
{
    // The frame's background, highlight and ruler use m_style at once; the picture keeps
    // m_drawnStyle, which is copied from m_style only in project.
    m_style = style;
    changed();
}

void ToolpathView::showOnlyTool(int tool)
{
    if (tool == m_style.onlyTool)
        return;
    // Setting m_drawnStyle too lets the next redraw draw only this tool without flattening the
    // path again.
    m_style.onlyTool = m_drawnStyle.onlyTool = tool;
    changed();
}

void ToolpathView::setToolpath(std::shared_ptr<const Toolpath> path, ViewDirection direction)
{
    // The tool filter is reset before project copies m_style into m_drawnStyle.
    m_style.onlyTool = -1;
    // A new program's first picture fits its cuts.
    if (m_fitMode != Fit::Cuts) {
        m_fitMode = Fit::Cuts;
        emit fitChanged(m_fitMode);
    }
    m_path = std::move(path);
    m_direction = direction;
    // Line numbers belonged to the old program, so nothing is highlighted.
    m_highlight = 0;
    project();
}

void ToolpathView::setDirection(ViewDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    project();
}

void ToolpathView::highlightLine(quint32 line)
{
    if (line == m_highlight)
        return;
    // The highlight is painted over the picture in every frame, so a repaint is enough, with no
    // redraw.
    m_highlight = line;
    update();
}

void ToolpathView::setFit(Fit fit)
{
    if (fit != m_fitMode) {
        m_fitMode = fit;
        emit fitChanged(fit);
    }
    // Fits even when the mode is unchanged, so choosing the same fit again brings back a zoomed or
    // panned view.
    this->fit();
}

void ToolpathView::fit()
{
    // Set before a flattening exists, so adopt fits the first picture when it arrives.
    m_fitted = true;
    if (!m_projected)
        return;
    m_transform = fitted();
    changed();
}

void ToolpathView::setMeasuring(bool measuring)
{
    m_measuring = measuring;
    if (!measuring)
        clearRuler();
}

QString ToolpathView::rulerText() const
{
    // Without a toolpath the text is asked for as not a lathe.
    return m_ruler.text(m_direction, m_path && m_path->isLathe());
}

void ToolpathView::clearRuler()
{
    // Nothing to clear, so no repaint and no signal.
    if (m_ruler.ends() == 0)
        return;
    m_ruler.clear();
    update();
    emit rulerChanged();
}

void ToolpathView::paintRuler(QPainter& painter) const
{
    if (m_ruler.ends() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The ruler's ends are in the picture's plane, so mapping them with the current view keeps
    // them on the moves while zooming or panning.
    const QPointF from = m_transform.map(m_ruler.from().x(), m_ruler.from().y());
    QPen pen(m_style.highlight, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(from, 4, 4);
    // With one end laid, only its circle is drawn.
    if (m_ruler.ends() == 2) {
        const QPointF to = m_transform.map(m_ruler.to().x(), m_ruler.to().y());
        painter.drawLine(from, to);
        painter.drawEllipse(to, 4, 4);
        // The measure beside the ruler's middle, on the background so that the moves beneath do not hide it.
        QString text = rulerText();
        // Drops everything up to and including the first space; with no space indexOf gives -1 and
        // nothing is removed.
        text.remove(0, text.indexOf(u' ') + 1);
        // The parts joined by "; " are set three spaces apart on one line.
        text.replace(QStringLiteral("; "), QStringLiteral("   "));
        const QFontMetricsF metrics(painter.font());
        QRectF box = metrics.boundingRect(text).adjusted(-4, -2, 4, 2);
        // The box is centred one box height above the ruler's middle.
        box.moveCenter((from + to) / 2 + QPointF(0, -box.height()));
        // Kept 2 px inside the widget; std::max keeps the upper bound at least 2, so a box wider
        // than the widget is pinned at the left instead of giving std::clamp bounds out of order.
        box.moveLeft(std::clamp(box.left(), 2.0, std::max(2.0, width() - box.width() - 2)));
        box.moveTop(std::clamp(box.top(), 2.0, std::max(2.0, height() - box.height() - 2)));
        painter.setBrush(m_style.background);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

void ToolpathView::zoomAbout(const QPointF& point, double factor)
{
    // Written as !(factor > 0) so NaN is refused as well as zero and negatives.
    if (!m_projected || !(factor > 0))
        return;
    const double fitScale = fitted().scale;
    // For example, with a fitted scale of 2 px/mm the scale stays between 0.25 and 200000 px/mm.
    const double scale = std::clamp(m_transform.scale * factor, fitScale * kLeastZoom, fitScale * kMostZoom);
    // Passes the ratio left after clamping, so at a bound a further zoom gives a ratio of 1.
    m_transform = m_transform.zoomedAbout(point, scale / m_transform.scale);
    // A zoomed view no longer follows resizes.
    m_fitted = false;
    changed();
}

void ToolpathView::pan(const QPointF& by)
{
    if (!m_projected)
        return;
    m_transform = m_transform.shifted(by);
    m_fitted = false;
    changed();
}

bool ToolpathView::isPictureCurrent() const
{
    // Current only when the image was drawn for this generation and for exactly this transform.
    return m_projected && !m_picture.isNull() && m_pictureGeneration == m_generation &&
           m_pictureTransform == m_transform;
}

ViewTransform ToolpathView::fitted() const
{
    if (!m_projected)
        return ViewTransform::Fit(QRectF(), rect(), kPictureMargin);
    // Fitting the cut bounds lets rapids run past the edges.
    return ViewTransform::Fit(m_fitMode == Fit::Cuts ? m_projected->cutBounds() : m_projected->bounds(), rect(),
                              kPictureMargin);
}

void ToolpathView::changed()
{
    // The new generation makes the shown picture stale; the frame stretches it for now.
    ++m_generation;
    update();
    // Without a flattening there is nothing to redraw; the job started by project brings the
    // picture.
    if (m_projected)
        m_redrawTimer.start();
}

// The program is flattened for the view and drawn fitted to the widget, both off the window's thread; the frames
// meanwhile say so.
void ToolpathView::project()
{
    // A pending redraw would draw the old flattening.
    m_redrawTimer.stop();
    // The ruler's ends lie on the plane of the view it was laid in.
    clearRuler();
    // Dropping the flattening and picture makes frames show the "Drawing" notice until adopt
    // brings the new ones.
    m_projected.reset();
    m_picture = QImage();
    m_fitted = true;
    // Both counts move, so adopt drops whatever an earlier job still delivers.
    ++m_generation;
    ++m_projection;
    update();
    if (!m_path) {
        // With no toolpath the view stays empty.
        m_job.stop();
        return;
    }
    // The sizes are read here on the widget's thread; the job gets copies.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    const quint64 generation = m_generation;
    const quint64 projection = m_projection;
    m_drawnStyle = m_style;
    // For example, a program of 150,000 segments is drawn without smooth edges even when the style
    // asks for them.
    m_drawnStyle.antialiased = m_style.antialiased && m_path->segments().size() <= kMostSmoothSegments;
    // The captured shared pointer keeps this toolpath alive for the job even if setToolpath
    // replaces m_path meanwhile.
    m_job.start([this, path = m_path, direction = m_direction, style = m_drawnStyle, area = QRectF(rect()), ratio,
                 pixels, generation, projection, cuts = m_fitMode == Fit::Cuts](const std::atomic<bool>& stop) {
        auto projected = std::make_shared<const ProjectedPath>(*path, direction, &stop);
        if (stop)
            return;
        // Fitted to the widget's area as it was when the job started; adopt refits if the widget
        // has changed size since.
        const ViewTransform transform =
            ViewTransform::Fit(cuts ? projected->cutBounds() : projected->bounds(), area, kPictureMargin);
        std::optional<QImage> image = DrawPicture(*projected, transform, style, ratio, pixels, stop);
        if (!image)
            return;
        const Drawn drawn{std::move(projected), std::move(*image), transform, generation, projection};
        // Queued, so adopt runs on the widget's thread and reads and writes the members there.
        QMetaObject::invokeMethod(
            this, [this, drawn] { adopt(drawn); }, Qt::QueuedConnection);
    });
}

void ToolpathView::redraw()
{
    // Nothing to draw without a flattening, and no need when the picture already matches the view.
    if (!m_projected || isPictureCurrent())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    m_job.start([this, projected = m_projected, transform = m_transform, style = m_drawnStyle, ratio, pixels,
                 generation = m_generation, projection = m_projection](const std::atomic<bool>& stop) {
        std::optional<QImage> image = DrawPicture(*projected, transform, style, ratio, pixels, stop);
        if (!image)
            return;
        // The same flattening pointer, so adopt keeps the view's transform as it is.
        const Drawn drawn{projected, std::move(*image), transform, generation, projection};
        QMetaObject::invokeMethod(
            this, [this, drawn] { adopt(drawn); }, Qt::QueuedConnection);
    });
}

void ToolpathView::adopt(const Drawn& drawn)
{
    // A picture of a flattening asked for before the latest one.
    if (drawn.projection != m_projection)
        return;
    // A new flattening: the view fits the widget as it is now if it still follows fits, or else
    // takes the transform the picture was drawn for.
    if (m_projected != drawn.projected) {
        m_projected = drawn.projected;
        m_transform = m_fitted ? fitted() : drawn.transform;
    }
    m_picture = drawn.image;
    m_pictureTransform = drawn.transform;
    // An image from an older generation is shown stretched, and the check below starts another
    // redraw for the view as it is now.
    m_pictureGeneration = drawn.generation;
    update();
    if (!isPictureCurrent())
        m_redrawTimer.start();
}

void ToolpathView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_style.background);
    if (!m_picture.isNull()) {
        // The picture drawn for an earlier view, moved and scaled to where the view is now.
        const double factor = m_transform.scale / m_pictureTransform.scale;
        painter.save();
        painter.setTransform(QTransform(factor, 0, 0, factor, m_transform.dx - m_pictureTransform.dx * factor,
                                        m_transform.dy - m_pictureTransform.dy * factor));
        painter.drawImage(QPointF(0, 0), m_picture);
        painter.restore();
    }
    // The highlight uses the live style and view, over a picture that may be stretched.
    if (m_projected && m_highlight != 0)
        ToolpathPainter(*m_projected, m_transform, m_style).paintLines(painter, m_highlight, m_highlight);
    paintRuler(painter);
    // A toolpath is set but its flattening has not arrived yet.
    if (m_path && !m_projected) {
        painter.setPen(m_style.rapid);
        painter.drawText(rect(), Qt::AlignCenter, tr("Drawing the toolpath..."));
    }
    // Every frame that shows the current picture emits this, so it can come more than once for one
    // picture.
    if (isPictureCurrent())
        emit pictureShown();
}

void ToolpathView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a view that still follows fits refits; a zoomed or panned one keeps its transform.
    if (m_fitted && m_projected) {
        m_transform = fitted();
        changed();
    }
}

bool ToolpathView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        pinch(static_cast<QGestureEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a change in magnification, e.g. 0.05 zooms by 1.05; -1 gives
            // 0, which zoomAbout refuses.
            zoomAbout(gesture->position(), 1 + gesture->value());
            return true;
        }
        if (gesture->gestureType() == Qt::SmartZoomNativeGesture) {
            // Fits every move, as a double click does.
            setFit(Fit::Everything);
            return true;
        }
    }
    return QWidget::event(event);
}

void ToolpathView::pinch(QGestureEvent* event)
{
    auto* gesture = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!gesture)
        return;
    event->accept(gesture);
    // A pinch moves no mouse: the finger that started it must not pan or tap when it lifts.
    m_pressed = false;
    const QPointF centre = mapFromGlobal(gesture->centerPoint());
    // A pinch may zoom and move in one event; the pan follows the centre's movement since the last
    // event.
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged)
        zoomAbout(centre, gesture->scaleFactor());
    if (gesture->changeFlags() & QPinchGesture::CenterPointChanged)
        pan(centre - mapFromGlobal(gesture->lastCenterPoint()));
}

void ToolpathView::wheelEvent(QWheelEvent* event)
{
    // The delta is in eighths of a degree, 120 to a notch: one notch up gives 2^(1/4), about 1.19,
    // and one down about 0.84.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        // A purely sideways scroll gives 0 and is left to the parent.
        event->ignore();
        return;
    }
    zoomAbout(event->position(), std::pow(2.0, notches / kNotchesPerDoubling));
    event->accept();
}

void ToolpathView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    // Nothing pans until the pointer has moved the drag distance from here.
    m_pressAt = m_lastAt = event->position();
}

void ToolpathView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF at = event->position();
    // Movement within the drag distance still counts as a tap.
    if (!m_dragging && (at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    // Panning by the movement since the last event keeps the picture under the pointer.
    pan(at - m_lastAt);
    m_lastAt = at;
}

void ToolpathView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons, or of a press a pinch or double click cancelled, are passed on.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    // A drag ends without a tap, and without a flattening there is nothing to hit.
    if (m_dragging || !m_projected)
        return;
    // In views where PathRuler::measures is false, a tap picks a line even while measuring.
    if (m_measuring && PathRuler::measures(m_direction)) {
        m_ruler.add(PathRuler::snap(*m_projected, m_transform, m_pressAt));
        update();
        emit rulerChanged();
        return;
    }
    // The reach in millimetres shrinks as the view zooms in: at 4 px/mm, 16 px is 4 mm.
    const qsizetype segment = m_projected->nearestSegment(m_transform.unmap(m_pressAt), kTapReach / m_transform.scale);
    // Negative when no move lies within reach.
    if (segment < 0)
        return;
    const quint32 line = m_path->segments()[size_t(segment)].line;
    highlightLine(line);
    emit lineTapped(line);
}

void ToolpathView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    // Clearing the press keeps the second release from counting as a tap.
    m_pressed = false;
    setFit(Fit::Everything);
}

void ToolpathView::keyPressEvent(QKeyEvent* event)
{
    // Key zooms keep the widget's middle in place.
    const QPointF middle = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAbout(middle, kKeyZoom);
        break;
    case Qt::Key_Minus:
        zoomAbout(middle, 1 / kKeyZoom);
        break;
    case Qt::Key_Left:
        // Left pans as a drag 40 px to the right would, bringing into view what lies to the left.
        pan(QPointF(kKeyPan, 0));
        break;
    case Qt::Key_Right:
        pan(QPointF(-kKeyPan, 0));
        break;
    case Qt::Key_Up:
        pan(QPointF(0, kKeyPan));
        break;
    case Qt::Key_Down:
        pan(QPointF(0, -kKeyPan));
        break;
    case Qt::Key_Home:
    case Qt::Key_0:
        // Refits in the current fit mode.
        fit();
        break;
    case Qt::Key_Escape:
        // Without a ruler, Esc goes on to the parent.
        if (m_ruler.ends() == 0)
            return QWidget::keyPressEvent(event);
        clearRuler();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
