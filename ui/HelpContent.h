#pragma once

class QWidget;

// Fills the help page's scrolling column with its titles, paragraphs, section headers and the version line.
void BuildHelpContent(QWidget* column);
