// The settings file: the address, port and file mask, and the address history of the settings page.
#include "link/ServerNames.h"
#include "session/Session.h"
#include "session/SessionView.h"
#include "settings/IniStore.h"

namespace {

const QString kMainSection = QStringLiteral("Farolin");
const QString kHistorySection = QStringLiteral("IPAddressList");
const QString kAddressKey = QStringLiteral("IPAddress");
const QString kPortKey = QStringLiteral("Port");
const QString kMaskKey = QStringLiteral("FileMask");
const QString kDefaultPort = QStringLiteral("80");
constexpr int kHistoryKeysRead = 9;

QString HistoryKey(int position)
{
    return QStringLiteral("Address") + QString::number(position);
}

} // namespace

QString Session::SettingsFileName() const
{
    return m_state.UserFilesPath + QStringLiteral("Farolin.ini");
}

void Session::LoadSettings()
{
    const IniStore file(SettingsFileName());
    if (!file.exists()) {
        // Deliberately outside LoadingSettings: the change handler marks this first address as changed, so the first
        // Back writes a settings file.
        const int index = IndexOfAddress(kDemonstrationHost);
        m_address = index >= 0 ? m_addressHistory.at(index) : QString();
        m_view.addressPickChanged(index);
        AddressCommitted(m_address);
        m_port = kDefaultPort;
        m_view.portChanged(m_port);
        return;
    }
    const QString storedAddress = file.readString(kMainSection, kAddressKey, kDemonstrationHost);
    m_port = file.readString(kMainSection, kPortKey, kDefaultPort);
    m_view.portChanged(m_port);
    m_state.SetFileMask(file.readString(kMainSection, kMaskKey, QString()));
    m_state.AddressChanged = false;
    m_state.PortChanged = false;

    m_state.LoadingSettings = true;
    struct ClearLoading {
        bool& flag;
        ~ClearLoading() { flag = false; }
    } clearLoading{m_state.LoadingSettings};

    for (int n = 0; n < kHistoryKeysRead; ++n) {
        const QString address = file.readString(kHistorySection, HistoryKey(n), QString());
        if (!address.isEmpty())
            m_addressHistory.append(address);
    }
    m_view.addressHistoryChanged(m_addressHistory);
    const int index = IndexOfAddress(storedAddress);
    m_address = index >= 0 ? m_addressHistory.at(index) : storedAddress;
    m_view.addressPickChanged(index);
    if (index < 0)
        m_view.addressChanged(storedAddress);
}

void Session::SaveSettings()
{
    IniStore file(SettingsFileName());
    file.writeString(kMainSection, kAddressKey, m_address);
    file.writeString(kMainSection, kPortKey, m_port);
    file.writeString(kMainSection, kMaskKey, m_state.FileMask);
    m_state.AddressChanged = false;
    m_state.PortChanged = false;
    m_state.MaskChanged = false;
}

void Session::SaveAddressHistory()
{
    IniStore::Entries history;
    const int count = int(m_addressHistory.size());
    for (int p = 0; p < count; ++p) {
        const QString& address = m_addressHistory.at(p);
        if (address.isEmpty())
            continue;
        // Every copy of a repeated address is left out, not only the later ones.
        bool repeated = false;
        for (int q = 0; q < count && !repeated; ++q)
            repeated = q != p && m_addressHistory.at(q) == address;
        if (!repeated)
            history.append({HistoryKey(p), address});
    }
    // The whole history in one replace of the file, so that a crash or a full disk leaves the old history or the new
    // one, never none.
    IniStore(SettingsFileName()).replaceSection(kHistorySection, history);
}
