#include "session/CommandTable.h"

#include "link/CommandWords.h"

namespace W = CommandWord;

const CommandRow kCommandTable[11] = {
    {CommandType::Reset, W::Reset, BeforeStep::None, AfterStep::LoadMachines, false, false},
    {CommandType::Receive, W::Receive, BeforeStep::NeedFileAndMachine, AfterStep::WatchTransfer, false, false},
    {CommandType::Send, W::Send, BeforeStep::NeedFileAndMachine, AfterStep::WatchTransfer, false, false},
    {CommandType::Status, W::Status, BeforeStep::CheckingStatus, AfterStep::LoadMachines, false, false},
    {CommandType::Machine, W::Machine, BeforeStep::ClearList, AfterStep::LoadMachines, false, false},
    {CommandType::Folders, W::Folders, BeforeStep::ClearListAndLock, AfterStep::LoadListing, true, true},
    {CommandType::UpLevel, W::UpLevel, BeforeStep::ClearListAndLock, AfterStep::LoadListing, true, true},
    {CommandType::DownLevel, W::DownLevel, BeforeStep::DownFolder, AfterStep::LoadListing, true, false},
    {CommandType::ViewFile, W::ViewFile, BeforeStep::ViewConnecting, AfterStep::ShowView, false, false},
    {CommandType::Search, W::Search, BeforeStep::AskFileMask, AfterStep::LoadListing, true, false},
    {CommandType::HomeFolder, W::HomeFolder, BeforeStep::ClearList, AfterStep::LoadListing, true, true},
};

const CommandRow* FindCommand(CommandType type)
{
    for (const CommandRow& row : kCommandTable) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}
