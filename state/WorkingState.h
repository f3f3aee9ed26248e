#pragma once

#include "link/IniDocument.h"

#include <QString>

QString AddTrailingBackslash(const QString& path);

// Turns what the operator typed into a mask the server applies: a bare name prefix matches every name that starts
// with it ("O10" -> "O10*"), a bare extension matches every name with it (".NC" -> "*.NC"). The text is not empty.
QString NormaliseFileMask(const QString& mask);

// A blank after every backslash, so that a long server path can wrap in a label.
QString PathForDisplay(const QString& path);

// The values that tie the window to the requests, one set per window: the last reply and its mode, the folder and
// file chosen on the server PC, the mask, and the flags the button lock and the settings page keep.
struct WorkingState {
    IniDocument ReplyDocument;
    int ServerMode = 0;

    QString CurrentPath;
    QString CurrentFileName;
    QString FileMask;
    QString DefaultExt;
    QString DownFolder;

    // A command holds the session: the command controls do nothing.
    bool Busy = false;
    bool MaskChanged = false;

    const QString& GetCurrentPath() const { return CurrentPath; }
    void SetCurrentPath(const QString& path) { CurrentPath = AddTrailingBackslash(path); }
    const QString& GetFileName() const { return CurrentFileName; }
    void SetFileName(const QString& fullPath) { CurrentFileName = fullPath; }
    const QString& GetFileMask() const { return FileMask; }
    void SetFileMask(const QString& mask);
};
