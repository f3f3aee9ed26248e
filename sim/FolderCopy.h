#pragma once

#include <QString>

namespace sim {

// Copies the folder `from` with everything in it into `to`, which is made when missing. The copies are writable by
// their owner whatever the originals were, as files from the program's built-in resources are read-only. False when
// anything could not be copied.
bool CopyFolder(const QString& from, const QString& to);

} // namespace sim
