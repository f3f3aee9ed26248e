#include "support/TestSettingsFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Set while the program loads, before any test or window runs.
const bool kSet = [] {
    qputenv("XDG_CONFIG_HOME", Folder().path().toLocal8Bit());
    return true;
}();

} // namespace

namespace TestSettingsFolder {

QString path()
{
    return Folder().path();
}

void clear()
{
    QDir folder(Folder().path());
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFileInfo info(folder.filePath(entry));
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            folder.remove(entry);
    }
}

} // namespace TestSettingsFolder
