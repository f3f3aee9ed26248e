#pragma once

#include "settings/ProductInfo.h"
#include "ui/Timings.h"

#include <QDialog>

class QGraphicsBlurEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QSequentialAnimationGroup;

// The About box: the program's name, maker, notice, version, web address and build date over a slowly turning,
// softly pulsing picture. Created once and shown modally whenever the operator asks for it. Releasing the mouse
// over the maker line with Ctrl held raises a test error that nothing in the program catches.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(const ProductInfo& info, const VersionResourceSource& resource = BuiltInVersionResource(),
                       const Timings& timings = Timings(), QWidget* parent = nullptr);

    QWidget* Layout1 = nullptr;
    QWidget* ImageControl1 = nullptr;
    QPropertyAnimation* FloatAnimation1 = nullptr;
    QGraphicsBlurEffect* GaussianBlurEffect1 = nullptr;
    QSequentialAnimationGroup* FloatAnimation2 = nullptr;
    QWidget* Layout2 = nullptr;
    QPropertyAnimation* FloatAnimation3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const ProductInfo& info, const VersionResourceSource& resource);
    void FormShow();
    void FormClose();
    void CloseButtonClick();
    void Label2MouseUp(Qt::KeyboardModifiers shift);
    // The title and the version text from the version resource's string table.
    std::pair<QString, QString> ReadAboutVersion(const VersionResourceSource& resource) const;

    void buildControls(const Timings& timings);
};
