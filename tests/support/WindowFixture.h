#pragma once

#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "support/ShortTimings.h"
#include "ui/MainForm.h"

#include <functional>
#include <memory>

// A fresh window for one test: its dialogs answered by a script, its time-outs short, the program's private settings
// folder emptied before it starts, and its address and port pointing at a scripted server.
struct WindowFixture {
    explicit WindowFixture(const Timings& timings = ShortTimings());
    ~WindowFixture();

    // Points the settings page at the server.
    void connectTo(const FakeServer& server);
    // Fills the machine drop-down as a Status reply does, and selects one item (-1 for none). The reply comes from a
    // server of the fixture's own, as AnswerOnce says.
    void setMachines(const QStringList& machines, int selected);
    // Takes a reply into the session's reply document as if the server had just sent it: the settings page's
    // connection check, answered by a server of the fixture's own.
    void loadReply(const QByteArray& body);
    // The status in the session's reply document.
    QString replyStatus();
    // The file mask as the filter prompt sets it; see ChooseMask.
    void chooseMask(const QString& mask);
    // A folder listing with these rows (a file value is "name;detail") as a Refresh shows it; see AnswerOnce.
    void list(const QStringList& folders, const QStringList& files);
    // A transfer watch runs: its first poll answered with this reply by a server of the fixture's own, after which
    // the watch goes on, whatever the reply says (see Session::WatchTransfer).
    void startWatch(const QByteArray& firstPoll);
    // Runs the action while a command holds the session: at the first point where the command lets pending events
    // run, before its request goes out. The command is a Reset, answered by a server of the fixture's own.
    void duringACommand(const std::function<void()>& action);

    ScriptedPrompt prompt;
    std::unique_ptr<TMainForm> form;
};

// The folder of the settings file, found and made as start-up finds and makes it: under the tests' own settings
// folder, so emptied with it.
QString UserFilesFolder();

// The window's session runs the command against a server of the caller's own that answers with this reply, and is then
// pointed at its server again: what a reply does to the window, without a request to the test's server.
void AnswerOnce(TMainForm& form, CommandType command, const QByteArray& reply);
// The file mask typed in the filter prompt, with the listing it asks for refused by a server of its own: the list is
// emptied and the labels show the refusal.
void ChooseMask(TMainForm& form, ScriptedPrompt& prompt, const QString& mask);

// Shows rows in the folder page's list the way a listing reply does (a file value is "name;detail"), and leaves the
// rest of the window as it was: the session knows nothing of them, so a tap on one of them chooses nothing.
void AddListRows(TMainForm& form, const QStringList& folders, const QStringList& files);

// Shows the window in front, where the operator's keys go; fails the test when it does not get there.
void ShowActive(QWidget& window);

// A click as the desktop delivers it: to the window at the control's place, to whatever lies on top there.
void ClickThroughTheWindow(QWidget* control);

// Whether every button of the unlock set is enabled and takes clicks.
bool ButtonsUsable(const TMainForm& form);
