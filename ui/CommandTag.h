#pragma once

#include "session/CommandType.h"

class QObject;

// A command control carries the number of its command as its tag, so that one handler serves every command control
// and runs the command of whichever control was used.
void SetCommandTag(QObject* control, CommandType command);
// Tags every command control that lives in this page, as the command table names them by objectName.
void TagCommandControls(QObject* page);
// The tag of a command control: the number of its command; 0 for none.
int TagOf(const QObject* control);
