// The settings file: the address, port and file mask, and the address history of the settings page.
#include "ui/MainForm.h"

#include "link/ServerNames.h"
#include "settings/IniStore.h"
#include "ui/AddressComboBox.h"

#include <QLineEdit>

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

QString TMainForm::SettingsFileName() const
{
    return m_state.UserFilesPath + QStringLiteral("Farolin.ini");
}

void TMainForm::LoadSettings()
{
    const IniStore file(SettingsFileName());
    if (!file.exists()) {
        // Deliberately outside LoadingSettings: the change handler marks this first address as changed, so the first
        // Back writes a settings file.
        IPAddressCombo->setAddressIndex(IPAddressCombo->IndexOf(kDemonstrationHost));
        PortNumber->setText(kDefaultPort);
        return;
    }
    const QString storedAddress = file.readString(kMainSection, kAddressKey, kDemonstrationHost);
    PortNumber->setText(file.readString(kMainSection, kPortKey, kDefaultPort));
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
            IPAddressCombo->addItem(address);
    }
    const int index = IPAddressCombo->IndexOf(storedAddress);
    if (index >= 0) {
        IPAddressCombo->setAddressIndex(index);
    } else {
        IPAddressCombo->setCurrentIndex(-1);
        IPAddressCombo->setAddressText(storedAddress);
    }
}

void TMainForm::SaveSettings()
{
    IniStore file(SettingsFileName());
    file.writeString(kMainSection, kAddressKey, IPAddressCombo->currentText());
    file.writeString(kMainSection, kPortKey, PortNumber->text());
    file.writeString(kMainSection, kMaskKey, m_state.FileMask);
    m_state.AddressChanged = false;
    m_state.PortChanged = false;
    m_state.MaskChanged = false;
}

void TMainForm::SaveAddressHistory()
{
    IniStore::Entries history;
    const int count = IPAddressCombo->count();
    for (int p = 0; p < count; ++p) {
        const QString address = IPAddressCombo->itemText(p);
        if (address.isEmpty())
            continue;
        // Every copy of a repeated address is left out, not only the later ones.
        bool repeated = false;
        for (int q = 0; q < count && !repeated; ++q)
            repeated = q != p && IPAddressCombo->itemText(q) == address;
        if (!repeated)
            history.append({HistoryKey(p), address});
    }
    // The whole history in one replace of the file, so that a crash or a full disk leaves the old history or the new
    // one, never none.
    IniStore(SettingsFileName()).replaceSection(kHistorySection, history);
}
