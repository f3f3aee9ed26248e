#include "session/CommandTable.h"

const CommandRow* FindCommand(CommandType type)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}
