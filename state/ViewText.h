#pragma once

#include "state/ProgramText.h"

#include <QString>

// A view reply split into what the view page shows: the program lines, and the file path with its doubled
// backslashes undone.
struct ViewText {
    ProgramText program;
    QString filePath;
    bool empty = true; // no program line left: the label says so

    // Takes the text over: the program is kept in the text's own buffer.
    static ViewText FromText(QString text);

    // The text for the view label: the empty-file prefix when nothing is left, then the spaced path.
    QString labelText() const;
};

// Replaces every "\\" by "\", scanning from the left.
QString UndoubleBackslashes(const QString& path);
