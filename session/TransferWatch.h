#pragma once

#include <QString>

// True when a status text reports the end of a transfer; the words match with their exact letter case.
bool StatusEndsTransfer(const QString& status);
