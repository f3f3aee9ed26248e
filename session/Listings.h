#pragma once

#include <QString>

// Far above any real folder or machine list; a reply claiming more rows than this is not believed beyond it.
constexpr int kMaxListRows = 1000000;
// The one row of a folder without subfolders; its tap goes up a level instead.
inline const QString kNoSubfolders = QStringLiteral("No Subfolders");
