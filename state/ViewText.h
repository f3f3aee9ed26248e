#pragma once

#include "state/ProgramText.h"

#include <QString>

// A view reply split into what the view page shows: the program lines, and the file path with its doubled
// backslashes undone.
struct ViewText {
    // What the reply was. A refusal is the server's own answer in place of the file: after the header line and the
    // path, nothing but a few "Name=Value" lines, one of them "Status=". A body with control characters that no NC
    // program holds (a NUL, say), or whose first line that is not empty starts with "<" (a web page, also one sent as
    // a single line), is not a view reply at all.
    enum class Kind { Program, Refusal, NotAViewReply };

    ProgramText program;
    QString filePath;
    bool empty = true; // no program line left: the label says so
    Kind kind = Kind::Program;
    // The status of a refusal.
    QString refusal;

    // Takes the text over: the program is kept in the text's own buffer.
    static ViewText FromText(QString text);

    // The text for the view label: the empty-file prefix when nothing is left, then the spaced path.
    QString labelText() const;
};

// Replaces every "\\" by "\", scanning from the left.
QString UndoubleBackslashes(const QString& path);
