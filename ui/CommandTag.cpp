#include "ui/CommandTag.h"

#include "session/CommandTable.h"

#include <QObject>
#include <QVariant>

void SetCommandTag(QObject* control, CommandType command)
{
    control->setProperty("Tag", static_cast<int>(command));
}

void TagCommandControls(QObject* page)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.control.isEmpty())
            continue;
        if (QObject* control = page->findChild<QObject*>(QString(row.control)))
            SetCommandTag(control, row.type);
    }
}

int TagOf(const QObject* control)
{
    return control ? control->property("Tag").toInt() : 0;
}
