/*
 * Drives the settings page of a shown main window with real key presses, mouse clicks and
 * clipboard pastes, then checks the address history, the port and what lands in the settings file.
 * The helpers type(), pick(), clearAddress() and paste() each replace a box's text the way an
 * operator would, and all except pick() end with Return, which commits it. The address history is
 * written as soon as it changes, while address, port and mask are written only by the Back button.
 * A fake server is used where a test checks that the stored values reach it. Every test starts
 * from an empty settings folder and a new window whose prompt collects any messages.
 */
#include "link/ServerNames.h"
#include "support/Child.h"
#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "support/SessionProbe.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/MainForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The demonstration host as UTF-8, the form it takes in the file's bytes.
const QByteArray kDemo = kDemonstrationHost.toUtf8();

} // namespace

class TestSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingPickingClearingAndBack();
    void typedAddressIsKeptAsTyped_data();
    void typedAddressIsKeptAsTyped();
    void closingTheWindowSavesNothing();
    void pastedLineBreaksAreDropped_data();
    void pastedLineBreaksAreDropped();
    void filterDialogDropsPastedLineBreaks();
    void historyIsTheSessionsOwn();
    void addressListRowsAre19High();

private:
    QByteArray contents() const;
    void openSettingsPage();
    void type(QWidget* box, const QString& text);
    void pick(int row);
    void clearAddress();
    void paste(QWidget* box, const QString& text);
    AddressComboBox* addressBox() const { return Child<AddressComboBox>(*m_window, "IPAddressCombo"); }
    QLineEdit* portBox() const { return Child<QLineEdit>(*m_window, "PortNumber"); }

    ScriptedPrompt m_prompt;
    // Made directly, without the start-up shell; cleanup() destroys it.
    std::unique_ptr<TMainForm> m_window;
};

