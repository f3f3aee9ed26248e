#pragma once

#include "base/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cmath>

// Lengths and times as the view page's picture writes them: "12.5" mm, "2 min 3 s", with the decimal sign of the
// language the program speaks.
namespace PathNumbers {

inline QString millimetres(double value)
{
    const QLocale locale = Translations::numberLocale();
    QString text = locale.toString(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(locale.decimalPoint()))
        text.chop(locale.decimalPoint().size());
    return text == locale.negativeSign() + u'0' ? QStringLiteral("0") : text;
}

inline QString duration(double seconds)
{
    const qint64 whole = qint64(std::llround(seconds));
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const qint64 rest = whole % 60;
    if (hours > 0)
        return QCoreApplication::translate("PathNumbers", "%1 h %2 min").arg(hours).arg(minutes);
    if (minutes > 0)
        return QCoreApplication::translate("PathNumbers", "%1 min %2 s").arg(minutes).arg(rest);
    return QCoreApplication::translate("PathNumbers", "%1 s").arg(rest);
}

} // namespace PathNumbers
