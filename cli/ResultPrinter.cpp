#include "cli/ResultPrinter.h"

#include "cli/CliOutput.h"
#include "session/Listings.h"
#include "session/Session.h"

#include <QJsonArray>

void ResultPrinter::status()
{
    if (m_output.json()) {
        m_output.object({{"status", m_session.lastStatus()},
                         {"mode", m_session.serverMode()},
                         {"machine", m_session.GetSelectedMachine()}});
        return;
    }
    m_output.line(m_session.lastStatus());
}

void ResultPrinter::machines()
{
    const QStringList& machines = m_session.machines();
    QJsonArray list;
    for (int i = 0; i < machines.size(); ++i) {
        const bool current = i == m_session.selectedMachineIndex();
        list.append(QJsonObject{{"name", machines.at(i)}, {"current", current}});
        if (!m_output.json())
            m_output.line((current ? QStringLiteral("* ") : QStringLiteral("  ")) + machines.at(i));
    }
    if (m_output.json())
        m_output.object({{"machines", list}, {"current", m_session.GetSelectedMachine()}});
}

void ResultPrinter::listing()
{
    QJsonArray folders;
    QJsonArray files;
    QStringList lines{m_session.currentPath() + m_session.fileMask()};
    const ListRows& rows = m_session.rows();
    for (int i = 0; i < rows.size(); ++i) {
        const ListRow row = rows.at(i);
        if (row.folder) {
            // The session keeps the placeholder row's text in English whatever the window shows.
            if (row.text == kNoSubfolders)
                continue;
            folders.append(QJsonObject{{"name", row.text}});
            lines.append(row.text + u'\\');
        } else {
            files.append(QJsonObject{{"name", row.text}, {"detail", row.detail}});
            lines.append(row.text + u'\t' + row.detail);
        }
    }
    if (m_output.json()) {
        m_output.object({{"path", m_session.currentPath()},
                         {"mask", m_session.fileMask()},
                         {"folders", folders},
                         {"files", files},
                         {"status", m_session.lastStatus()}});
        return;
    }
    for (const QString& line : lines)
        m_output.line(line);
}

void ResultPrinter::watchedStatus(const QString& status)
{
    if (status == m_lastWatchedStatus)
        return;
    m_lastWatchedStatus = status;
    if (m_output.json())
        m_output.object({{"status", status}, {"mode", m_session.serverMode()}});
    else
        m_output.liveStatus(status);
}

void ResultPrinter::transferOutcome(const QString& status, const QString& outcome)
{
    if (m_output.json())
        m_output.object({{"status", status}, {"outcome", outcome}});
}
