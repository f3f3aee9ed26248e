/*
 * Checks how the main window reads and writes its settings file across restarts. Each test
 * prepares the settings folder, builds the program shell the way start-up does, and compares what
 * the settings page shows with what the file holds. restart() destroys the running shell before
 * making a new one, so every start reads the file afresh and only one window exists at a time. The
 * scripted prompt collects every message the program shows, so an empty list means nothing was
 * reported. init() empties the folder and the messages before each test, and cleanup() waits until
 * no top-level widget is left.
 */
#include "app/MainWindowShell.h"
#include "link/FarolinError.h"
#include "link/ServerNames.h"
#include "support/Child.h"
#include "support/ScriptedPrompt.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

namespace {

// Returns the texts of all entries of the box in list order, so the shown history can be compared
// as one list.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartShowsTheDemonstrationHostAndWritesNothing();
    void loadsStoredSettings_data();
    void loadsStoredSettings();
    void awkwardValuesSurviveARestart_data();
    void awkwardValuesSurviveARestart();
    void repeatedAddressesLeaveTheHistory();
    void refusedWriteIsShownAndTheProgramGoesOn();
    void historyRewriteIsAllOrNothing();
    void damagedFileIsReadAndSavedReadable_data();
    void damagedFileIsReadAndSavedReadable();

private:
    // The folder start-up is expected to use for settings, under the test settings folder; it ends
    // in a slash so the file name can be appended.
    QString folder() const { return TestSettingsFolder::path() + QStringLiteral("/Kelvarn/Farolin/"); }
    QString settingsFile() const { return folder() + QStringLiteral("Farolin.ini"); }
    QByteArray contents() const;
    void writeSettings(const QByteArray& bytes) const;
    void restart();
    // The settings page's boxes of the window running now.
    AddressComboBox* addressBox() const { return Child<AddressComboBox>(*m_window, "IPAddressCombo"); }
    QLineEdit* portBox() const { return Child<QLineEdit>(*m_window, "PortNumber"); }

    // Stands in for the program's message dialogs: each message it is asked to show is appended to
    // its messages list.
    ScriptedPrompt m_prompt;
    // The program as it starts: the window finds its settings where start-up looks for them.
    std::unique_ptr<MainWindowShell> m_shell;
    // Points into m_shell and is cleared before the shell is destroyed, so it never names a window
    // that is gone.
    TMainForm* m_window = nullptr;
};

void TestSettingsFile::init()
{
    TestSettingsFolder::clear();
    m_prompt.messages.clear();
}

