#pragma once

#include "session/SessionView.h"
#include "support/ScriptedPrompt.h"

#include <QStringList>

#include <functional>
#include <utility>

// A view without widgets that writes down, in order, everything a session asks it to show, answers the session's
// prompts from a script, and keeps the rows, machines and program text it was given.
class RecordingView : public SessionView
{
public:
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
    void statusChanged(const QString& text, int serverMode) override
    {
        // The colours the window gives the modes.
        const char* name = serverMode == 1 ? "aqua" : serverMode == 2 ? "lime" : "red";
        record(QStringLiteral("status %1 (%2)").arg(text, QLatin1String(name)));
        statuses.append(text);
    }
    void pathChanged(const QString& text) override { record(QStringLiteral("path ") + text); }
    void viewLabelChanged(const QString& text) override { record(QStringLiteral("view label ") + text); }
    void programCleared() override
    {
        record(QStringLiteral("clear program"));
        program.clear();
    }
    void programReady(ProgramText text) override
    {
        record(QStringLiteral("program"));
        for (qsizetype i = 0; i < text.lineCount(); ++i)
            program.append(text.line(i).toString());
    }
    void viewReady() override { record(QStringLiteral("view ready")); }
    void busyChanged(bool busy) override { record(busy ? QStringLiteral("lock") : QStringLiteral("unlock")); }
    void paintNow() override { record(QStringLiteral("paint")); }
    // Kept apart from the calls, so that the sequences of the other steps read as before.
    void waitingChanged(bool on) override
    {
        waiting = on;
        if (on && onceWaiting)
            std::exchange(onceWaiting, nullptr)();
    }
    void rowsCleared() override
    {
        record(QStringLiteral("clear rows"));
        rows.clear();
    }
    void rowsAppended(const ListRows& all, int first) override
    {
        record(QStringLiteral("rows +%1").arg(all.size() - first));
        for (int i = first; i < all.size(); ++i)
            rows.append(all.at(i));
    }
    void listingDone() override { record(QStringLiteral("listing done")); }
    // Kept apart from the calls, as the waits are.
    void transferEnded(TransferEnd end, const QString& status) override
    {
        endedTransfers.append(status);
        transferEnds.append(end);
    }
    void machinesChanged(const QStringList& list, int selected) override
    {
        record(QStringLiteral("machines %1 [%2]").arg(list.join(u',')).arg(selected));
        machines = list;
    }
    void addressChanged(const QString& text) override { record(QStringLiteral("address ") + text); }
    void addressHistoryChanged(const QStringList& history) override
    {
        record(QStringLiteral("history ") + history.join(u','));
    }
    void addressPickChanged(int index) override { record(QStringLiteral("pick %1").arg(index)); }
    void portChanged(const QString& port) override { record(QStringLiteral("port ") + port); }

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
