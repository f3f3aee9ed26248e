// The server the session talks to and its settings file, on their own: what a first start, a settings file and the
// settings page's edits make of the address, the port and the history, what is written, and the request's base URL.
#include "link/ServerNames.h"
#include "session/ServerSettings.h"
#include "support/RecordingView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The part with a view that writes down what it is told, and a folder of its own for the settings file.
struct Settings {
    Settings()
    {
        view.attach(settings);
        settings.setUserFilesPath(folder.path() + u'/');
    }

    QByteArray file() const
    {
        QFile file(settings.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool write(const QByteArray& text) const
    {
        QFile file(settings.fileName());
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    QTemporaryDir folder;
    RecordingView view;
    ServerSettings settings;
};

} // namespace

class TestServerSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstStartTakesTheDemonstrationHostAsNew();
    void settingsFileGivesTheServer();
    void committedAddress_data();
    void committedAddress();
    void savedOnlyWhatChanged();
    void historyLeavesOutRepeatedAddresses();
    void baseUrl_data();
    void baseUrl();
};

void TestServerSettings::firstStartTakesTheDemonstrationHostAsNew()
{
    Settings s;
    QCOMPARE(s.settings.load(), std::nullopt);

    QCOMPARE(s.settings.address(), kDemonstrationHost);
    QCOMPARE(s.settings.port(), QStringLiteral("80"));
    QCOMPARE(s.settings.history(), QStringList{kDemonstrationHost});
    QCOMPARE(s.view.take(), (QStringList{"pick 0", "port 80"}));
    // Marked as changed, so that the first time the page is left a settings file is written; nothing is written yet.
    QVERIFY(s.settings.addressChanged());
    QVERIFY(!s.settings.loading());
    QVERIFY(!QFile::exists(s.settings.fileName()));
}

void TestServerSettings::settingsFileGivesTheServer()
{
    Settings s;
    const QByteArray text =
        "[Farolin]\nIPAddress=10.0.0.9\nPort=8080\nFileMask=.NC\n[IPAddressList]\nAddress0=10.0.0.7\n";
    QVERIFY(s.write(text));

    QCOMPARE(s.settings.load(), std::optional<QString>(QStringLiteral(".NC")));

    // An address the history lacks stands in the box as typed text.
    QCOMPARE(s.settings.address(), QStringLiteral("10.0.0.9"));
    QCOMPARE(s.settings.port(), QStringLiteral("8080"));
    QCOMPARE(s.settings.history(), (QStringList{kDemonstrationHost, "10.0.0.7"}));
    QCOMPARE(s.view.take(),
             (QStringList{"port 8080", "history " + kDemonstrationHost + ",10.0.0.7", "pick -1", "address 10.0.0.9"}));
    QVERIFY(!s.settings.addressChanged());
    QVERIFY(!s.settings.portChanged());
    QVERIFY(!s.settings.loading());
    // Reading the settings writes nothing.
    QCOMPARE(s.file(), text);
}

void TestServerSettings::committedAddress_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("told");
    const QString demo = kDemonstrationHost;
    QTest::newRow("new") << "10.0.0.2" << -1 << QStringList{demo, "10.0.0.7", "10.0.0.2"}
                         << QStringList{"history " + demo + ",10.0.0.7,10.0.0.2", "address 10.0.0.2"};
    // Addresses compare without regard to case, as host names do.
    QTest::newRow("known") << demo.toUpper() << -1 << QStringList{demo, "10.0.0.7"} << QStringList{};
    QTest::newRow("emptied, an item picked")
        << QString() << 1 << QStringList{demo} << QStringList{"history " + demo, "pick -1", "address "};
    QTest::newRow("emptied, nothing picked") << QString() << -1 << QStringList{demo, "10.0.0.7"} << QStringList{};
}

void TestServerSettings::committedAddress()
{
    QFETCH(QString, committed);
    QFETCH(int, picked);
    QFETCH(QStringList, history);
    QFETCH(QStringList, told);
    Settings s;
    QVERIFY(s.write("[Farolin]\nIPAddress=10.0.0.7\n[IPAddressList]\nAddress0=10.0.0.7\n"));
    s.settings.load();
    s.settings.addressPicked(picked);
    s.view.take();

    s.settings.addressCommitted(committed);

    QCOMPARE(s.settings.address(), committed);
    QCOMPARE(s.settings.history(), history);
    QCOMPARE(s.view.take(), told);
    QVERIFY(s.settings.addressChanged());
    // A changed history is written at once, the whole of it.
    QStringList written;
    for (int i = 0; i < history.size(); ++i)
        written.append(QStringLiteral("Address%1=%2").arg(i).arg(history.at(i)));
    const QString file = QString::fromUtf8(s.file());
    if (!told.isEmpty())
        QVERIFY2(file.contains(written.join(u'\n')), qPrintable(file));
    else
        QVERIFY2(!file.contains(kDemonstrationHost), qPrintable(file));
    if (picked >= 0 && committed.isEmpty())
        QCOMPARE(s.settings.pickedAddressIndex(), -1);
}

void TestServerSettings::savedOnlyWhatChanged()
{
    Settings s;
    QVERIFY(s.write("[Farolin]\nIPAddress=10.0.0.7\nPort=80\n"));
    s.settings.load();
    s.settings.portEdited(QStringLiteral("8081"));
    QVERIFY(s.settings.portChanged());
    QVERIFY(!s.settings.addressChanged());

    s.settings.save(QStringLiteral("*.NC"));

    QVERIFY(!s.settings.portChanged());
    QVERIFY(!s.settings.addressChanged());
    QCOMPARE(s.file(), QByteArray("[Farolin]\nIPAddress=10.0.0.7\nPort=8081\nFileMask=*.NC\n"));
}

void TestServerSettings::historyLeavesOutRepeatedAddresses()
{
    Settings s;
    // The file's history repeats an address; reading keeps both copies, as the box shows them.
    QVERIFY(s.write("[IPAddressList]\nAddress0=10.0.0.7\nAddress1=10.0.0.8\nAddress2=10.0.0.7\n"));
    s.settings.load();
    QCOMPARE(s.settings.history(), (QStringList{kDemonstrationHost, "10.0.0.7", "10.0.0.8", "10.0.0.7"}));

    s.settings.saveHistory();

    // Every copy of the repeated address is left out, and the others keep their positions.
    QCOMPARE(s.file(),
             QByteArray("[IPAddressList]\nAddress0=" + kDemonstrationHost.toUtf8() + "\nAddress2=10.0.0.8\n"));
}

void TestServerSettings::baseUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("address and port") << "10.0.0.7"
                                      << "8080"
                                      << "http://10.0.0.7:8080/" << QStringList{};
    QTest::newRow("no port") << "10.0.0.7" << QString() << "http://10.0.0.7:80/" << QStringList{"port 80"};
    QTest::newRow("the server word") << "My BREVANT"
                                     << "8080"
                                     << "https://" + kDemonstrationHost + kDemonstrationPath
                                     << QStringList{"address " + kDemonstrationHost};
}

void TestServerSettings::baseUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, url);
    QFETCH(QStringList, told);
    Settings s;
    s.settings.setServer(address, port);

    s.settings.useDefaultPortWhenEmpty();
    QCOMPARE(s.settings.baseUrl(), url);

    QCOMPARE(s.view.take(), told);
    // Neither is a change of the operator's.
    QVERIFY(!s.settings.addressChanged());
    QVERIFY(!s.settings.portChanged());
}

QTEST_GUILESS_MAIN(TestServerSettings)
#include "tst_serversettings.moc"
