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

// A strip drawn as dark brushed steel, used for the title bar, the tool bars and the bottom strips.
class PictureBar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The settings page's panel: a plate of lighter metal with four screws.
class MetalPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The window background: a fine diamond-plate pattern tiled over the client area.
class TiledBackground : public QWidget
{
    Q_OBJECT

public:
    explicit TiledBackground(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap tile() const;
};
