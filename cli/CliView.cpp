#include "cli/CliView.h"

#include "cli/CliOutput.h"

void CliView::ShowMessage(const QString& text)
{
    m_output.message(text);
}

bool CliView::InputQuery(const QString&, const QString&, QString& value)
{
    if (m_maskAnswer.isNull())
        return false;
    value = m_maskAnswer;
    return true;
}

void CliView::statusChanged(const QString& text, int serverMode)
{
    if (m_statusWatcher)
        m_statusWatcher(text, serverMode);
}
