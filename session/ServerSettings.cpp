/*
 * Keeps the server address, port and address history, and writes them to an ini settings file in
 * the user's files folder. The page's actions come in through addressCommitted, addressPicked and
 * portEdited, and changes go back out as the four signals Session forwards. While load reads the
 * file, m_loading keeps a commit from counting as the operator's change. A new or removed history
 * address rewrites the whole history section at once.
 */
#include "session/ServerSettings.h"

#include "link/QueryText.h"
#include "link/ServerNames.h"
#include "settings/IniStore.h"

#include <QScopeGuard>

namespace {

const QString kMainSection = QStringLiteral("Farolin");
const QString kHistorySection = QStringLiteral("IPAddressList");
const QString kAddressKey = QStringLiteral("IPAddress");
const QString kPortKey = QStringLiteral("Port");
const QString kMaskKey = QStringLiteral("FileMask");
const QString kDefaultPort = QStringLiteral("80");
// Only the keys Address0 through Address8 are read.
constexpr int kHistoryKeysRead = 9;

QString HistoryKey(int position)
{
    return QStringLiteral("Address") + QString::number(position);
}

} // namespace

ServerSettings::ServerSettings() : m_port(kDefaultPort), m_history{kDemonstrationHost} {}

// Case is ignored, and the first match wins.
int ServerSettings::indexOfAddress(const QString& address) const
{
    for (int i = 0; i < m_history.size(); ++i) {
        if (m_history.at(i).compare(address, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ServerSettings::addressCommitted(const QString& text)
{
    m_address = text;
    // While loading, only the text is kept, without marking a change.
    if (m_loading)
        return;
    m_addressChanged = true;
    if (!text.isEmpty()) {
        // An address already in the history changes nothing more and tells the page nothing.
        if (indexOfAddress(text) >= 0)
            return;
        m_history.append(text);
        emit historyTold(m_history);
        saveHistory();
        emit addressTold(text);
        return;
    }
    // Committing an empty text removes the picked history item and clears the pick.
    const int picked = m_pickedAddressIndex;
    if (picked < 0 || picked >= m_history.size())
        return;
    m_history.removeAt(picked);
    emit historyTold(m_history);
    saveHistory();
    emit pickTold(-1);
    m_pickedAddressIndex = -1;
    emit addressTold(QString());
}

void ServerSettings::portEdited(const QString& port)
{
    m_port = port;
    m_portChanged = true;
}

void ServerSettings::setServer(const QString& address, const QString& port)
{
    m_address = address;
    m_port = port;
}

void ServerSettings::useDefaultPortWhenEmpty()
{
    if (!m_port.isEmpty())
        return;
    m_port = kDefaultPort;
    emit portTold(m_port);
}

QString ServerSettings::baseUrl()
{
    // The server word gives way to the demonstration host over https.
    if (AddressNamesServerWord(m_address)) {
        m_address = kDemonstrationHost;
        emit addressTold(m_address);
        return QStringLiteral("https://") + m_address + kDemonstrationPath;
    }
    return QStringLiteral("http://") + m_address + u':' + m_port + u'/';
}

QString ServerSettings::fileName() const
{
    return m_userFilesPath + QStringLiteral("Farolin.ini");
}

std::optional<QString> ServerSettings::load()
{
    const IniStore file(fileName());
    if (!file.exists()) {
        // Deliberately not as loading: the change handler marks this first address as changed, so the first Back
        // writes a settings file.
        const int index = indexOfAddress(kDemonstrationHost);
        // The constructor puts the demonstration host in the history, so it is normally found.
        m_address = index >= 0 ? m_history.at(index) : QString();
        emit pickTold(index);
        // m_loading is false here, so this commit sets m_addressChanged.
        addressCommitted(m_address);
        m_port = kDefaultPort;
        emit portTold(m_port);
        return std::nullopt;
    }
    const QString storedAddress = file.readString(kMainSection, kAddressKey, kDemonstrationHost);
    m_port = file.readString(kMainSection, kPortKey, kDefaultPort);
    emit portTold(m_port);
    const QString fileMask = file.readString(kMainSection, kMaskKey, QString());
    m_addressChanged = false;
    m_portChanged = false;

    // File entries are appended after the constructor's entry, so duplicates can appear;
    // saveHistory leaves them out.
    m_loading = true;
    const auto loaded = qScopeGuard([this] { m_loading = false; });
    for (int n = 0; n < kHistoryKeysRead; ++n) {
        const QString address = file.readString(kHistorySection, HistoryKey(n), QString());
        if (!address.isEmpty())
            m_history.append(address);
    }
    emit historyTold(m_history);
    const int index = indexOfAddress(storedAddress);
    // The history's own spelling wins over the stored one when they differ only in case.
    m_address = index >= 0 ? m_history.at(index) : storedAddress;
    emit pickTold(index);
    // An address found in the history is shown through the pick instead.
    if (index < 0)
        emit addressTold(storedAddress);
    return fileMask;
}

void ServerSettings::save(const QString& fileMask)
{
    IniStore file(fileName());
    file.writeString(kMainSection, kAddressKey, m_address);
    file.writeString(kMainSection, kPortKey, m_port);
    file.writeString(kMainSection, kMaskKey, fileMask);
    m_addressChanged = false;
    m_portChanged = false;
}

void ServerSettings::saveHistory()
{
    IniStore::Entries history;
    const int count = int(m_history.size());
    for (int p = 0; p < count; ++p) {
        const QString& address = m_history.at(p);
        if (address.isEmpty())
            continue;
        // Every copy of a repeated address is left out, not only the later ones.
        bool repeated = false;
        for (int q = 0; q < count && !repeated; ++q)
            repeated = q != p && m_history.at(q) == address;
        if (!repeated)
            history.append({HistoryKey(p), address});
    }
    // The whole history in one replace of the file, so that a crash or a full disk leaves the old history or the new
    // one, never none.
    IniStore(fileName()).replaceSection(kHistorySection, history);
}