void TestSettingsFile::cleanup()
{
    m_window = nullptr;
    m_shell.reset();
    // Retried rather than checked once, because windows closed with the shell may be deleted only
    // after the event loop has run.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QByteArray TestSettingsFile::contents() const
{
    QFile file(settingsFile());
    // Gives a marker instead of bytes when the file cannot be opened, so an absent file never
    // compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestSettingsFile::writeSettings(const QByteArray& bytes) const
{
    // Creates the whole folder chain first, since init() emptied the test folder.
    QVERIFY(QDir().mkpath(folder()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Fails the test on a short write, so no test starts from a partial file.
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestSettingsFile::restart()
{
    m_window = nullptr;
    // The old shell goes first, so its window is gone before the new one reads the file; the new
    // shell gets the same prompt, so messages from every start collect in one list.
    m_shell.reset();
    m_shell = std::make_unique<MainWindowShell>(&m_prompt);
    m_window = &m_shell->form();
}

void TestSettingsFile::firstStartShowsTheDemonstrationHostAndWritesNothing()
{
    restart();
    // At first start the settings path is the expected folder, and the history holds only the
    // demonstration host, which is selected, with port 80.
    QCOMPARE(SessionProbe::settings(m_window->session()).userFilesPath(), folder());
    QCOMPARE(Items(addressBox()), QStringList{kDemonstrationHost});
    QCOMPARE(addressBox()->currentIndex(), 0);
    QCOMPARE(addressBox()->currentText(), kDemonstrationHost);
    QCOMPARE(portBox()->text(), QStringLiteral("80"));
    // The address counts as changed although nothing was typed, yet no file has been written and
    // no message shown.
    QVERIFY(SessionProbe::settings(m_window->session()).addressChanged());
    QVERIFY(!SessionProbe::settings(m_window->session()).loading());
    QVERIFY(!QFile::exists(settingsFile()));
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestSettingsFile::loadsStoredSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("mask");
    // With only a history section, the demonstration host is still put first and the stored entry
    // follows. The port falls back to 80 and the mask to "*".
    QTest::newRow("history only") << QByteArray("[IPAddressList]\nAddress0=10.0.0.5\n")
                                  << QStringList{kDemonstrationHost, "10.0.0.5"} << 0 << kDemonstrationHost << "80"
                                  << "*";
    // Address1 is missing but Address2 is still read, while Address9 is not shown. The stored
    // SHOP-PC matches shop-pc only with letter case ignored, and the box then shows the listed
    // spelling at index 2. The mask .NC comes back as *.NC.
    QTest::newRow("gaps, Address9, stored address in other case")
        << QByteArray("[Farolin]\nIPAddress=SHOP-PC\nPort=8081\nFileMask=.NC\n"
                      "[IPAddressList]\nAddress0=10.0.0.5\nAddress2=shop-pc\nAddress9=10.0.0.9\n")
        << QStringList{kDemonstrationHost, "10.0.0.5", "shop-pc"} << 2 << "shop-pc"
        << "8081"
        << "*.NC";
    // An address not in the history leaves no row selected (index -1), but the box still shows it.
    // A port that is not a number is kept as text, and the mask O10 comes back as O10*.
    QTest::newRow("stored address not listed")
        << QByteArray("[Farolin]\nIPAddress=192.168.7.7\nPort=port\nFileMask=O10\n") << QStringList{kDemonstrationHost}
        << -1 << "192.168.7.7"
        << "port"
        << "O10*";
}

void TestSettingsFile::loadsStoredSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, port);
    QFETCH(QString, mask);
    writeSettings(file);
    restart();
    QCOMPARE(Items(addressBox()), items);
    QCOMPARE(addressBox()->currentIndex(), index);
    QCOMPARE(addressBox()->currentText(), text);
    QCOMPARE(portBox()->text(), port);
    const WorkingState& state = SessionProbe::state(m_window->session());
    const ServerSettings& settings = SessionProbe::settings(m_window->session());
    // The loaded mask comes back in its completed form with MaskChanged still set, while the
    // address and port flags are clear after loading.
    QCOMPARE(state.FileMask, mask);
    QVERIFY(!settings.addressChanged());
    QVERIFY(!settings.portChanged());
    QVERIFY(state.MaskChanged);
    QVERIFY(!settings.loading());
    // Loading writes nothing back: the file keeps exactly the bytes the test wrote.
    QCOMPARE(contents(), file);
}

void TestSettingsFile::awkwardValuesSurviveARestart_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("mask");
    // Each row puts characters into the values that the settings format uses elsewhere: blanks and
    // non-ASCII letters, backslashes, semicolons, a leading ";" or "#", and "=".
    QTest::newRow("blanks and non-ASCII") << QStringLiteral("Fräs PC 東京") << "8081"
                                          << "*.NC,*.TAP";
    QTest::newRow("separators and escapes") << QStringLiteral("\\\\shop\\nc;1") << "80;81"
                                            << "O1000;*.N?";
    QTest::newRow("comment-like and equals") << QStringLiteral(";host=a") << "#80"
                                             << "C:\\NC\\O1000.*";
}

void TestSettingsFile::awkwardValuesSurviveARestart()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, mask);
    restart();
    addressBox()->setAddressText(address);
    portBox()->setText(port);
    ChooseMask(*m_window, m_prompt, mask);
    QCOMPARE(m_window->session().fileMask(), mask);
    Child<QPushButton>(*m_window, "SettingsBackButton")->click();
    // The history section comes first because setAddressText wrote it at once, and Back then adds
    // the program's own section. Every value appears raw as UTF-8, with no quoting or escaping.
    QCOMPARE(contents(), (QStringLiteral("[IPAddressList]\nAddress0=") + kDemonstrationHost + "\nAddress1=" + address +
                          "\n[Farolin]\nIPAddress=" + address + "\nPort=" + port + "\nFileMask=" + mask + "\n")
                             .toUtf8());

    // The stored history lists the demonstration host, so after a restart it shows twice.
    restart();
    QCOMPARE(Items(addressBox()), (QStringList{kDemonstrationHost, kDemonstrationHost, address}));
    QCOMPARE(addressBox()->currentIndex(), 2);
    QCOMPARE(addressBox()->currentText(), address);
    QCOMPARE(portBox()->text(), port);
    QCOMPARE(m_window->session().fileMask(), mask);
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestSettingsFile::repeatedAddressesLeaveTheHistory()
{
    writeSettings("[Farolin]\nIPAddress=Shop-PC\n[IPAddressList]\nAddress0=demo.brevant.example\nAddress1=Shop-PC\n"
                  "Address2=shop-pc\nAddress3=10.0.0.1\nAddress4=10.0.0.1\n");
    restart();
    QCOMPARE(Items(addressBox()),
             (QStringList{kDemonstrationHost, kDemonstrationHost, "Shop-PC", "shop-pc", "10.0.0.1", "10.0.0.1"}));

    // Every copy of an exact repeat is left out; entries differing only in letter case both stay.
    addressBox()->setAddressText(QStringLiteral("10.0.0.9"));
    // Each kept entry keeps its row in the shown list as its key number. Of shown rows 0 to 6,
    // rows 0, 1, 4 and 5 are exact repeats and are dropped, which leaves Address2, Address3 and
    // the new Address6. The program's section stays as it was, ahead of the history.
    QCOMPARE(contents(), QByteArray("[Farolin]\nIPAddress=Shop-PC\n[IPAddressList]\nAddress2=Shop-PC\n"
                                    "Address3=shop-pc\nAddress6=10.0.0.9\n"));

    // Without Back the typed address is in the history only; the stored address stays.
    restart();
    QCOMPARE(Items(addressBox()), (QStringList{kDemonstrationHost, "Shop-PC", "shop-pc", "10.0.0.9"}));
    // Index 1 is Shop-PC, the stored address in its own spelling.
    QCOMPARE(addressBox()->currentIndex(), 1);
}

void TestSettingsFile::refusedWriteIsShownAndTheProgramGoesOn()
{
    restart();
    // A plain file named as if it were a folder, so the settings folder below it can never be
    // made.
    const QString blocker = TestSettingsFolder::path() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_window->session().setUserFilesPath(blocker + QStringLiteral("/Farolin/"));
    // The message one failed write is expected to give, naming the full file path.
    const QString message = QStringLiteral("Unable to write to ") + blocker + QStringLiteral("/Farolin/Farolin.ini");

    addressBox()->setAddressText(QStringLiteral("10.0.0.2"));
    // Committing the address rewrites the history at once. That fails with one message, yet the
    // box keeps the new entry.
    QCOMPARE(m_prompt.messages, QStringList{message});
    QCOMPARE(Items(addressBox()), (QStringList{kDemonstrationHost, "10.0.0.2"}));

    m_window->setPageIndex(2);
    portBox()->setText(QStringLiteral("8081"));
    Child<QPushButton>(*m_window, "SettingsBackButton")->click();
    // A failed Back gives the same message again and stays on the settings page (index 2) with
    // both change flags still set, so the edits are not lost.
    QCOMPARE(m_prompt.messages, (QStringList{message, message}));
    QCOMPARE(m_window->pageIndex(), 2);
    QVERIFY(SessionProbe::settings(m_window->session()).addressChanged());
    QVERIFY(SessionProbe::settings(m_window->session()).portChanged());

    // A later Back tries again, and succeeds once the folder can be written.
    m_window->session().setUserFilesPath(folder());
    Child<QPushButton>(*m_window, "SettingsBackButton")->click();
    // No new message arrives: the retry succeeds, the page returns to 0, and every flag is
    // cleared, the mask's too.
    QCOMPARE(m_prompt.messages.size(), 2);
    QCOMPARE(m_window->pageIndex(), 0);
    QVERIFY(!SessionProbe::settings(m_window->session()).addressChanged());
    QVERIFY(!SessionProbe::settings(m_window->session()).portChanged());
    QVERIFY(!SessionProbe::state(m_window->session()).MaskChanged);
    QVERIFY(contents().startsWith("[Farolin]\nIPAddress=10.0.0.2\nPort=8081\nFileMask="));
}

void TestSettingsFile::historyRewriteIsAllOrNothing()
{
    // The file without its history; its size becomes the file size limit below.
    const QByteArray kept("[Farolin]\nIPAddress=10.0.0.1\n");
    const QByteArray old = kept + "[IPAddressList]\nAddress1=old-a\nAddress2=old-b\n";
    writeSettings(old);
    restart();
    // 220 characters, so the rewritten history is well past the kept bytes.
    const QString longAddress = QStringLiteral("workshop-pc-") + QString(200, u'x') + QStringLiteral(".example");

    {
        // A disk that takes the file without its history but nothing more: a rewrite in steps would get as far as
        // removing the history and then fail.
        rlimit saved = {};
        // Keeps the current limit so the scope guard can restore it.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, to the size of kept; the hard limit stays, so raising it
        // back later is allowed.
        const rlimit full{rlim_t(kept.size()), saved.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        // Runs at the end of the block, so the checks below run with the normal limit and signal
        // handler.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        });
        // A new address, committed as the operator does: the history grows and is rewritten at once.
        addressBox()->setAddressText(longAddress);
    }
    QCOMPARE(m_prompt.messages, QStringList{QStringLiteral("Unable to write to ") + settingsFile()});
    // All or nothing: after the failed rewrite the file still holds the old history byte for byte,
    // not just the kept part.
    QCOMPARE(contents(), old);

    m_window->session().SaveAddressHistory();
    // With the limit gone, the full history is written: the demonstration host at Address0, the
    // two old entries at 1 and 2, and the long address appended at 3.
    QCOMPARE(contents(), kept + "[IPAddressList]\nAddress0=" + kDemonstrationHost.toUtf8() +
                             "\nAddress1=old-a\nAddress2=old-b\nAddress3=" + longAddress.toUtf8() + '\n');
}

void TestSettingsFile::damagedFileIsReadAndSavedReadable_data()
{
    // A block of 4096 NUL bytes standing for a damaged stretch of the file.
    const QByteArray nuls(4096, '\0');
    QTest::addColumn<QByteArray>("file");
    // The history and port the window shows from the damaged file.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("port");
    QTest::newRow("NUL block between sections")
        << QByteArray("[Farolin]\nPort=8081\n") + nuls + "\n[IPAddressList]\nAddress0=10.0.0.5\n"
        << QStringList{kDemonstrationHost, "10.0.0.5"} << "8081";
    // A file of nothing but NULs reads like an empty one: only the demonstration host, and port
    // 80.
    QTest::newRow("nothing but NULs") << nuls << QStringList{kDemonstrationHost} << "80";
}

void TestSettingsFile::damagedFileIsReadAndSavedReadable()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, items);
    QFETCH(QString, port);
    writeSettings(file);
    restart();
    QCOMPARE(Items(addressBox()), items);
    QCOMPARE(portBox()->text(), port);

    const QString address = QStringLiteral("10.0.0.9");
    addressBox()->setAddressText(address);
    Child<QPushButton>(*m_window, "SettingsBackButton")->click();
    // Saving over the damaged file reports no error.
    QVERIFY(m_prompt.messages.isEmpty());

    restart();
    // This start reads the file just saved, so the typed address is now the current one.
    QCOMPARE(addressBox()->currentText(), address);
    QCOMPARE(portBox()->text(), port);
    // The stored history lists the demonstration host, so after a restart it shows twice.
    QCOMPARE(Items(addressBox()), QStringList{kDemonstrationHost} + items + QStringList{address});
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
