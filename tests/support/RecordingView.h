#pragma once

#include "session/EventPump.h"
#include "session/ServerSettings.h"
#include "session/Session.h"
#include "support/ScriptedPrompt.h"

#include <QStringList>

#include <functional>
#include <utility>

// A driver without widgets that writes down, in order, everything a session tells and every point where it lets
// events run ("paint"), answers the session's prompts from a script, and keeps the rows, machines and program text it
// was given.
class RecordingView : public Prompt, public EventPump
{
public:
    // Records every event of the session, its server settings' among them.
    void attach(const Session& session)
    {
        QObject::connect(&session, &Session::statusChanged,
                         [this](const QString& text, int mode) { statusChanged(text, mode); });
        QObject::connect(&session, &Session::pathChanged, [this](const QString& text) { pathChanged(text); });
        QObject::connect(&session, &Session::viewLabelChanged, [this](const QString& text) { viewLabelChanged(text); });
        QObject::connect(&session, &Session::programCleared, [this] { programCleared(); });
        QObject::connect(&session, &Session::programReady, [this](const ProgramText& text) { programReady(text); });
        QObject::connect(&session, &Session::viewReady, [this] { viewReady(); });
        QObject::connect(&session, &Session::busyChanged, [this](bool busy) { busyChanged(busy); });
        QObject::connect(&session, &Session::waitingChanged, [this](bool on) { waitingChanged(on); });
        QObject::connect(&session, &Session::transferEnded,
                         [this](TransferEnd end, const QString& status) { transferEnded(end, status); });
        QObject::connect(&session, &Session::rowsCleared, [this] { rowsCleared(); });
        QObject::connect(&session, &Session::rowsAppended,
                         [this](const ListRows& all, int first) { rowsAppended(all, first); });
        QObject::connect(&session, &Session::listingDone, [this] { listingDone(); });
        QObject::connect(&session, &Session::machinesChanged,
                         [this](const QStringList& list, int selected) { machinesChanged(list, selected); });
        QObject::connect(&session, &Session::addressChanged, [this](const QString& text) { addressChanged(text); });
        QObject::connect(&session, &Session::addressHistoryChanged,
                         [this](const QStringList& history) { addressHistoryChanged(history); });
        QObject::connect(&session, &Session::addressPickChanged, [this](int index) { addressPickChanged(index); });
        QObject::connect(&session, &Session::portChanged, [this](const QString& port) { portChanged(port); });
    }
    // Records the events of server settings kept on their own.
    void attach(const ServerSettings& settings)
    {
        QObject::connect(&settings, &ServerSettings::addressTold,
                         [this](const QString& text) { addressChanged(text); });
        QObject::connect(&settings, &ServerSettings::historyTold,
                         [this](const QStringList& history) { addressHistoryChanged(history); });
        QObject::connect(&settings, &ServerSettings::pickTold, [this](int index) { addressPickChanged(index); });
        QObject::connect(&settings, &ServerSettings::portTold, [this](const QString& port) { portChanged(port); });
    }

    void ShowMessage(const QString& text) override
    {
        record(QStringLiteral("message ") + text);
        prompt.ShowMessage(text);
    }
    bool InputQuery(const QString& caption, const QString& text, QString& value) override
    {
        record(QStringLiteral("query ") + caption);
        return prompt.InputQuery(caption, text, value);
    }
    void letEventsRun() override { record(QStringLiteral("paint")); }

    void statusChanged(const QString& text, int serverMode)
    {
        // The colours the window gives the modes.
        const char* name = serverMode == 1 ? "aqua" : serverMode == 2 ? "lime" : "red";
        record(QStringLiteral("status %1 (%2)").arg(text, QLatin1String(name)));
        statuses.append(text);
    }
    void pathChanged(const QString& text) { record(QStringLiteral("path ") + text); }
    void viewLabelChanged(const QString& text) { record(QStringLiteral("view label ") + text); }
    void programCleared()
    {
        record(QStringLiteral("clear program"));
        program.clear();
    }
    void programReady(const ProgramText& text)
    {
        record(QStringLiteral("program"));
        for (qsizetype i = 0; i < text.lineCount(); ++i)
            program.append(text.line(i).toString());
    }
    void viewReady() { record(QStringLiteral("view ready")); }
    void busyChanged(bool busy) { record(busy ? QStringLiteral("lock") : QStringLiteral("unlock")); }
    // Kept apart from the calls, so that the sequences of the other steps read as before.
    void waitingChanged(bool on)
    {
        waiting = on;
        if (on && onceWaiting)
            std::exchange(onceWaiting, nullptr)();
    }
    void rowsCleared()
    {
        record(QStringLiteral("clear rows"));
        rows.clear();
    }
    void rowsAppended(const ListRows& all, int first)
    {
        record(QStringLiteral("rows +%1").arg(all.size() - first));
        for (int i = first; i < all.size(); ++i)
            rows.append(all.at(i));
    }
    void listingDone() { record(QStringLiteral("listing done")); }
    // Kept apart from the calls, as the waits are.
    void transferEnded(TransferEnd end, const QString& status)
    {
        endedTransfers.append(status);
        transferEnds.append(end);
    }
    void machinesChanged(const QStringList& list, int selected)
    {
        record(QStringLiteral("machines %1 [%2]").arg(list.join(u',')).arg(selected));
        machines = list;
    }
    void addressChanged(const QString& text) { record(QStringLiteral("address ") + text); }
    void addressHistoryChanged(const QStringList& history) { record(QStringLiteral("history ") + history.join(u',')); }
    void addressPickChanged(int index) { record(QStringLiteral("pick %1").arg(index)); }
    void portChanged(const QString& port) { record(QStringLiteral("port ") + port); }

    // The calls since the last take, without the paint points when they are not wanted.
    QStringList take(bool withPaint = false)
    {
        QStringList taken;
        for (const QString& call : calls) {
            if (withPaint || call != QLatin1String("paint"))
                taken.append(call);
        }
        calls.clear();
        return taken;
    }

    QStringList calls;
    QStringList statuses;
    QStringList program;
    QStringList machines;
    QVector<ListRow> rows;
    ScriptedPrompt prompt;
    bool waiting = false;
    QStringList endedTransfers;
    QVector<TransferEnd> transferEnds;
    // Runs once, as the next wait for a request begins: what it asks of the session, it asks while a request waits.
    std::function<void()> onceWaiting;

private:
    void record(const QString& call) { calls.append(call); }
};
