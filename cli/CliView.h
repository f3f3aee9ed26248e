#pragma once

#include "session/Prompt.h"
#include "state/ProgramText.h"

class CliOutput;
class Session;

// What a run without a window shows of a session: messages go to standard error, the filter prompt is answered with
// the --mask text, and the view command's program is kept for the command to print. Everything else a window would
// paint is read from the session after the command instead.
class CliView : public Prompt
{
public:
    explicit CliView(CliOutput& output) : m_output(output) {}

    // Follows the session's view page: its program, its label and whether the view command showed it.
    void attach(const Session& session);

    // The answer to the filter prompt; without one the prompt counts as cancelled.
    void setMaskAnswer(const QString& mask) { m_maskAnswer = mask; }

    const ProgramText& program() const { return m_program; }
    const QString& viewLabel() const { return m_viewLabel; }
    bool viewShown() const { return m_viewShown; }

    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;

private:
    CliOutput& m_output;
    QString m_maskAnswer;
    ProgramText m_program;
    QString m_viewLabel;
    bool m_viewShown = false;
};
