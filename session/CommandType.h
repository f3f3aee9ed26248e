#pragma once

// The server commands, named after their command words. The values are the numbers the command controls carry as
// their tag, so a control's tag converts to its command. What each one does is in the command table.
enum class CommandType {
    Reset = 2,
    Receive = 3,
    Send = 4,
    Status = 5,
    Machine = 8,
    Folders = 9,
    UpLevel = 10,
    DownLevel = 11,
    ViewFile = 12,
    Search = 13,
    HomeFolder = 14,
};
