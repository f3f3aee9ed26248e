#pragma once

#include "state/Timings.h"
#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "ui/MainForm.h"

#include <QTemporaryDir>

#include <memory>

// A fresh window for one test: its dialogs answered by a script, its time-outs short, its settings folder private,
// and its address and port pointing at a scripted server.
struct WindowFixture {
    static Timings ShortTimings();

    explicit WindowFixture(const Timings& timings = ShortTimings());
    ~WindowFixture();

    // Points the settings page at the server.
    void connectTo(const FakeServer& server);

    QTemporaryDir configHome;
    ScriptedPrompt prompt;
    std::unique_ptr<TMainForm> form;
};

// Whether every button of the list is enabled and takes clicks.
bool ButtonsUsable(const TMainForm& form);
