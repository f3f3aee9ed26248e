#pragma once

#include <QProcess>
#include <QString>

// A real brevant-sim process serving a workshop folder on a free port of 127.0.0.1, for the end-to-end tests. Its
// standard output (the port line, then one line per request) goes to a log file the test can read.
class SimulatorProcess
{
public:
    SimulatorProcess(const QString& program, const QString& logPath, const QString& errorPath);
    ~SimulatorProcess();

    // Starts the simulator and waits for the line that names its port. A failure is recorded with QTest, so the
    // caller returns when QTest::currentTestFailed() says so.
    void start(const QString& workshop, const QString& speed);
    int port() const { return m_port; }
    // Asks the simulator to stop; false when it had to be killed.
    bool stop();
    QProcess& process() { return m_process; }

private:
    QString m_program;
    QString m_logPath;
    QString m_errorPath;
    QProcess m_process;
    int m_port = 0;
};
