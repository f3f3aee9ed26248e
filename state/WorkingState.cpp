#include "state/WorkingState.h"

QString AddTrailingBackslash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u'\\'))
        return path;
    return path + u'\\';
}

QString NormaliseFileMask(const QString& mask)
{
    const qsizetype dot = mask.indexOf(u'.');
    if (dot < 0)
        return mask == QStringLiteral("*") ? mask : mask + u'*';
    const bool hasBefore = dot > 0;
    const bool hasAfter = dot + 1 < mask.size();
    if (!hasBefore && hasAfter)
        return u'*' + mask;
    return mask;
}

QString PathForDisplay(const QString& path)
{
    QString spaced = path;
    return spaced.replace(u'\\', QStringLiteral("\\ "));
}

void WorkingState::SetFileMask(const QString& mask)
{
    FileMask = mask.isEmpty() ? QStringLiteral("*") : NormaliseFileMask(mask);
    MaskChanged = true;
}
