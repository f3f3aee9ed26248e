/*
 * Draws the application's look in code: the style sheet for the standard widgets, the application
 * icon, a folder picture, panel and background pictures, and the toolpath colours. CachedPicture
 * renders a subclass's drawPicture into a pixmap at the widget's size and device pixel ratio. It
 * repaints damaged areas from that pixmap, so PictureBar, MetalPanel and TiledBackground draw
 * their patterns once per size and ratio. The icon is painted by an icon engine on a 64-unit grid,
 * scaled to whatever size is asked for.
 */
#include "ui/Theme.h"

#include "draw/DrawOptions.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QtMath>

namespace {

// The application icon on its 64-unit grid: a lighthouse inside a gear wheel, its beam reaching out over the teeth.
// data/farolin.svg is the same picture for the desktop; a change here belongs there too.
constexpr qreal kIconGrid = 64;

// Ten teeth around the centre (32, 32), each taking a 36-degree step: the tooth rises from radius
// 24.5 to 29 by 4.32 degrees, stays out until 16.2, and is back down by 20.52. The rest of the
// step runs along the inner circle.
QPainterPath IconGear()
{
    constexpr int kTeeth = 10;
    constexpr qreal kOuter = 29;
    constexpr qreal kInner = 24.5;
    const auto at = [](qreal degrees, qreal radius) {
        return QPointF(32 + radius * qCos(qDegreesToRadians(degrees)), 32 + radius * qSin(qDegreesToRadians(degrees)));
    };
    QPainterPath gear;
    const qreal step = 360.0 / kTeeth;
    gear.moveTo(at(0, kInner));
    for (int i = 0; i < kTeeth; ++i) {
        const qreal a = i * step;
        gear.lineTo(at(a, kInner));
        gear.lineTo(at(a + step * 0.12, kOuter));
        gear.lineTo(at(a + step * 0.45, kOuter));
        gear.lineTo(at(a + step * 0.57, kInner));
    }
    gear.closeSubpath();
    return gear;
}

// Layers are painted back to front: gear, dark round window, sea, two translucent beams, tower and
// bands, then the tower outline, gallery, lamp and roof.
void DrawApplicationIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x15, 0x18, 0x1c);
    const QPainterPath gear = IconGear();
    QLinearGradient steel(gear.boundingRect().topLeft(), gear.boundingRect().bottomRight());
    steel.setColorAt(0, QColor(0x8d, 0x96, 0xa0));
    steel.setColorAt(1, QColor(0x3e, 0x44, 0x4c));
    p.setPen(QPen(outline, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(gear);

    QPainterPath window;
    window.addEllipse(QPointF(32, 32), 19, 19);
    p.setBrush(QColor(0x1b, 0x2a, 0x3a));
    p.drawPath(window);
    QPainterPath sea;
    sea.addRect(QRectF(13, 44, 38, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x7f, 0xc4));
    // Intersecting with the window keeps the sea's rectangle inside the circle.
    p.drawPath(sea.intersected(window));

    QColor light(0xff, 0xd6, 0x5a);
    light.setAlphaF(0.75);
    p.setBrush(light);
    // Each beam is a triangle from the lamp at (32, 19.5) out to x 3 or x 61, widening to 12 units
    // tall over the gear's teeth.
    for (const qreal edge : {3.0, 61.0})
        p.drawPolygon(QPolygonF({QPointF(32, 19.5), QPointF(edge, 13), QPointF(edge, 25)}));

    QPainterPath tower;
    tower.addPolygon(QPolygonF({QPointF(27, 47), QPointF(37, 47), QPointF(35, 24), QPointF(29, 24)}));
    tower.closeSubpath();
    p.setBrush(QColor(0xeb, 0xeb, 0xe6));
    p.drawPath(tower);
    p.setBrush(QColor(0xc8, 0x28, 0x28));
    for (const qreal top : {38.0, 30.0}) {
        QPainterPath band;
        band.addRect(QRectF(20, top, 24, 4));
        // Each band is cut to the tower's tapering shape.
        p.drawPath(band.intersected(tower));
    }

    // The outline is drawn after the bands, so they cannot cover it.
    p.setPen(QPen(QColor(0x3c, 0x14, 0x14), 0.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tower);
    p.setBrush(QColor(0x46, 0x46, 0x4f));
    p.drawRect(QRectF(27.5, 22, 9, 2.5));
    p.setBrush(QColor(0xff, 0xd6, 0x5a));
    p.drawRect(QRectF(29.5, 17, 5, 5));
    p.setBrush(QColor(0xc8, 0x28, 0x28));
    p.drawPolygon(QPolygonF({QPointF(28, 17), QPointF(36, 17), QPointF(32, 13)}));
}

// Paints the icon at the size asked for instead of scaling a stored picture, so it is sharp in a title bar, a task
// switcher and on any screen.
class ApplicationIconEngine : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        // The 64-unit grid is mapped onto the rectangle: a 32-pixel rectangle scales by 0.5 each
        // way. save and restore return the caller's painter unchanged.
        painter->scale(rect.width() / kIconGrid, rect.height() / kIconGrid);
        DrawApplicationIcon(*painter);
        painter->restore();
    }

    // The default leaves the pixmap's background undefined.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // The transparent fill gives the icon a clear background around the gear.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    // The engine holds no state, so a fresh engine serves as a copy.
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
};

} // namespace

