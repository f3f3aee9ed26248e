/*
 * Gathers every verb by calling each factory once, in the order of the list, so the help lists the
 * verbs in that order.
 */
#include "cli/Command.h"

// The factories are only declared here and are resolved at link time; adding a verb takes a
// declaration here and an entry in the list below.
std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakeStatusCommand();
std::unique_ptr<Command> MakeMachinesCommand();
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakeHomeCommand();
std::unique_ptr<Command> MakeUpCommand();
std::unique_ptr<Command> MakeCdCommand();
std::unique_ptr<Command> MakeViewCommand();
std::unique_ptr<Command> MakePathCommand();
std::unique_ptr<Command> MakeSendCommand();
std::unique_ptr<Command> MakeReceiveCommand();
std::unique_ptr<Command> MakeWatchCommand();
std::unique_ptr<Command> MakeResetCommand();

std::vector<std::unique_ptr<Command>> AllCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    // The braced list holds plain function pointers; each call makes fresh verb objects that the
    // returned vector owns.
    for (auto make : {MakeCheckCommand, MakeStatusCommand, MakeMachinesCommand, MakeListCommand, MakeHomeCommand,
                      MakeUpCommand, MakeCdCommand, MakeViewCommand, MakePathCommand, MakeSendCommand,
                      MakeReceiveCommand, MakeWatchCommand, MakeResetCommand})
        commands.push_back(make());
    return commands;
}
