#pragma once

#include <QString>

// One row of the folder page's list: a folder row (folder tag, picture, indented text) or a file row (name and
// detail).
struct ListRow {
    QString text;
    QString detail;
    int tag = 0;
    int textOffset = 0;
    bool hasPicture = false;
};
