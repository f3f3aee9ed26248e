#pragma once

#include <QStringView>

namespace sim {

// File-name filter as the workshop server applies it: "*" stands for any run of characters (also none), "?" for
// exactly one character, every other character for itself, letters compared without regard to case. As on the
// server's own Windows disk, the mask "*.*" matches every name, also one without a dot. An empty mask matches only
// the empty name; the workshop puts "*" in place of an empty mask before it gets here.
bool WildcardMatch(QStringView mask, QStringView name);

} // namespace sim
