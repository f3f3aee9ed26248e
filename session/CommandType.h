#pragma once

// The server commands, named after their command words. The values are the numbers the command controls carry as
// their tag, so a control's tag converts to its command.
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

// The commands that refill the folder page's list and show their progress in the path label too.
constexpr bool IsFolderCommand(CommandType command)
{
    return command == CommandType::Folders || command == CommandType::UpLevel || command == CommandType::DownLevel ||
           command == CommandType::Search || command == CommandType::HomeFolder;
}
