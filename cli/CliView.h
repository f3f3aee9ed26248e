#pragma once

#include "session/SessionView.h"
#include "state/ProgramText.h"

#include <functional>
#include <utility>

class CliOutput;

// The session's view for a run without a window: messages go to standard error, the filter prompt is answered with
// the --mask text, and what a command shows is kept for the command to print. Everything else a window would paint
// is read from the session after the command instead.
class CliView : public SessionView
{
public:
    explicit CliView(CliOutput& output) : m_output(output) {}

    // The answer to the filter prompt; without one the prompt counts as cancelled.
    void setMaskAnswer(const QString& mask) { m_maskAnswer = mask; }
    // Called with every status the session shows, while set.
    void setStatusWatcher(std::function<void(const QString&, int)> watcher) { m_statusWatcher = watcher; }

    const ProgramText& program() const { return m_program; }
    const QString& viewLabel() const { return m_viewLabel; }
    bool viewShown() const { return m_viewShown; }

    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;

    void statusChanged(const QString& text, int serverMode) override;
    void pathChanged(const QString&) override {}
    void viewLabelChanged(const QString& text) override { m_viewLabel = text; }
    void programCleared() override { m_program = ProgramText(); }
    void programReady(ProgramText program) override { m_program = std::move(program); }
    void viewReady() override { m_viewShown = true; }

    void busyChanged(bool) override {}
    void paintNow() override {}
    void waitingChanged(bool) override {}
    void transferEnded(TransferEnd, const QString&) override {}

    void rowsCleared() override {}
    void rowsAppended(const ListRows&, int) override {}
    void listingDone() override {}
    void machinesChanged(const QStringList&, int) override {}

    void addressChanged(const QString&) override {}
    void addressHistoryChanged(const QStringList&) override {}
    void addressPickChanged(int) override {}
    void portChanged(const QString&) override {}

private:
    CliOutput& m_output;
    QString m_maskAnswer;
    std::function<void(const QString&, int)> m_statusWatcher;
    ProgramText m_program;
    QString m_viewLabel;
    bool m_viewShown = false;
};
