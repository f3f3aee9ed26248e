#pragma once

#include <QMargins>
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QFont;
class QLabel;
class QPushButton;
class QWidget;

// The controls every page of the window is built from, so that the pages' buttons, labels, rows and tool bars look
// alike.

// How far the touch area of a Back button and of the Filter button reaches past the face.
constexpr QMargins kBackButtonReach(5, 5, 10, 5);
constexpr QMargins kFilterButtonReach(10, 5, 5, 5);
// A 35-high face in a 44-high tool bar sits 4 below the window's top edge, so only 4 of its reach upwards exist.
constexpr QMargins kToolBarBackButtonReach(5, 4, 10, 5);
constexpr QMargins kToolBarRightButtonReach(10, 4, 5, 5);

// The application's font at this pixel size.
QFont PixelFont(int pixelSize);
// A button with a face of this size; a reach makes it a touch button whose area reaches past the face.
QPushButton* MakePageButton(QWidget* parent, const QString& name, const QString& text, int width, int height,
                            const QMargins& reach = QMargins());
// A label of plain text; a pixel size of 0 keeps the window's font.
QLabel* MakePageLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize = 0);
// A row of this height with a horizontal layout, given back in layout; background, when given, is the row itself.
QWidget* MakePageRow(QWidget* parent, int height, QBoxLayout** layout, QWidget* background = nullptr);
// A page's tool bar: the left button, the title in the middle, and the right control or room as wide as the left.
QWidget* MakePageToolBar(QWidget* parent, QPushButton* left, QLabel* title, QWidget* right);

// The keyboard's way through a page: Tab goes from each control to the next.
void SetKeyboardOrder(std::initializer_list<QWidget*> order);

// What a screen reader and voice control call a control, which is the caption the operator sees (or, for a box, the
// caption of its label), and what they say it does. A control without a name of its own gets no name.
struct ControlWords {
    QWidget* control;
    // Empty for a control whose name is the text it shows.
    QString name;
    QString description;
};
void SetAccessibleWords(std::initializer_list<ControlWords> controls);
