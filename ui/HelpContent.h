#pragma once

#include <QList>

#include <utility>

class QLabel;
class QWidget;

// The room left of every help paragraph; the paragraphs are fitted to the window's width less this.
constexpr int kHelpParagraphLeftMargin = 5;

// The labels of the help page that the window looks after: those fitted to their text at every resize, each with
// its extra line spacing, and the version line.
struct HelpLabels {
    QList<std::pair<QLabel*, int>> fitted;
    QLabel* versionLine = nullptr;
};

// Fills the help page's scrolling column with its titles, paragraphs, section headers and the version line.
HelpLabels BuildHelpContent(QWidget* column);
