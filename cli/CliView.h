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
    void setStatusWatcher(std::function<void(const QString&, StatusColour)> watcher) { m_statusWatcher = watcher; }

    const ProgramText& program() const { return m_program; }
    const QString& viewLabel() const { return m_viewLabel; }
    bool viewShown() const { return m_viewShown; }

    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;

    void showStatus(const QString& text, StatusColour colour) override;
    void showPath(const QString&) override {}
    void showViewLabel(const QString& text) override { m_viewLabel = text; }
    void clearProgram() override { m_program = ProgramText(); }
    void showProgram(ProgramText program) override { m_program = std::move(program); }
    void showPage(SessionPage page) override;

    void lockButtons() override {}
    void unlockButtons() override {}
    void paintNow() override {}
    void showWaiting(bool) override {}
    void transferEnded(const QString&) override {}

    void clearRows() override {}
    void rowsAppended(const ListRows&, int) override {}
    void repaintRows() override {}
    void showMachines(const QStringList&, int) override {}

    void showAddress(const QString&) override {}
    void showAddressHistory(const QStringList&) override {}
    void showAddressPick(int) override {}
    void showPort(const QString&) override {}

private:
    CliOutput& m_output;
    QString m_maskAnswer;
    std::function<void(const QString&, StatusColour)> m_statusWatcher;
    ProgramText m_program;
    QString m_viewLabel;
    bool m_viewShown = false;
};
