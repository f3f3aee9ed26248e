#include "ui/CommandTag.h"

#include <QObject>
#include <QVariant>

void SetCommandTag(QObject* control, CommandType command)
{
    control->setProperty("Tag", static_cast<int>(command));
}

int TagOf(const QObject* control)
{
    return control ? control->property("Tag").toInt() : 0;
}
