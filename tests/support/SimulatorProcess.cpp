#include "support/SimulatorProcess.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

SimulatorProcess::SimulatorProcess(const QString& program, const QString& logPath, const QString& errorPath)
    : m_program(program), m_logPath(logPath), m_errorPath(errorPath)
{
    m_process.setStandardOutputFile(logPath);
    m_process.setStandardErrorFile(errorPath);
}

SimulatorProcess::~SimulatorProcess()
{
    stop();
}

void SimulatorProcess::start(const QString& workshop, const QString& speed)
{
    m_process.start(m_program, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--root"), workshop,
                                QStringLiteral("--speed"), speed});
    QVERIFY2(m_process.waitForStarted(5000), qPrintable(m_process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(m_logPath).contains('\n') || m_process.state() != QProcess::Running, 10000);
    const QByteArray log = ReadAll(m_logPath);
    const QByteArray firstLine = log.left(log.indexOf('\n'));
    QVERIFY2(firstLine.startsWith("listening on 127.0.0.1:"), ReadAll(m_errorPath).constData());
    m_port = firstLine.mid(firstLine.lastIndexOf(':') + 1).toInt();
    QVERIFY(m_port > 0);
}

bool SimulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.terminate();
    if (m_process.waitForFinished(10000))
        return true;
    m_process.kill();
    m_process.waitForFinished(5000);
    return false;
}
