#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The server the session talks to and the settings file that keeps it: the address, the port, the history of
// addresses that the settings page offers, and what has changed since the file was written. The file lives in the
// folder of the user's files and holds the file mask too, which the session keeps with the requests.
class ServerSettings : public QObject
{
    Q_OBJECT

public:
    ServerSettings();

    const QString& address() const { return m_address; }
    const QString& port() const { return m_port; }
    const QStringList& history() const { return m_history; }
    // The history item the operator picked last on the settings page; -1 for none.
    int pickedAddressIndex() const { return m_pickedAddressIndex; }
    // The address or the port changed since the settings file was read or written.
    bool addressChanged() const { return m_addressChanged; }
    bool portChanged() const { return m_portChanged; }
    // The settings file is being read.
    bool loading() const { return m_loading; }

    // The settings page: the address text as it stands at every change; the address committed, which a new address
    // adds to the history (written at once) and an emptied one removes the picked item from; an item picked; the
    // port edited.
    void addressEdited(const QString& text) { m_address = text; }
    void addressCommitted(const QString& text);
    void addressPicked(int index) { m_pickedAddressIndex = index; }
    void portEdited(const QString& port);
    // The address and port without the settings page's history rules, for a driver without one.
    void setServer(const QString& address, const QString& port);
    // A request goes to port 80 when none is given; the page shows it.
    void useDefaultPortWhenEmpty();
    // The start of every request URL: the demonstration host over TLS when the address names the server word (the
    // host is then written back into the address), else the address and port.
    QString baseUrl();

    // The folder of the user's files, where the settings file lives; the settings file itself.
    void setUserFilesPath(const QString& path) { m_userFilesPath = path; }
    const QString& userFilesPath() const { return m_userFilesPath; }
    QString fileName() const;
    // Reads the settings file, and gives the file mask it holds; nothing when there is no file, when the first
    // address of the history is taken as a new one, so that the first Back writes a file.
    std::optional<QString> load();
    // Writes the address, the port and this mask; nothing has changed after it.
    void save(const QString& fileMask);
    // Writes the address history again, as a new address does.
    void saveHistory();

signals:
    // What the settings page shows changed: the address text, the history, the picked history item (-1 for none), the
    // port.
    void addressTold(const QString& text);
    void historyTold(const QStringList& history);
    void pickTold(int index);
    void portTold(const QString& port);

private:
    int indexOfAddress(const QString& address) const;

    QString m_address;
    QString m_port;
    QStringList m_history;
    QString m_userFilesPath;
    int m_pickedAddressIndex = -1;
    bool m_addressChanged = false;
    bool m_portChanged = false;
    // While the file is read, the page's echo of the address is no change of the operator's.
    bool m_loading = false;
};
