/*
 * Loads the folder, file and machine lists into the session from the reply held in
 * m_state.ReplyDocument. Each load also stores the path, mask, mode or default extension that the
 * reply carries. New rows are appended after the ones already there, and the view is told from the
 * first new row. A cut-short failure is recorded only when the last exchange succeeded, so an
 * earlier failure is not overwritten. RefreshPathLabel then replaces the "Loading..." label and
 * tells the view the listing is done.
 */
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

// A reply without a length header that lost its end on the way shows it only here: its count promises more entries
// than it holds. A count past kMaxListRows is not believed, so it promises nothing.
Failure CutShort(int count, const QVector<const IniDocument::Line*>& entries, const QString& entry)
{
    if (count <= 0 || count > kMaxListRows)
        return {};
    const auto held =
        std::count_if(entries.cbegin(), entries.cend(), [](const IniDocument::Line* line) { return line != nullptr; });
    if (held >= count)
        return {};
    // Plural by adding "s": a count of 3 with "folder" gives "3 folders".
    const QString promised = QString::number(count) + u' ' + entry + (count == 1 ? QString() : QStringLiteral("s"));
    return {FailureKind::CutShort, 0,
            QStringLiteral("the reply was cut short: it promises %1 and holds %2").arg(promised).arg(held)};
}

} // namespace

void Session::ClearFileList()
{
    // The view lets go of the rows before they are cleared.
    m_view.rowsCleared();
    m_rows.clear();
}

void Session::LoadFolderList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    const int count = ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0);
    // Taken before any append, so the view is given only the rows this reply adds.
    const int first = m_rows.size();
    if (count <= 0) {
        m_rows.useText(kNoSubfolders);
        m_rows.appendFolder(kNoSubfolders);
    } else {
        // Shown only while a real folder list is read; the placeholder path skips it.
        SetPathLabel(QStringLiteral("Loading..."));
        const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"Folder", CappedCount(count));
        m_rows.useText(reply.text());
        m_rows.reserve(entries.size());
        for (const IniDocument::Line* entry : entries)
            m_rows.appendFolder(EntryValue(reply, entry));
        // A failure already recorded for this exchange stays as it was.
        if (m_exchange.lastFailure().ok())
            SetFailure(CutShort(count, entries, QStringLiteral("folder")));
    }
    m_view.rowsAppended(m_rows, first);
}

void Session::LoadFileList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    // A reply without a mask gives "*".
    m_state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    m_state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int first = m_rows.size();
    const int count = ReadReplyInteger(reply, QStringLiteral("FileCount"), 0);
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"File", CappedCount(count));
    m_rows.useText(reply.text());
    m_rows.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        m_rows.appendFile(EntryValue(reply, entry));
    if (m_exchange.lastFailure().ok())
        SetFailure(CutShort(count, entries, QStringLiteral("file")));
    m_view.rowsAppended(m_rows, first);
}

void Session::RefreshPathLabel()
{
    // The mask is written straight after the displayed path.
    SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
    m_view.listingDone();
    m_view.paintNow();
}

void Session::LoadMachineList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    // Read before the count check, so it is taken even from a reply that lists no machines.
    m_state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    const int count = ReadReplyInteger(reply, QStringLiteral("MachineCount"), 0);
    const QString current = ReadReplyString(reply, QStringLiteral("CurrentMachine"), QString());
    // With no machines, the old list and the view are left untouched.
    if (count <= 0)
        return;
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(reply, u"Machine", CappedCount(count));
    QStringList machines;
    machines.reserve(entries.size());
    for (const IniDocument::Line* entry : entries)
        machines.append(EntryValue(reply, entry).toString());
    // The failure is set before the selection is worked out, and the cut-short list is still
    // shown.
    if (m_exchange.lastFailure().ok())
        SetFailure(CutShort(count, entries, QStringLiteral("machine")));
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
