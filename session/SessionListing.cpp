// The session's steps around the listing: what a listing or machine reply changes, told to the view.
#include "link/ReplyDocument.h"
#include "session/Session.h"

void Session::ClearFileList()
{
    emit rowsCleared();
    m_listing.clear();
}

void Session::LoadFolderList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetCurrentPath(ReadReplyString(reply, QStringLiteral("Path"), QString()));
    const int first = m_listing.rows().size();
    if (ReadReplyInteger(reply, QStringLiteral("FolderCount"), 0) > 0)
        SetPathLabel(Session::tr("Loading..."));
    const Failure cutShort = m_listing.appendFolders(reply);
    if (m_exchange.lastFailure().ok())
        SetFailure(cutShort);
    emit rowsAppended(m_listing.rows(), first);
}

void Session::LoadFileList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.SetFileMask(ReadReplyString(reply, QStringLiteral("Mask"), QStringLiteral("*")));
    m_state.ServerMode = ReadReplyInteger(reply, QStringLiteral("Mode"), 0);
    const int first = m_listing.rows().size();
    const Failure cutShort = m_listing.appendFiles(reply);
    if (m_exchange.lastFailure().ok())
        SetFailure(cutShort);
    emit rowsAppended(m_listing.rows(), first);
}

void Session::RefreshPathLabel()
{
    SetPathLabel(PathForDisplay(m_state.GetCurrentPath()) + m_state.GetFileMask());
    emit listingDone();
    letEventsRun();
}

void Session::ListReply()
{
    // A command that ran while this one let events run (Home pressed during a Refresh) has listed its own reply,
    // which the document now holds: the list shows that reply once.
    if (!m_listing.rows().isEmpty())
        ClearFileList();
    LoadFolderList();
    LoadFileList();
    RefreshPathLabel();
}

void Session::ShowFolderReply(QByteArrayView body)
{
    LoadReplyDocument(m_state.ReplyDocument, body);
    ListReply();
}

void Session::LoadMachineList()
{
    const IniDocument& reply = m_state.ReplyDocument;
    m_state.DefaultExt = ReadReplyString(reply, QStringLiteral("DefaultExt"), QStringLiteral("*"));
    const std::optional<Failure> cutShort = m_listing.readMachines(reply);
    if (!cutShort)
        return;
    if (m_exchange.lastFailure().ok())
        SetFailure(*cutShort);
    emit machinesChanged(m_listing.machines(), m_listing.selectedMachineIndex());
}
