#include "ui/PageParts.h"

#include "ui/Theme.h"
#include "ui/TouchButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QFont PixelFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

QPushButton* MakePageButton(QWidget* parent, const QString& name, const QString& text, int width, int height,
                            const QMargins& reach)
{
    QPushButton* button = nullptr;
    if (reach.isNull()) {
        button = new QPushButton(text, parent);
        button->setFixedSize(width, height);
    } else {
        button = new TouchButton(text, QSize(width, height), reach, parent);
    }
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakePageLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Server and operator texts are shown as the characters they are, never as markup or links.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (pixelSize > 0)
        label->setFont(PixelFont(pixelSize));
    return label;
}

QWidget* MakePageRow(QWidget* parent, int height, QBoxLayout** layout, QWidget* background)
{
    QWidget* row = background ? background : new QWidget(parent);
    row->setParent(parent);
    row->setFixedHeight(height);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(8, 0, 8, 0);
    box->setSpacing(6);
    *layout = box;
    return row;
}

QWidget* MakePageToolBar(QWidget* parent, QPushButton* left, QLabel* title, QWidget* right)
{
    auto* bar = new PictureBar(parent);
    bar->setFixedHeight(44);
    auto* box = new QHBoxLayout(bar);
    // The bar's buttons reach to its edges with their touch areas; their faces sit 5 in from the ends.
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(left);
    box->addWidget(title, 1);
    title->setAlignment(Qt::AlignCenter);
    if (right)
        box->addWidget(right);
    else
        box->addSpacing(left->width());
    return bar;
}

void SetKeyboardOrder(std::initializer_list<QWidget*> order)
{
    QWidget* before = nullptr;
    for (QWidget* control : order) {
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
}

void SetAccessibleWords(std::initializer_list<ControlWords> controls)
{
    for (const ControlWords& words : controls) {
        if (!words.name.isEmpty())
            words.control->setAccessibleName(words.name);
        words.control->setAccessibleDescription(words.description);
    }
}
