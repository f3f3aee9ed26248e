/*
 * Builds the About dialog in code and drives its motion: buildControls makes a turning picture
 * under a pulsing blur, a column of text lines and a Close button; FormCreate fills the lines and
 * parks the column out of view; show and hide events start and stop the three animations together.
 * The picture turns and the blur swells and fades in endless loops, while the text column slides
 * up once per showing. A Ctrl-release on the second line throws a test error, which the event
 * filter catches and reports.
 */
#include "app/AboutBox.h"

#include "app/AboutPicture.h"
#include "app/FarolinApplication.h"
#include "link/FarolinError.h"

#include <QCoreApplication>
#include <QDate>
#include <QEasingCurve>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

namespace {

const QString kBuildDate = QStringLiteral("05/29/2018");
const QString kFallbackTitle = QStringLiteral("Farolin");
const QString kMakerLine = QStringLiteral("Kelvarn Software");

constexpr int kClientWidth = 305;
constexpr int kClientHeight = 273;
// The picture is drawn 600 × 0.8 = 480 units across with its top-left corner at (-85, -100), so it
// overhangs the dialog and is clipped to it.
constexpr int kPictureSide = 600;
constexpr qreal kPictureScale = 0.8;
constexpr QPoint kPicturePosition(-85, -100);
// Every text line gets this fixed width; with it kLinesLeft below works out as 50 + (205 - 275) /
// 2 = 15, so the column spans x 15 to 290 in the 305-wide dialog.
constexpr int kLineWidth = 275;
// The lines are 275 wide and centred where the designed 205-wide layout at x 50 is centred; a widget clips its
// children, so the layout itself is made as wide as its lines.
constexpr int kLinesLeft = 50 + (205 - kLineWidth) / 2;
constexpr int kLinesHeight = 225;
// The column slides from y 280, just below the 273-high client area and so out of view, up to y
// 50.
constexpr int kSlideStartY = 280;
constexpr int kSlideEndY = 50;
constexpr qreal kMaxBlur = 3;

// Makes one centred line of fixed width in the given colour; a pixelSize of 0 or less keeps the
// inherited font size, as the last three lines do.
QLabel* MakeLine(QWidget* parent, const char* name, int pixelSize, const char* colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(kLineWidth);
    label->setAlignment(Qt::AlignCenter);
    if (pixelSize > 0) {
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

// Makes one half of the blur pulse without a parent; the sequential group it is added to takes
// ownership and runs the two halves back to back.
QPropertyAnimation* MakeBlurSwing(QObject* target, qreal from, qreal to, int ms)
{
    auto* swing = new QPropertyAnimation(target, "blurRadius");
    swing->setStartValue(from);
    swing->setEndValue(to);
    swing->setDuration(ms);
    swing->setEasingCurve(QEasingCurve::InOutSine);
    return swing;
}

} // namespace

// setFixedSize must come before buildControls, whose first layer copies rect(), and the controls
// must exist before FormCreate fills them and moves the column.
TAboutBox::TAboutBox(const ProductInfo& info, const VersionResourceSource& resource, const Timings& timings,
                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // CustomizeWindowHint switches off the default decorations, so only the title, system menu and
    // close button listed here appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));
    buildControls(timings);
    FormCreate(info, resource);
}

void TAboutBox::buildControls(const Timings& timings)
{
    Layout1 = new QWidget(this);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    Layout1->setGeometry(rect());

    // (-85, -100) + (600, 600) × 0.8 / 2 gives a centre of (155, 140), the middle of the scaled
    // picture, about which it turns.
    const QPointF pictureCentre = QPointF(kPicturePosition) + QPointF(kPictureSide, kPictureSide) * kPictureScale / 2;
    ImageControl1 = new AboutPicture(kPictureSide, kPictureScale, pictureCentre, Layout1);
    ImageControl1->setObjectName(QStringLiteral("ImageControl1"));
    ImageControl1->setGeometry(Layout1->rect());

    // The property name must match AboutPicture's Q_PROPERTY; each step calls setRotationAngle,
    // which repaints, and a loop count of -1 repeats the full turn until stop().
    FloatAnimation1 = new QPropertyAnimation(ImageControl1, "RotationAngle", this);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    FloatAnimation1->setStartValue(0.0);
    FloatAnimation1->setEndValue(360.0);
    FloatAnimation1->setDuration(timings.aboutTurnMs);
    FloatAnimation1->setLoopCount(-1);

    GaussianBlurEffect1 = new QGraphicsBlurEffect(this);
    GaussianBlurEffect1->setObjectName(QStringLiteral("GaussianBlurEffect1"));
    // Stays disabled until FormShow, so nothing is blurred while the box is hidden; the pulse
    // overwrites this radius of 1 as soon as it starts.
    GaussianBlurEffect1->setBlurRadius(1);
    GaussianBlurEffect1->setEnabled(false);
    ImageControl1->setGraphicsEffect(GaussianBlurEffect1);

    FloatAnimation2 = new QSequentialAnimationGroup(this);
    FloatAnimation2->setObjectName(QStringLiteral("FloatAnimation2"));
    FloatAnimation2->addAnimation(MakeBlurSwing(GaussianBlurEffect1, 0, kMaxBlur, timings.aboutBlurMs));
    FloatAnimation2->addAnimation(MakeBlurSwing(GaussianBlurEffect1, kMaxBlur, 0, timings.aboutBlurMs));
    FloatAnimation2->setLoopCount(-1);

    Layout2 = new QWidget(this);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    // Made at y 24 here, but FormCreate moves it to the slide's start before the box is first
    // shown.
    Layout2->setGeometry(kLinesLeft, 24, kLineWidth, kLinesHeight);
    auto* lines = new QVBoxLayout(Layout2);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    Label1 = MakeLine(Layout2, "Label1", 20, "#ff0000");
    Label2 = MakeLine(Layout2, "Label2", 20, "#ff0000");
    Label3 = MakeLine(Layout2, "Label3", 20, "#ff0000");
    Label4 = MakeLine(Layout2, "Label4", 0, "#00ffff");
    Label6 = MakeLine(Layout2, "Label6", 0, "#00ffff");
    Label7 = MakeLine(Layout2, "Label7", 0, "#00ffff");
    for (QLabel* line : {Label1, Label2, Label3, Label4, Label6, Label7})
        lines->addWidget(line);
    // The filter lets the dialog see the maker line's mouse releases, for which a plain label
    // gives no signal.
    Label2->installEventFilter(this);
    CloseButton = new QPushButton(tr("Close"), Layout2);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFixedSize(80, 22);
    // Keeps the button from becoming the dialog's default, so Enter does not close the box.
    CloseButton->setAutoDefault(false);
    CloseButton->setStyleSheet(QStringLiteral("QPushButton { border-radius: 3px; padding: 0; }"));
    lines->addSpacing(6);
    lines->addWidget(CloseButton, 0, Qt::AlignHCenter);
    // The trailing stretch keeps the lines and button packed at the top of the 225-high column.
    lines->addStretch();
    connect(CloseButton, &QPushButton::clicked, this, &TAboutBox::CloseButtonClick);

    // With no loop count set it runs once and stays at y 50.
    FloatAnimation3 = new QPropertyAnimation(Layout2, "pos", this);
    FloatAnimation3->setObjectName(QStringLiteral("FloatAnimation3"));
    FloatAnimation3->setStartValue(QPoint(kLinesLeft, kSlideStartY));
    FloatAnimation3->setEndValue(QPoint(kLinesLeft, kSlideEndY));
    FloatAnimation3->setDuration(timings.aboutSlideMs);
}

void TAboutBox::FormCreate(const ProductInfo& info, const VersionResourceSource& resource)
{
    // Parks the column at y 280, below the client area, so the first frame shows no text before
    // the slide begins.
    Layout2->move(Layout2->x(), kSlideStartY);
    // A fixed month-first format, so that the user's date settings cannot change how the date is read.
    const int year = QDate::fromString(kBuildDate, QStringLiteral("MM/dd/yyyy")).year();
    Label2->setText(kMakerLine);
    Label3->setText(tr("Copyright %1").arg(year));
    const auto [title, version] = ReadAboutVersion(resource);
    Label1->setText(title);
    Label4->setText(tr("Ver.  %1").arg(version));
    // An empty product address falls back to kMakerWebAddress.
    Label6->setText(info.ProductWebAddress.isEmpty() ? kMakerWebAddress : info.ProductWebAddress);
    Label7->setText(kBuildDate);
}

std::pair<QString, QString> TAboutBox::ReadAboutVersion(const VersionResourceSource& resource) const
{
    // Points the reader at the running program's own file; an empty description gives the fallback
    // title, while the version is passed on even when empty.
    TEPInfoExe exeInfo(resource);
    exeInfo.ExeName = QCoreApplication::applicationFilePath();
    exeInfo.Execute();
    const QString title = exeInfo.FileDescription.isEmpty() ? kFallbackTitle : exeInfo.FileDescription;
    return {title, exeInfo.FileVersion};
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show and hide events come from the window system, such as restoring a minimised
    // window; only the program's own show() and hide() start or stop the animations.
    if (!event->spontaneous())
        FormShow();
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        FormClose();
    QDialog::hideEvent(event);
}

void TAboutBox::FormShow()
{
    GaussianBlurEffect1->setEnabled(true);
    // Each showing starts the turn from 0°, the pulse from sharp and the slide from y 280.
    for (QAbstractAnimation* animation :
         std::initializer_list<QAbstractAnimation*>{FloatAnimation1, FloatAnimation2, FloatAnimation3})
        animation->start();
}

void TAboutBox::FormClose()
{
    // Stopping leaves the column wherever the slide had reached; the next FormShow restarts it
    // from below.
    GaussianBlurEffect1->setEnabled(false);
    for (QAbstractAnimation* animation :
         std::initializer_list<QAbstractAnimation*>{FloatAnimation1, FloatAnimation2, FloatAnimation3})
        animation->stop();
}

void TAboutBox::CloseButtonClick()
{
    // On a dialog, close() ends exec() with a rejected result, and the hide that follows reaches
    // hideEvent and stops the animations.
    close();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        // Caught here so that the throw never unwinds through the toolkit's event delivery; the
        // event itself still goes on to the base class and the label.
        try {
            Label2MouseUp(static_cast<QMouseEvent*>(event)->modifiers());
        } catch (const std::exception& error) {
            FarolinApplication::ReportUnhandledError(error);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Label2MouseUp(Qt::KeyboardModifiers shift)
{
    // Only a release with Ctrl held throws; any other release does nothing.
    if (shift.testFlag(Qt::ControlModifier))
        throw FarolinError(QStringLiteral("Test Rxception Raised"));
}
