#pragma once

#include <QJsonObject>
#include <QString>
#include <QTextStream>

// Where a run's words go: results to standard output (plain lines, or one JSON object per line with --json), messages
// to standard error. A transfer's status is one line rewritten in place on a terminal, one line per change otherwise.
class CliOutput
{
public:
    CliOutput(QTextStream& out, QTextStream& err, bool terminal);

    bool json() const { return m_json; }
    void setJson(bool json) { m_json = json; }

    void line(const QString& text);
    void object(const QJsonObject& object);
    // "farolin-cli: " and the text, on one line of standard error.
    void message(const QString& text);
    void errorLine(const QString& text);

    // A transfer's status as it changes; endLiveStatus closes the rewritten line, so later output starts afresh.
    void liveStatus(const QString& text);
    void endLiveStatus();

private:
    QTextStream& m_out;
    QTextStream& m_err;
    bool m_terminal;
    bool m_json = false;
    bool m_liveLineOpen = false;
};
