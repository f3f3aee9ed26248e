#pragma once

class QLabel;

// Fits a word-wrapped label's height to its text at the given width and returns the new height. The spacing adds
// room below the text: 0 adds one font size, a positive value that many half font sizes, a negative value nothing;
// one font size is always added on top. A label that has no drawing surface yet keeps its height.
float FitLabelHeight(QLabel* label, int spacing, float width);
