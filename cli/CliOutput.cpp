#include "cli/CliOutput.h"

#include <QJsonDocument>

namespace {

// A status such as a socket error spans two lines; a message or a watched status is one line here.
QString OneLine(const QString& text)
{
    QString line = text;
    return line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
}

} // namespace

CliOutput::CliOutput(QTextStream& out, QTextStream& err, bool terminal) : m_out(out), m_err(err), m_terminal(terminal)
{
}

void CliOutput::line(const QString& text)
{
    endLiveStatus();
    m_out << text << '\n';
    m_out.flush();
}

void CliOutput::object(const QJsonObject& object)
{
    line(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void CliOutput::message(const QString& text)
{
    errorLine(QStringLiteral("farolin-cli: ") + OneLine(text));
}

void CliOutput::errorLine(const QString& text)
{
    endLiveStatus();
    m_err << text << '\n';
    m_err.flush();
}

void CliOutput::liveStatus(const QString& status)
{
    const QString text = OneLine(status);
    if (!m_terminal) {
        line(text);
        return;
    }
    // Back to the start of the line and erase what the last status left there.
    m_out << "\r\x1b[K" << text;
    m_out.flush();
    m_liveLineOpen = true;
}

void CliOutput::endLiveStatus()
{
    if (!m_liveLineOpen)
        return;
    m_liveLineOpen = false;
    m_out << '\n';
    m_out.flush();
}
