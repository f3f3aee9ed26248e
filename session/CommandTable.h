#pragma once

#include "session/CommandType.h"

#include <QLatin1String>

// What a command does before its request goes out.
enum class BeforeStep {
    None,
    NeedFileAndMachine, // refuse without a chosen file and machine
    CheckingStatus,     // tell "Checking Status..."
    ClearList,          // empty the folder list
    ClearListAndLock,   // empty the folder list and lock the buttons
    DownFolder,         // that, and the folder name as a parameter of the request
    ViewConnecting,     // tell the view page "Connecting..."
    AskFileMask,        // ask for the file mask, then empty the list and lock the buttons
};

// What a command does with its reply.
enum class AfterStep {
    LoadMachines,  // the machine list, the default extension and the path label
    WatchTransfer, // follow the transfer it started
    ShowView,      // the view page with the program
    LoadListing,   // the folder list and the path label
};

// One row of the command table: everything the session and its drivers need to know of a command.
struct CommandRow {
    CommandType type;
    QLatin1String word;
    BeforeStep before;
    AfterStep after;
    // Refills the folder page's list and tells its progress in the path label too.
    bool folderList;
    // Sent by a button of the folder page (Refresh, Up, Home) whose click runs even while another command holds the
    // session, and unlocks the buttons after.
    bool folderPageButton;
};

// Every command, in the order of their numbers.
extern const CommandRow kCommandTable[11];

// The row of a command; nullptr for a value that names no command, which is a program error.
const CommandRow* FindCommand(CommandType type);
