#pragma once

#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "support/ShortTimings.h"
#include "ui/MainForm.h"

#include <memory>

// A fresh window for one test: its dialogs answered by a script, its time-outs short, the program's private settings
// folder emptied before it starts, and its address and port pointing at a scripted server.
struct WindowFixture {
    explicit WindowFixture(const Timings& timings = ShortTimings());
    ~WindowFixture();

    // Points the settings page at the server.
    void connectTo(const FakeServer& server);
    // Fills the machine drop-down without sending the machine command, and selects one item (-1 for none).
    void setMachines(const QStringList& machines, int selected);
    // Loads a reply as if the server had just sent it.
    void loadReply(const QByteArray& body);
    QString replyStatus();

    ScriptedPrompt prompt;
    std::unique_ptr<TMainForm> form;
};

// The folder of the settings file, found and made as start-up finds and makes it: under the tests' own settings
// folder, so emptied with it.
QString UserFilesFolder();

// Adds rows to the folder page's list the way a listing reply does (a file value is "name;detail"), and leaves the
// rest of the window as it was: the working state and the path label.
void AddListRows(TMainForm& form, const QStringList& folders, const QStringList& files);

// Shows the window in front, where the operator's keys go; fails the test when it does not get there.
void ShowActive(QWidget& window);

// A click as the desktop delivers it: to the window at the control's place, to whatever lies on top there.
void ClickThroughTheWindow(QWidget* control);

// Whether every button of the unlock set is enabled and takes clicks.
bool ButtonsUsable(const TMainForm& form);
