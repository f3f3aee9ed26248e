#pragma once

#include <QString>

class IniStore;
class Session;

// What standard error is told of a settings file that is there but could not be read whole: the file, what was
// wrong with it, and the server the run goes to in its place. Empty for a file read whole, and for a missing one.
QString SettingsNotice(const IniStore& file, const Session& session);
