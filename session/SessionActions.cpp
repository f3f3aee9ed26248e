// The decisions behind the controls' events: which command a click runs and when, the file name, a row tap, the
// machine pick, and the settings page's address history.
#include "link/ServerNames.h"
#include "session/Listings.h"
#include "session/Session.h"
#include "session/SessionView.h"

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
    if (row < 0 || row >= m_rows.size())
        return TappedRow::None;
    m_state.DownFolder = m_rows.text(row);
    if (m_rows.isFolder(row))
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
    m_selectedMachine = index >= 0 && index < m_machines.size() ? index : -1;
}

int Session::RevertMachinePick()
{
    m_selectedMachine = m_serverMachine;
    return m_serverMachine;
}

int Session::IndexOfAddress(const QString& address) const
{
    for (int i = 0; i < m_addressHistory.size(); ++i) {
        if (m_addressHistory.at(i).compare(address, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Session::AddressCommitted(const QString& text)
{
    m_address = text;
    if (m_state.LoadingSettings)
        return;
    m_state.AddressChanged = true;
    if (!text.isEmpty()) {
        if (IndexOfAddress(text) >= 0)
            return;
        m_addressHistory.append(text);
        m_view.addressHistoryChanged(m_addressHistory);
        SaveAddressHistory();
        m_view.addressChanged(text);
        return;
    }
    const int picked = m_state.PickedAddressIndex;
    if (picked < 0 || picked >= m_addressHistory.size())
        return;
    m_addressHistory.removeAt(picked);
    m_view.addressHistoryChanged(m_addressHistory);
    SaveAddressHistory();
    m_view.addressPickChanged(-1);
    m_state.PickedAddressIndex = -1;
    m_view.addressChanged(QString());
}

void Session::AddressPicked(int index)
{
    m_state.PickedAddressIndex = index;
}

void Session::PortEdited(const QString& port)
{
    m_port = port;
    m_state.PortChanged = true;
}

void Session::LeaveSettings()
{
    if (m_state.AddressChanged || m_state.PortChanged || m_state.MaskChanged)
        SaveSettings();
}

void Session::setServer(const QString& address, const QString& port)
{
    m_address = address;
    m_port = port;
}
