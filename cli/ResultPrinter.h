#pragma once

#include <QString>

class CliOutput;
class Session;

// What a run prints on standard output, as plain lines or, with --json, one JSON object per result.
class ResultPrinter
{
public:
    ResultPrinter(const Session& session, CliOutput& output) : m_session(session), m_output(output) {}

    // The server's status; with --json its mode and the current machine too.
    void status();
    // The machines, the current one marked.
    void machines();
    // The listing the last folder command left.
    void listing();
    // A watched transfer's status, once per change.
    void watchedStatus(const QString& status);
    // How a transfer run ended, for --json: "done", "canceled", "unfinished", "unreachable" or "started".
    void transferOutcome(const QString& status, const QString& outcome);

private:
    const Session& m_session;
    CliOutput& m_output;
    QString m_lastWatchedStatus;
};
