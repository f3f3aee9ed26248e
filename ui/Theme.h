#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The window's look: a dark workshop theme whose pictures are all drawn here, so they stay sharp at any scale.
namespace Theme {

QString StyleSheet();
QPixmap FolderPicture(int side, qreal devicePixelRatio);
// The window icon, drawn afresh at whatever size and pixel ratio it is asked for; the same picture as the icon
// installed for the desktop entry.
QIcon ApplicationIcon();

} // namespace Theme

// A widget whose look depends on its size alone. The picture is drawn once per size and each repaint copies only
// the damaged part of it: Qt's raster engine hands large gradient, tile and blended fills to worker threads, and on
// a busy machine waiting for them made every repaint of a button over a bar cost milliseconds.
class CachedPicture : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void drawPicture(QPainter& painter) const = 0;

private:
    QPixmap m_picture;
};

// A strip drawn as dark brushed steel, used for the title bar, the tool bars and the bottom strips.
class PictureBar : public CachedPicture
{
    Q_OBJECT

public:
    explicit PictureBar(QWidget* parent = nullptr);

protected:
    void drawPicture(QPainter& painter) const override;
};

// The settings page's panel: a plate of lighter metal with four screws.
class MetalPanel : public CachedPicture
{
    Q_OBJECT

public:
    using CachedPicture::CachedPicture;

protected:
    void drawPicture(QPainter& painter) const override;
};

// The window background: a fine diamond-plate pattern tiled over the client area.
class TiledBackground : public CachedPicture
{
    Q_OBJECT

public:
    explicit TiledBackground(QWidget* parent = nullptr);

protected:
    void drawPicture(QPainter& painter) const override;

private:
    QPixmap tile() const;
};

struct DrawStyle;

namespace Theme {

// The toolpath picture's colours on the window's dark ground: feed moves bright, rapids dimmer but still readable,
// holes and the highlighted line in the window's accent colours.
DrawStyle ToolpathStyle();

} // namespace Theme