// The arrows the style sheet names live in this library's resources, which a static library must register itself;
// the registration is declared at global scope, so it cannot sit in a namespace.
static void RegisterThemeResources()
{
    Q_INIT_RESOURCE(theme);
}

QString Theme::StyleSheet()
{
    // The resources are registered on every call, before the sheet that names them is returned.
    RegisterThemeResources();
    // The ProgramView rule's selection colours are the ones its highlight is painted in. Focused
    // buttons and entry boxes get a gold border.
    return QStringLiteral(R"(
QWidget { color: white; }
QDialog { background: #22262c; font-size: 15px; }
QPushButton {
    color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5360, stop:1 #2b3038);
    border: 1px solid #15181c; border-radius: 6px; padding: 2px 6px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a6574, stop:1 #343a44); }
QPushButton:pressed, QPushButton:checked { background: #1f2329; }
QPushButton:disabled { color: #7b828c; background: #2a2d33; border-color: #24272c; }
QPushButton:focus { border: 2px solid #ffc857; }
QComboBox, QLineEdit {
    color: white; background: #14171b; border: 1px solid #5b6470; border-radius: 4px; padding: 1px 6px;
    selection-background-color: #2a4a6a;
}
QComboBox:focus, QLineEdit:focus { border: 2px solid #ffc857; }
QComboBox QAbstractItemView { color: white; background: #1c1f24; selection-background-color: #2a4a6a; }
QListView { background: #1c1f24; border: none; outline: none; }
QListView:focus { border: 1px solid #ffc857; }
ProgramView {
    color: white; background: #101215; border: none; selection-color: #101215; selection-background-color: #ffc857;
}
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: #1a1d21; width: 12px; margin: 12px 0; }
QScrollBar::handle:vertical { background: #4a5360; min-height: 24px; border-radius: 5px; }
QScrollBar:horizontal { background: #1a1d21; height: 12px; margin: 0 12px; }
QScrollBar::handle:horizontal { background: #4a5360; min-width: 24px; border-radius: 5px; }
QScrollBar::add-line, QScrollBar::sub-line { background: #2b3038; border: 1px solid #15181c; subcontrol-origin: margin; }
QScrollBar::add-line:pressed, QScrollBar::sub-line:pressed { background: #1f2329; }
QScrollBar::add-line:vertical { height: 12px; subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { height: 12px; subcontrol-position: top; }
QScrollBar::add-line:horizontal { width: 12px; subcontrol-position: right; }
QScrollBar::sub-line:horizontal { width: 12px; subcontrol-position: left; }
QScrollBar::up-arrow:vertical { image: url(:/theme/arrows/up.xpm); }
QScrollBar::down-arrow:vertical { image: url(:/theme/arrows/down.xpm); }
QScrollBar::left-arrow:horizontal { image: url(:/theme/arrows/left.xpm); }
QScrollBar::right-arrow:horizontal { image: url(:/theme/arrows/right.xpm); }
QMenu { background: #22262c; color: white; border: 1px solid #4a5360; }
QMenu::item:selected { background: #2a4a6a; }
)");
}

QPixmap Theme::FolderPicture(int side, qreal devicePixelRatio)
{
    // The pixmap holds side × ratio device pixels but draws as side logical units, and every
    // coordinate below is a fraction of side. Example: side 32 at ratio 2 gives a 64-pixel pixmap
    // with the tab's corner at (12.8, 7.04).
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    QPainterPath back;
    back.moveTo(0.06 * s, 0.22 * s);
    back.lineTo(0.40 * s, 0.22 * s);
    back.lineTo(0.48 * s, 0.30 * s);
    back.lineTo(0.94 * s, 0.30 * s);
    back.lineTo(0.94 * s, 0.84 * s);
    back.lineTo(0.06 * s, 0.84 * s);
    back.closeSubpath();
    // The outline's width scales with the picture, 1 unit at side 32.
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x10), s / 32));
    p.setBrush(QColor(0xe0, 0xa2, 0x3a));
    p.drawPath(back);
    QLinearGradient front(0, 0.38 * s, 0, 0.84 * s);
    front.setColorAt(0, QColor(0xff, 0xd2, 0x6e));
    front.setColorAt(1, QColor(0xf0, 0xae, 0x3c));
    p.setBrush(front);
    // The front flap covers the back's lower part and leaves its tab showing above 0.38 of the
    // height.
    p.drawRoundedRect(QRectF(0.06 * s, 0.38 * s, 0.88 * s, 0.46 * s), s / 20, s / 20);
    return pixmap;
}

QIcon Theme::ApplicationIcon()
{
    return QIcon(new ApplicationIconEngine);
}

void CachedPicture::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // The cache is redrawn only when the widget's device-pixel size or its ratio changes. Example:
    // a 100×50 widget at ratio 1.5 needs a 150×75 pixmap.
    if (m_picture.size() != size() * dpr || !qFuzzyCompare(m_picture.devicePixelRatio(), dpr)) {
        m_picture = QPixmap(size() * dpr);
        m_picture.setDevicePixelRatio(dpr);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        drawPicture(painter);
    }
    QPainter p(this);
    // Each damaged rectangle is copied from the matching device-pixel area of the cache, so a
    // partial update copies only what changed.
    for (const QRect& damaged : event->region())
        p.drawPixmap(damaged, m_picture, QRectF(QPointF(damaged.topLeft()) * dpr, QSizeF(damaged.size()) * dpr));
}

PictureBar::PictureBar(QWidget* parent) : CachedPicture(parent)
{
    // The bar fills every pixel itself, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBar::drawPicture(QPainter& p) const
{
    QLinearGradient steel(0, 0, 0, height());
    steel.setColorAt(0, QColor(0x3b, 0x42, 0x4c));
    steel.setColorAt(0.5, QColor(0x2a, 0x2f, 0x36));
    steel.setColorAt(1, QColor(0x1d, 0x21, 0x26));
    p.fillRect(rect(), steel);
    // The lines are filled as rectangles one point high, centred where a pen would draw them, so they cover the
    // same pixels at every pixel ratio: a line drawn with a pen is handed to the raster engine's worker threads,
    // and the first frame waited for them once per line.
    const auto row = [this](int y) { return QRectF(0, y - 0.5, width(), 1); };
    // A faint line every third row from row 1, then a dark line on the last row. Example: height
    // 10 gives rows 1, 4 and 7, and the dark row 9.
    for (int y = 1; y < height(); y += 3)
        p.fillRect(row(y), QColor(255, 255, 255, 14));
    p.fillRect(row(height() - 1), QColor(0x12, 0x14, 0x17));
}

void MetalPanel::drawPicture(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the 2-wide border pen, centred on the plate's edge, inside the
    // widget.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient metal(plate.topLeft(), plate.bottomRight());
    metal.setColorAt(0, QColor(0x8d, 0x96, 0xa0));
    metal.setColorAt(0.45, QColor(0x5c, 0x64, 0x6e));
    metal.setColorAt(1, QColor(0x3e, 0x44, 0x4c));
    p.setPen(QPen(QColor(0x1a, 0x1d, 0x21), 2));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 12, 12);
    p.setPen(QColor(255, 255, 255, 18));
    // Brushed-metal lines every 2 units, kept 3 in from the top and bottom and 6 from the sides.
    for (qreal y = plate.top() + 3; y < plate.bottom() - 3; y += 2)
        p.drawLine(QPointF(plate.left() + 6, y), QPointF(plate.right() - 6, y));
    const qreal inset = 14;
    // Four screw heads, each 14 in from a corner, radius 5, with a diagonal slot 6 across.
    for (const QPointF& c :
         {QPointF(plate.left() + inset, plate.top() + inset), QPointF(plate.right() - inset, plate.top() + inset),
          QPointF(plate.left() + inset, plate.bottom() - inset),
          QPointF(plate.right() - inset, plate.bottom() - inset)}) {
        p.setPen(QPen(QColor(0x22, 0x25, 0x2a), 1));
        p.setBrush(QColor(0xb0, 0xb8, 0xc0));
        p.drawEllipse(c, 5, 5);
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
    }
}

TiledBackground::TiledBackground(QWidget* parent) : CachedPicture(parent)
{
    // The tiles cover every pixel, so Qt need not clear behind the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap TiledBackground::tile() const
{
    const qreal dpr = devicePixelRatioF();
    // A 24-unit tile at the widget's ratio, with two small dashes set diagonally apart on a dark
    // ground.
    QPixmap pixmap(QSize(24, 24) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(QColor(0x17, 0x1a, 0x1e));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x26, 0x2b));
    p.drawRoundedRect(QRectF(3, 5, 8, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(14, 16, 8, 3), 1.5, 1.5);
    return pixmap;
}

void TiledBackground::drawPicture(QPainter& p) const
{
    // Tile by tile: each copy is a plain blit, where one tiled fill of the whole window is split across the raster
    // engine's worker threads and the first frame waits for them.
    const QPixmap pattern = tile();
    // The step is the tile's logical size, 24, so at ratio 2 the 48-pixel tile still steps 24
    // units.
    const QSize side = pattern.deviceIndependentSize().toSize();
    // Tiles that run past the right or bottom edge are cut off at the cache's bounds.
    for (int y = 0; y < height(); y += side.height()) {
        for (int x = 0; x < width(); x += side.width())
            p.drawPixmap(x, y, pattern);
    }
}

DrawStyle Theme::ToolpathStyle()
{
    DrawStyle style;
    // The background is ProgramView's #101215 and the hole colour is the highlight gold #ffc857
    // from the style sheet.
    style.background = QColor(0x10, 0x12, 0x15);
    style.feed = QColor(0x5a, 0xd1, 0xff);
    style.rapid = QColor(0x8a, 0x93, 0x9e);
    style.hole = QColor(0xff, 0xc8, 0x57);
    style.highlight = QColor(0xff, 0x4f, 0x8b);
    return style;
}
