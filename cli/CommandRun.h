#pragma once

#include "cli/ExitPolicy.h"
#include "cli/ResultPrinter.h"
#include "session/CommandType.h"

#include <QString>

class CliOutput;
class CliView;
class Session;

// What a verb was given besides its name and its own options.
struct CommandOptions {
    QString argument;
    QString machine; // --machine, empty for none
};

// One run of a verb on a session, as the steps an operator takes at a freshly opened window: every verb but check
// first presses Status, picks --machine from the drop-down when it is given, and then does its own clicks. Each step
// returns false when the run is to end, with the exit status in status() and the reason told on standard error.
// What is printed is the printer's; how a failure ends the run is the exit policy's.
class CommandRun
{
public:
    CommandRun(Session& session, CliView& view, CliOutput& output, const CommandOptions& options);

    Session& session() { return m_session; }
    CliView& view() { return m_view; }
    CliOutput& output() { return m_output; }
    ResultPrinter& printer() { return m_printer; }
    const CommandOptions& options() const { return m_options; }
    ExitStatus status() const { return m_status; }

    // A button of the main or folder page, as its click handler sends it; false when the exchange failed. The
    // transfer buttons are pressed through click too; their watch goes on after it returns.
    bool click(CommandType command);
    // The Status button, then the machine drop-down when --machine names one.
    bool openMachine();
    // Refresh on the folder page, then a tap on the folder row of that name.
    bool openFolder(const QString& name);
    // The file the transfer or view acts on: a path with a backslash is the server path itself; a bare name is
    // looked up in a fresh listing of the current folder and tapped there, or named with the File Name button.
    bool chooseFile(const QString& path);
    // Follows a started transfer by the session's notify polling, printing each new status; with follow false only
    // the status of the first poll counts.
    ExitStatus finishTransfer(bool follow);

    // Whether the last exchange worked; when not, ends the run as the exit policy says for its failure.
    bool exchangeSucceeded();
    // Ends the run with the given status and message.
    bool fail(ExitStatus status, const QString& message);
    ExitStatus end(ExitStatus status, const QString& message);
    ExitStatus end(const RunEnd& runEnd);

private:
    Session& m_session;
    CliView& m_view;
    CliOutput& m_output;
    ResultPrinter m_printer;
    const CommandOptions& m_options;
    ExitStatus m_status = ExitStatus::Done;
};
