#pragma once

#include "link/CommandWords.h"

#include <QString>
#include <QUrlQuery>

// The command word a request asks for, from its request line ("GET /?command=status&...") or its target, for tests
// that answer or count requests by their command.
inline QString RequestCommand(const QString& request)
{
    return QUrlQuery(request.section(u'?', 1).section(u' ', 0, 0)).queryItemValue(QueryKey::Command);
}
