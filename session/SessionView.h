#pragma once

#include "session/ListRows.h"
#include "session/Prompt.h"
#include "session/TransferWatch.h"
#include "state/ProgramText.h"

#include <QStringList>

// What a session tells whoever drives it: the window, the command-line program, a test's recorder. Each call is an
// event of the conversation with the server, and the driver shows it as it sees fit; none of them calls back into
// the session except through the driver's own controls.
class SessionView : public Prompt
{
public:
    // The server's status text, and the mode of the reply it came with (0 none, 1 idle, 2 a transfer).
    virtual void statusChanged(const QString& text, int serverMode) = 0;
    // The folder path and mask, or a command's progress on the folder page.
    virtual void pathChanged(const QString& text) = 0;
    // The file the view page shows, or the view command's progress.
    virtual void viewLabelChanged(const QString& text) = 0;
    // The program of the view page: the old one let go, a new one arrived.
    virtual void programCleared() = 0;
    virtual void programReady(ProgramText program) = 0;
    // The view command has its program: the operator reads it now.
    virtual void viewReady() = 0;

    // A command holds the session, or has let it go: the command controls do nothing meanwhile.
    virtual void busyChanged(bool busy) = 0;
    // Lets pending events run, so that what was just told is painted before the next step.
    virtual void paintNow() = 0;
    // The operator waits for a request: from its start to its end. A poll of the transfer watch's timer is not waited
    // for.
    virtual void waitingChanged(bool waiting) = 0;

    // A watched transfer has ended: the server reported its end, or the watch gave up polling. The status is the
    // last one told.
    virtual void transferEnded(TransferEnd end, const QString& status) = 0;

    // The folder listing: emptied, rows added, complete.
    virtual void rowsCleared() = 0;
    // Rows from first to the end of rows are new; rows is the session's own list and outlives the view's use of it.
    virtual void rowsAppended(const ListRows& rows, int first) = 0;
    virtual void listingDone() = 0;
    // The machines the server offers and the selected one (-1 for none). Showing them is no pick of the operator's: a
    // view whose control reports its changes keeps this one to itself.
    virtual void machinesChanged(const QStringList& machines, int selected) = 0;

    // The server address, the list of earlier addresses, the picked list item, the port.
    virtual void addressChanged(const QString& text) = 0;
    virtual void addressHistoryChanged(const QStringList& history) = 0;
    virtual void addressPickChanged(int index) = 0;
    virtual void portChanged(const QString& port) = 0;
};
