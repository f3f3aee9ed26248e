#include "session/Listings.h"

#include "link/ReplyDocument.h"
#include "session/Session.h"
#include "session/SessionView.h"

#include <algorithm>

namespace {

int CappedCount(int count)
{
    return std::min(count, kMaxListRows);
}

QStringView EntryValue(const IniDocument& reply, const IniDocument::Line* entry)
{
    return entry ? reply.value(*entry) : QStringView();
}

} // namespace

void Session::ClearFileList()
{
    m_view.rowsCleared();
    m_rows.clear();
}

void Session::LoadFolderList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    const int count = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    const int first = m_rows.size();
    if (count <= 0) {
        m_rows.useText(kNoSubfolders);
        m_rows.appendFolder(kNoSubfolders);
    } else {
        SetPathLabel(QStringLiteral("Loading..."));
        const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"Folder", CappedCount(count));
        m_rows.useText(reply.text());
        m_rows.reserve(entries.size());
        for (const IniDocument::Line* entry : entries)
            m_rows.appendFolder(EntryValue(reply, entry));
    }
    m_view.rowsAppended(m_rows, first);
}

void Session::LoadFileList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    m_state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int first = m_rows.size();
    const QVector<const IniDocument::Line*> entries =
        ReadNumberedEntries(reply, u"File", CappedCount(ReadReplyInteger(reply, QStringLiteral("FileCount"), 0)));
    m_rows.useText(reply.text());
    m_rows.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        m_rows.appendFile(EntryValue(reply, entry));
    m_view.rowsAppended(m_rows, first);
}

void Session::RefreshPathLabel()
{
    SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
    m_view.listingDone();
    m_view.paintNow();
}

void Session::LoadMachineList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    const int count = CappedCount(ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0));
    const QString current = ReadReplyString(reply, QStringLiteral("CurrentMachine"), QString());
    if (count <= 0)
        return;
    QStringList machines;
    machines.reserve(count);
    for (const IniDocument::Line* entry : ReadNumberedEntries(reply, u"Machine", count))
        machines.append(EntryValue(reply, entry).toString());
    int selected = -1;
    if (!current.isEmpty()) {
        for (int i = 0; i < machines.size(); ++i) {
            if (SameTextAscii(machines.at(i), current)) {
                selected = i;
                break;
            }
        }
    }
    m_machines = std::move(machines);
    m_selectedMachine = selected;
    m_view.machinesChanged(m_machines, selected);
}
