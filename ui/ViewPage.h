#pragma once

#include "state/ProgramText.h"

#include <QWidget>

class FindBar;
class ProgramView;
class QKeyEvent;
class QLabel;
class QPushButton;
class TextPictureSplit;
class ToolpathPanel;

// The view page: Back with the page's title, Path and Find, the file shown, the find bar, and the program's text with,
// once Path is pressed, its toolpath beside it or in its place. The line at the top of the text, a line tapped in it,
// a find's hit and a tap on the picture are one chosen line, on both.
class ViewPage : public QWidget
{
    Q_OBJECT

public:
    explicit ViewPage(QWidget* parent = nullptr);

    // The file shown, or the view command's progress; painted at once, while the command goes on.
    void setCaption(const QString& text);
    // The program shown: the old one let go, a new one arrived.
    void clearProgram();
    void setProgram(ProgramText program);
    // Shows or hides the toolpath picture, made and read the first time it is shown.
    void showPath(bool shown);
    // Ctrl+F, which opens the find bar, and the find bar's own keys; whether the key was acted on.
    bool takeKey(const QKeyEvent& event);
    // The control that takes the keyboard when the page is shown.
    QWidget* firstControl() const;

signals:
    void backClicked();
    // Path was pressed or released.
    void pathToggled(bool shown);

private:
    void build();
    void buildTools();
    void connectControls();
    void setKeyboardOrder();
    void setAccessibleNames();

    QPushButton* m_backButton = nullptr;
    // The tool bar's right end, a row of the page's own tools.
    QWidget* m_tools = nullptr;
    // Shows the program's toolpath beside or in place of its text.
    QPushButton* m_pathButton = nullptr;
    QPushButton* m_findButton = nullptr;
    QLabel* m_caption = nullptr;
    ProgramView* m_text = nullptr;
    FindBar* m_findBar = nullptr;
    TextPictureSplit* m_area = nullptr;
    // Made the first time Path is pressed.
    ToolpathPanel* m_path = nullptr;
};
