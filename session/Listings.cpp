#include "session/Listings.h"

#include "link/ReplyDocument.h"
#include "session/Session.h"
#include "session/SessionView.h"

#include <algorithm>

namespace {

constexpr int kFolderTextOffset = 40;

int CappedCount(int count)
{
    return std::min(count, kMaxListRows);
}

ListRow FolderRow(const QString& text)
{
    ListRow row;
    row.text = text;
    row.tag = FolderRowTag;
    row.textOffset = kFolderTextOffset;
    row.hasPicture = true;
    return row;
}

} // namespace

void Session::ClearFileList()
{
    m_rows.clear();
    m_view.clearRows();
}

void Session::LoadFolderList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    const int count = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    QVector<ListRow> rows;
    if (count <= 0) {
        rows.append(FolderRow(kNoSubfolders));
    } else {
        SetPathLabel(QStringLiteral("Loading..."));
        rows.reserve(CappedCount(count));
        for (int i = 0; i < CappedCount(count); ++i)
            rows.append(FolderRow(ReadReplyString(reply, QStringLiteral("Folder%1").arg(i), QString())));
    }
    m_rows.append(rows);
    m_view.appendRows(rows);
}

void Session::LoadFileList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    m_state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int count = CappedCount(ReadReplyInteger(reply, QStringLiteral("FileCount"), 0));
    QVector<ListRow> rows;
    rows.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const QString value = ReadReplyString(reply, QStringLiteral("File%1").arg(i), QString());
        ListRow row;
        const qsizetype split = value.indexOf(u';');
        row.text = split < 0 ? value : value.left(split);
        row.detail = split < 0 ? value : value.mid(split + 1);
        rows.append(std::move(row));
    }
    m_rows.append(rows);
    m_view.appendRows(rows);
}

void Session::RefreshPathLabel()
{
    SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
    m_view.repaintRows();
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
    for (int i = 0; i < count; ++i)
        machines.append(ReadReplyString(reply, QStringLiteral("Machine%1").arg(i), QString()));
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
    m_view.showMachines(m_machines, selected);
}
