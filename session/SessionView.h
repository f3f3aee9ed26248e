#pragma once

#include "session/ListRows.h"
#include "session/Prompt.h"
#include "state/ProgramText.h"

#include <QStringList>
#include <QVector>

// The colour of the status text, from the mode of the last reply.
enum class StatusColour { Red, Aqua, Lime };

// The pages of the window, by their place in it.
enum class SessionPage { Main = 0, Help = 1, Settings = 2, Folder = 3, View = 4 };

// What a session asks of whoever drives it: the window, the command-line program, a test's recorder. Each call
// shows something; none of them calls back into the session except through the controls' own events.
class SessionView : public Prompt
{
public:
    // The three labels: the server status in its colour, the folder path and mask, the file the view page shows.
    virtual void showStatus(const QString& text, StatusColour colour) = 0;
    virtual void showPath(const QString& text) = 0;
    virtual void showViewLabel(const QString& text) = 0;
    // The program text of the view page: let go, and shown.
    virtual void clearProgram() = 0;
    virtual void showProgram(ProgramText program) = 0;
    virtual void showPage(SessionPage page) = 0;

    // The command buttons, locked while a command runs.
    virtual void lockButtons() = 0;
    virtual void unlockButtons() = 0;
    // Lets pending events run, so that what was just shown is painted before the next step.
    virtual void paintNow() = 0;
    // The operator waits for a request: from its start to its end. A poll of the transfer watch's timer is not waited
    // for.
    virtual void showWaiting(bool waiting) = 0;

    // A watched transfer has ended: the server reported its end, or the watch gave up polling. The status is the
    // last one shown.
    virtual void transferEnded(const QString& status) = 0;

    // The folder page's list.
    virtual void clearRows() = 0;
    // Rows from first to the end of rows are new; rows is the session's own list and outlives the view's use of it.
    virtual void rowsAppended(const ListRows& rows, int first) = 0;
    virtual void repaintRows() = 0;
    // The machine drop-down: its items and the selected one (-1 for none).
    virtual void showMachines(const QStringList& machines, int selected) = 0;

    // The settings page: the address text, its list of earlier addresses, the picked list item, the port.
    virtual void showAddress(const QString& text) = 0;
    virtual void showAddressHistory(const QStringList& history) = 0;
    virtual void showAddressPick(int index) = 0;
    virtual void showPort(const QString& port) = 0;
};
