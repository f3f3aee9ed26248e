#pragma once

#include <QList>
#include <QWidget>

#include <utility>

class QLabel;
class QPushButton;
class QScrollArea;

// The help page: Back with the page's title, and the operating instructions in a scrolling column. Nothing of the
// column exists until it is first needed: its paragraphs take longer to lay out than the rest of the window together.
class HelpPage : public QWidget
{
    Q_OBJECT

public:
    explicit HelpPage(QWidget* parent = nullptr);

    // Builds the column, fitted to the window, unless it is built already.
    void buildContent();
    // Fits the paragraphs' heights to their texts at the window's width.
    void fitText();
    // The control that takes the keyboard when the page is shown.
    QWidget* firstControl() const;

signals:
    void backClicked();

private:
    QPushButton* m_backButton = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_content = nullptr;
    // The help labels fitted to their text at every resize, with their extra line spacing.
    QList<std::pair<QLabel*, int>> m_fitted;
};
