#pragma once

#include <QString>

// One row of the folder page's list: a folder, or a file with its detail.
struct ListRow {
    QString text;
    QString detail;
    bool folder = false;
};
