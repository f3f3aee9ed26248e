/*
 * Keeps a copy of the session's view page as the session's signals report it, sends messages to
 * standard error and answers the filter prompt from the stored mask.
 */
#include "cli/CliView.h"

#include "cli/CliOutput.h"
#include "session/Session.h"

void CliView::attach(const Session& session)
{
    // These connections have no context object, so they stay until the session is destroyed.
    QObject::connect(&session, &Session::viewLabelChanged, [this](const QString& text) { m_viewLabel = text; });
    QObject::connect(&session, &Session::programCleared, [this] { m_program = ProgramText(); });
    QObject::connect(&session, &Session::programReady, [this](const ProgramText& program) { m_program = program; });
    QObject::connect(&session, &Session::viewReady, [this] { m_viewShown = true; });
}

void CliView::ShowMessage(const QString& text)
{
    m_output.message(text);
}

bool CliView::InputQuery(const QString&, const QString&, QString& value)
{
    // Only a never-set mask is null here; a mask set to empty text is still given as the answer.
    if (m_maskAnswer.isNull())
        return false;
    value = m_maskAnswer;
    return true;
}
