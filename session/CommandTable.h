#pragma once

#include "link/CommandWords.h"
#include "session/CommandType.h"

#include <QLatin1String>

// What a command does before its request goes out.
enum class BeforeStep {
    None,
    NeedFileAndMachine, // refuse without a chosen file and machine
    CheckingStatus,     // tell "Checking Status..."
    ClearList,          // empty the folder list
    ClearListAndLock,   // empty the folder list and lock the buttons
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

// What the reply to a request is. The text of a file goes to the view page; every other reply is a reply document.
enum class ReplyKind {
    Status,   // the server's status
    Machines, // the status, the machines and the current one
    Listing,  // the status and a folder's folders and files
    Program,  // the text of a file
};

// One request of the protocol: the command word; the query key of the one value the command sends besides those every
// request carries, or none; and what its reply is. Without that value the request carries no command at all, and the
// server answers with the folder it is in.
struct CommandRequest {
    QLatin1String word;
    QLatin1String key;
    ReplyKind reply;
};

// One row of the command table: everything the session and its drivers need to know of a command.
struct CommandRow {
    CommandType type;
    CommandRequest request;
    BeforeStep before;
    AfterStep after;
    // Refills the folder page's list and tells its progress in the path label too.
    bool folderList;
    // Sent by a button of the folder page (Refresh, Up, Home) whose click runs even while another command holds the
    // session, and unlocks the buttons after.
    bool folderPageButton;
    // The objectName of the window's control that sends the command and carries its number as its tag; empty for a
    // command that no control sends (a tap on a folder row goes down a level).
    QLatin1String control;
};

// Every command, in the order of their numbers. Each row: the command; its request (word, own key, reply); its before-
// and after-step; whether it refills the folder list and whether a folder-page button sends it; its control.
// clang-format off
inline constexpr CommandRow kCommandTable[] = {
    {CommandType::Reset, {CommandWord::Reset, {}, ReplyKind::Machines},
     BeforeStep::None, AfterStep::LoadMachines, false, false, QLatin1String("ResetButton")},
    {CommandType::Receive, {CommandWord::Receive, {}, ReplyKind::Status},
     BeforeStep::NeedFileAndMachine, AfterStep::WatchTransfer, false, false, QLatin1String("ReceiveButton")},
    {CommandType::Send, {CommandWord::Send, {}, ReplyKind::Status},
     BeforeStep::NeedFileAndMachine, AfterStep::WatchTransfer, false, false, QLatin1String("SendButton")},
    {CommandType::Status, {CommandWord::Status, {}, ReplyKind::Machines},
     BeforeStep::CheckingStatus, AfterStep::LoadMachines, false, false, QLatin1String("StatusButton")},
    {CommandType::Machine, {CommandWord::Machine, {}, ReplyKind::Machines},
     BeforeStep::ClearList, AfterStep::LoadMachines, false, false, QLatin1String("MachineComboBox")},
    {CommandType::Folders, {CommandWord::Folders, {}, ReplyKind::Listing},
     BeforeStep::ClearListAndLock, AfterStep::LoadListing, true, true, QLatin1String("RefreshFoldersButton")},
    {CommandType::UpLevel, {CommandWord::UpLevel, {}, ReplyKind::Listing},
     BeforeStep::ClearListAndLock, AfterStep::LoadListing, true, true, QLatin1String("UpLevelButton")},
    {CommandType::DownLevel, {CommandWord::DownLevel, QueryKey::DownFolder, ReplyKind::Listing},
     BeforeStep::ClearListAndLock, AfterStep::LoadListing, true, false, QLatin1String()},
    {CommandType::ViewFile, {CommandWord::ViewFile, {}, ReplyKind::Program},
     BeforeStep::ViewConnecting, AfterStep::ShowView, false, false, QLatin1String("ViewFileButton")},
    {CommandType::Search, {CommandWord::Search, {}, ReplyKind::Listing},
     BeforeStep::AskFileMask, AfterStep::LoadListing, true, false, QLatin1String("FolderSearchButton")},
    {CommandType::HomeFolder, {CommandWord::HomeFolder, {}, ReplyKind::Listing},
     BeforeStep::ClearList, AfterStep::LoadListing, true, true, QLatin1String("HomeFolderButton")},
};
// clang-format on

// The transfer watch's poll, a request that no control sends.
inline constexpr CommandRequest kPollRequest{CommandWord::Notify, {}, ReplyKind::Status};

// The row of a command; nullptr for a value that names no command, which is a program error.
const CommandRow* FindCommand(CommandType type);