void TestSettingsPage::init()
{
    TestSettingsFolder::clear();
    Timings timings;
    // A zero slide time for page changes; checks on the page index still wait with QTRY_COMPARE.
    timings.slideMs = 0;
    m_window = std::make_unique<TMainForm>(UserFilesFolder(), &m_prompt, timings);
    m_window->show();
    // Key and mouse input reach the window only once it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSettingsPage::cleanup()
{
    m_window.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QByteArray TestSettingsPage::contents() const
{
    QFile file(m_window->session().SettingsFileName());
    // Reads the file the session itself names; an absent or unreadable file gives the marker
    // "<missing>".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestSettingsPage::openSettingsPage()
{
    QTest::mouseClick(Child<QPushButton>(*m_window, "SettingsButton"), Qt::LeftButton);
    // Waits for the page change; index 2 is the settings page.
    QTRY_COMPARE(m_window->pageIndex(), 2);
}

void TestSettingsPage::type(QWidget* box, const QString& text)
{
    box->setFocus();
    // Ctrl+A selects the current text, so the typed text replaces it instead of joining it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestSettingsPage::pick(int row)
{
    AddressComboBox* combo = addressBox();
    // The pick is confirmed by the picked index changing, so a click on the row already selected
    // could not be told apart from no pick at all.
    QVERIFY2(combo->currentIndex() != row, "the pick must change the selection");
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    // Moves the mouse over the row first, then clicks at the same point, the row's centre in the
    // popup's viewport.
    QTest::mouseMove(list->viewport(), centre);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(!list->isVisible());
    // Waits for the session to record the row, after which the box must show that row's text.
    QTRY_COMPARE(SessionProbe::settings(m_window->session()).pickedAddressIndex(), row);
    QCOMPARE(combo->currentText(), combo->itemText(row));
}

void TestSettingsPage::clearAddress()
{
    QLineEdit* edit = addressBox()->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Select all and Backspace leave the edit empty; Return then commits the empty address.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestSettingsPage::paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // Confirms the clipboard really holds the text, so a failure here is not blamed on the paste.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestSettingsPage::typingPickingClearingAndBack()
{
    AddressComboBox* combo = addressBox();
    ChooseMask(*m_window, m_prompt, QStringLiteral("*.NC"));
    openSettingsPage();

    // A new address is added after the demonstration host (2 entries) and the history is written
    // at once, before any Back.
    type(combo->lineEdit(), QStringLiteral("192.168.1.20"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("192.168.1.20"));
    QCOMPARE(contents(), "[IPAddressList]\nAddress0=" + kDemo + "\nAddress1=192.168.1.20\n");

    // Already listed in other letter case: nothing added, nothing written.
    QFile::remove(m_window->session().SettingsFileName());
    type(combo->lineEdit(), kDemonstrationHost.toUpper());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(contents(), QByteArray("<missing>"));
    type(combo->lineEdit(), QStringLiteral("192.168.1.20"));
    QCOMPARE(contents(), QByteArray("<missing>"));

    QPushButton* backButton = Child<QPushButton>(*m_window, "SettingsBackButton");
    // Back writes only the program's section here; the history has not changed and is not written
    // again.
    QTest::mouseClick(backButton, Qt::LeftButton);
    QTRY_COMPARE(m_window->pageIndex(), 0);
    QCOMPARE(contents(), QByteArray("[Farolin]\nIPAddress=192.168.1.20\nPort=80\nFileMask=*.NC\n"));

    // No flag set: Back writes nothing, so an outside change of the file stays.
    QFile file(m_window->session().SettingsFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An outside edit of the file, which unchanged settings must leave alone.
    file.write("[Farolin]\nPort=9999\n");
    file.close();
    openSettingsPage();
    QTest::mouseClick(backButton, Qt::LeftButton);
    QTRY_COMPARE(m_window->pageIndex(), 0);
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=9999\n"));

    openSettingsPage();
    type(portBox(), QStringLiteral("8081"));
    QTest::mouseClick(backButton, Qt::LeftButton);
    QTRY_COMPARE(m_window->pageIndex(), 0);
    // A changed port makes Back write all three values: Port is updated where it stands, and
    // IPAddress and FileMask, absent from the outside version, are added after it.
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=8081\nIPAddress=192.168.1.20\nFileMask=*.NC\n"));

    // Picking an entry and clearing the box removes exactly that entry.
    openSettingsPage();
    QCOMPARE(combo->currentIndex(), 1);
    // Row 0 is the demonstration host, while row 1, the typed address, is current from the earlier
    // typing.
    pick(0);
    clearAddress();
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("192.168.1.20"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(SessionProbe::settings(m_window->session()).pickedAddressIndex(), -1);
    // The history now holds only the typed address. It is written at once, after the program's
    // section.
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=8081\nIPAddress=192.168.1.20\nFileMask=*.NC\n[IPAddressList]\n"
                                    "Address0=192.168.1.20\n"));

    // Clearing again without opening the list removes nothing.
    type(combo->lineEdit(), QStringLiteral("10.1.1.1"));
    const QByteArray withTyped("[Farolin]\nPort=8081\nIPAddress=192.168.1.20\nFileMask=*.NC\n[IPAddressList]\n"
                               "Address0=192.168.1.20\nAddress1=10.1.1.1\n");
    QCOMPARE(contents(), withTyped);
    clearAddress();
    // An entry is removed only when it was picked from the list first. Without a pick, the empty
    // commit keeps both entries and writes nothing.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(contents(), withTyped);

    // The hardware Back key returns without saving the changed address.
    type(combo->lineEdit(), QStringLiteral("10.1.1.1"));
    // The retyped address is flagged as changed, so the next steps show that the hardware Back key
    // drops the change unsaved.
    QVERIFY(SessionProbe::settings(m_window->session()).addressChanged());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    // The window is sent a release, not a press, of Qt::Key_Back.
    QApplication::sendEvent(m_window.get(), &release);
    QTRY_COMPARE(m_window->pageIndex(), 0);
    QCOMPARE(contents(), withTyped);
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestSettingsPage::typedAddressIsKeptAsTyped_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entries");
    // Each row types an address that a completion could widen or re-case: a prefix of a listed
    // address, a single letter, and the demonstration host in capitals. The entries column counts
    // the demonstration host too.
    QTest::newRow("a longer address is listed") << "127.0.0.12"
                                                << "127.0.0.1" << 3;
    QTest::newRow("the demonstration host starts with the letter") << QString() << "d" << 2;
    QTest::newRow("listed in other letter case") << QString() << kDemonstrationHost.toUpper() << 1;
}

void TestSettingsPage::typedAddressIsKeptAsTyped()
{
    QFETCH(QString, listed);
    QFETCH(QString, typed);
    QFETCH(int, entries);
    FakeServer server;
    // Any request gets a reply with Status Ready, which the status label is expected to show.
    server.setDefaultReply(FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\n"));
    AddressComboBox* combo = addressBox();
    openSettingsPage();
    if (!listed.isEmpty())
        type(combo->lineEdit(), listed);
    // The fake server's port, so that a status command can reach it.
    type(portBox(), QString::number(server.port()));

    type(combo->lineEdit(), typed);

    QCOMPARE(combo->lineEdit()->text(), typed);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), entries);
    QTest::mouseClick(Child<QPushButton>(*m_window, "SettingsBackButton"), Qt::LeftButton);
    QTRY_COMPARE(m_window->pageIndex(), 0);
    // Back stores the address exactly as typed, not a completed or listed spelling.
    QVERIFY2(contents().contains("\nIPAddress=" + typed.toUtf8() + "\n"), contents().constData());

    // The commands go to the address typed.
    if (typed == server.address()) {
        QTest::mouseClick(Child<QPushButton>(*m_window, "StatusButton"), Qt::LeftButton);
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(Child<QLabel>(*m_window, "StatusLabel")->text(), QStringLiteral("Ready"));
    }
}

void TestSettingsPage::closingTheWindowSavesNothing()
{
    openSettingsPage();
    type(portBox(), QStringLiteral("8081"));
    type(addressBox()->lineEdit(), QStringLiteral("10.0.0.7"));
    QVERIFY(SessionProbe::settings(m_window->session()).portChanged());
    QVERIFY(SessionProbe::settings(m_window->session()).addressChanged());

    QFile file(m_window->session().SettingsFileName());
    // Closing must succeed, and the window is destroyed before the file is read.
    QVERIFY(m_window->close());
    m_window.reset();

    // Only the address history, which is written as soon as it changes.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Neither the typed port nor the typed address reaches the file, only the history written when
    // the address was committed.
    QCOMPARE(file.readAll(), "[IPAddressList]\nAddress0=" + kDemo + "\nAddress1=10.0.0.7\n");
}

void TestSettingsPage::pastedLineBreaksAreDropped_data()
{
    QTest::addColumn<bool>("intoPort");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // The first row tries to slip a section and a key in through the port: the line breaks go and
    // the rest stays as one line of text. The other rows paste a real port or address that ends in
    // CR LF.
    QTest::newRow("a section and a key pasted into the port") << true << "81\n[Farolin]\nIPAddress=other"
                                                              << "81[Farolin]IPAddress=other";
    QTest::newRow("a port copied with its line break") << true << "%1\r\n"
                                                       << "%1";
    QTest::newRow("an address copied with its line break") << false << "%1\r\n"
                                                           << "%1";
}

void TestSettingsPage::pastedLineBreaksAreDropped()
{
    QFETCH(bool, intoPort);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\n"));
    const QString port = QString::number(server.port());
    // "%1" stands for what the fake server listens on.
    const QString own = intoPort ? port : server.address();
    // Fills "%1" with the server's port or address; texts without "%" stay as they are.
    const auto filled = [&own](const QString& text) { return text.contains(u'%') ? text.arg(own) : text; };
    pasted = filled(pasted);
    kept = filled(kept);
    openSettingsPage();
    if (intoPort) {
        // Sets the other box to the server's value, so the stored settings can reach the server.
        type(addressBox()->lineEdit(), server.address());
        paste(portBox(), pasted);
        QCOMPARE(portBox()->text(), kept);
    } else {
        type(portBox(), port);
        paste(addressBox()->lineEdit(), pasted);
        QCOMPARE(addressBox()->currentText(), kept);
    }
    QTest::mouseClick(Child<QPushButton>(*m_window, "SettingsBackButton"), Qt::LeftButton);
    QTRY_COMPARE(m_window->pageIndex(), 0);

    // One line a key, and no section but the program's own.
    const QList<QByteArray> lines = contents().split('\n');
    QStringList sections;
    for (const QByteArray& line : lines) {
        if (line.startsWith('['))
            sections.append(QString::fromUtf8(line));
    }
    // Exactly two sections: the history first, as it was written when the address was typed, then
    // the program's own. The pasted bracket text made none.
    QCOMPARE(sections, (QStringList{"[IPAddressList]", "[Farolin]"}));
    QVERIFY2(lines.contains("Port=" + (intoPort ? kept : port).toUtf8()), contents().constData());
    // The stored address is still the server's, so the pasted IPAddress key changed nothing.
    QVERIFY2(lines.contains("IPAddress=" + server.address().toUtf8()), contents().constData());

    // A copied address or port just works.
    if (kept != own)
        return;
    QTest::mouseClick(Child<QPushButton>(*m_window, "StatusButton"), Qt::LeftButton);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(Child<QLabel>(*m_window, "StatusLabel")->text(), QStringLiteral("Ready"));
}

void TestSettingsPage::filterDialogDropsPastedLineBreaks()
{
    // The real dialog, not the scripted prompt: its entry is a box of its own.
    FakeServer server;
    server.setDefaultReply(FakeServer::Reply::Body("[Brevant]\r\nStatus=Ready\r\nPath=C:\\NC\r\n"));
    m_window.reset();
    Timings timings;
    timings.slideMs = 0;
    // No prompt is passed, so the window shows its own dialog for the file filter.
    m_window = std::make_unique<TMainForm>(UserFilesFolder(), nullptr, timings);
    addressBox()->setAddressText(server.address());
    portBox()->setText(QString::number(server.port()));
    // The page that holds FolderSearchButton, set before the window is shown.
    m_window->setPageIndex(3);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QTimer answer;
    answer.setInterval(10);
    // The click below blocks while the modal dialog runs, so a timer polling every 10 ms finds the
    // dialog from inside its event loop. It then stops itself and pastes the mask with its line
    // break into the dialog's line edit, and the Return sent by paste() accepts it.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        paste(dialog->findChild<QLineEdit*>(), QStringLiteral("*.NC\r\n"));
    });
    answer.start();
    QTest::mouseClick(Child<QPushButton>(*m_window, "FolderSearchButton"), Qt::LeftButton);

    // One request after the dialog closes, carrying the mask without its CR LF, between the
    // query's separators.
    QCOMPARE(server.requestCount(), 1);
    QVERIFY2(server.lastRequestLine().contains(QStringLiteral("&mask=*.NC&")), qPrintable(server.lastRequestLine()));
}

void TestSettingsPage::historyIsTheSessionsOwn()
{
    AddressComboBox* combo = addressBox();
    openSettingsPage();
    type(combo->lineEdit(), QStringLiteral("10.0.0.7"));
    const QStringList history{kDemonstrationHost, QStringLiteral("10.0.0.7")};
    // Committing an address adds it to the session's history as well as to the box.
    QCOMPARE(m_window->session().addressHistory(), history);
    const auto shown = [combo] {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    };
    QCOMPARE(shown(), history);

    // What the list shows never changes what the session holds.
    combo->clear();
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(m_window->session().addressHistory(), history);

    // Shown anew from the session's own list, the whole list is refilled from it.
    emit m_window->session().addressHistoryChanged(m_window->session().addressHistory());
    QCOMPARE(shown(), history);
    QCOMPARE(m_window->session().addressHistory(), history);
}

void TestSettingsPage::addressListRowsAre19High()
{
    AddressComboBox* combo = addressBox();
    openSettingsPage();
    // Two entries, so more than one row is measured.
    type(combo->lineEdit(), QStringLiteral("10.0.0.7"));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    for (int row = 0; row < combo->count(); ++row)
        QCOMPARE(list->visualRect(list->model()->index(row, 0)).height(), 19);
    combo->hidePopup();
    QTRY_VERIFY(!list->isVisible());
}

QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
