#include "cli/Command.h"

QString Command::synopsis() const
{
    QString text = name();
    if (!argumentName().isEmpty())
        text += u' ' + argumentName();
    if (takesMask())
        text += QStringLiteral(" [--mask MASK]");
    if (takesWait())
        text += QStringLiteral(" [--wait]");
    return text;
}
