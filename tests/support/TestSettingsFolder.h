#pragma once

#include <QString>

// The settings folder of a test program: one private temporary folder, named by XDG_CONFIG_HOME from before main
// on, so that no test reads or writes the user's own settings, whichever way it makes its window.
namespace TestSettingsFolder {

// The folder XDG_CONFIG_HOME names.
QString path();
// Empties it, so that the next window starts as on a first run.
void clear();

} // namespace TestSettingsFolder
