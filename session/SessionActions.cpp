// The decisions behind the controls' events: which command a click runs and when, the file name, a row tap, the
// machine pick, and the settings page's address history.
#include "link/ServerNames.h"
#include "session/Listings.h"
#include "session/Session.h"

namespace {

// The extension starts at the last ".", unless a "\" or ":" comes after it.
bool HasExtension(const QString& name)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == u'.')
            return true;
        if (c == u'\\' || c == u':')
            return false;
    }
    return false;
}

} // namespace

bool Session::TakeCommandClick()
{
    StopNotifyPolling();
    return !m_state.Busy;
}

void Session::CommandClick(CommandType command_type)
{
    if (TakeCommandClick())
        MyCommand(command_type);
}

void Session::FolderPageClick(CommandType command_type)
{
    m_state.Busy = false;
    CommandClick(command_type);
    enable_buttons();
}

void Session::PrepareReset()
{
    StopNotifyPolling();
    m_state.Busy = false;
    // The two texts of a client that the server no longer takes, read in the status the operator sees: the server's
    // own status, or the failure of the last exchange.
    if (m_lastStatus.contains(QLatin1String("Error #65"), Qt::CaseSensitive) ||
        m_lastStatus.contains(QLatin1String("400 Bad Request"), Qt::CaseSensitive))
        m_exchange.renewClient();
}

void Session::ResetClick()
{
    PrepareReset();
    CommandClick(CommandType::Reset);
}

void Session::ChooseFileName(const QString& name)
{
    m_state.SetFileName(m_state.GetCurrentPath() + (HasExtension(name) ? name : name + m_state.DefaultExt));
}

void Session::ChooseFilePath(const QString& path)
{
    m_state.SetFileName(path);
}

Session::TappedRow Session::RowTapped(int row)
{
    if (row < 0 || row >= m_listing.rows().size())
        return TappedRow::None;
    m_state.DownFolder = m_listing.rows().text(row);
    if (m_listing.rows().isFolder(row))
        return TappedRow::Folder;
    m_state.SetFileName(m_state.GetCurrentPath() + m_state.DownFolder);
    return TappedRow::File;
}

void Session::OpenTappedFolder()
{
    if (m_commandsRunning > 0)
        return;
    MyCommand(m_state.DownFolder == kNoSubfolders ? CommandType::UpLevel : CommandType::DownLevel);
}

void Session::MachinePicked(int index)
{
    m_listing.pickMachine(index);
}

int Session::RevertMachinePick()
{
    return m_listing.revertMachinePick();
}

void Session::LeaveSettings()
{
    if (m_settings.addressChanged() || m_settings.portChanged() || m_state.MaskChanged)
        SaveSettings();
}

void Session::LoadSettings()
{
    if (const std::optional<QString> fileMask = m_settings.load())
        m_state.SetFileMask(*fileMask);
}

void Session::SaveSettings()
{
    m_settings.save(m_state.FileMask);
    m_state.MaskChanged = false;
}
