// The real window against a real brevant-sim process: an operator's whole session, a reset in the middle of a
// transfer, and names that try to leave the workshop folder.

#include "sim/FolderCopy.h"
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/SimulatorProcess.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/ProgramView.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Written beside the workshop; tests check that it is never changed and that its marker text never
// appears in a view.
const QByteArray kSentinel = "%\r\nO9999 (OUTSIDE THE WORKSHOP)\r\nM30\r\n%\r\n";

// A file that cannot be opened reads as empty, so a missing file fails a content comparison
// instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below a folder with its content: equal snapshots mean nothing was written, replaced, added or removed.
QMap<QString, QByteArray> Snapshot(const QString& dir)
{
    // Keys are full paths, so a rename shows up as one key gone and one added.
    QMap<QString, QByteArray> entries;
    // Hidden and system entries are included so that nothing written under the folder escapes the
    // comparison.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders get a marker instead of content, so an empty folder that appears still changes
        // the snapshot.
        entries.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : ReadAll(path));
    }
    return entries;
}

// Row texts in model order, including placeholder rows such as "No Subfolders".
QStringList RowTexts(const FileListModel& model)
{
    QStringList texts;
    for (int i = 0; i < model.rowCount(); ++i)
        texts << model.row(i).text;
    return texts;
}

// A program file as the view page shows it: one memo line per line, no break after the last.
QString AsShown(const QByteArray& program)
{
    // For example, "%\r\nM30\r\n" becomes "%\nM30": each CRLF turns into LF, and only the one
    // final break is dropped.
    QString text = QString::fromLatin1(program);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void operatorSession();
    void resetStopsTransfer_data();
    void resetStopsTransfer();
    void namesLeavingTheWorkshopAreRefused_data();
    void namesLeavingTheWorkshopAreRefused();
    void parentFoldersAreRefused_data();
    void parentFoldersAreRefused();

private:
    // Starts the simulator on a free port and points the window at it.
    void startSimulator(const QString& speed);
    // Fills the machine list and lists the current machine's home folder.
    void openHomeFolder();
    TMainForm& form() { return *m_window->form; }
    QString workshop() const { return m_dir->path() + QStringLiteral("/outer/workshop"); }
    QString sentinel() const { return m_dir->path() + QStringLiteral("/outer/outside.NC"); }
    // The log sits in its own temporary folder, so the simulator writing to it never changes a
    // snapshot of m_dir.
    QString logPath() const { return m_logDir->path() + QStringLiteral("/sim.log"); }

    // The workshop is served from outer/workshop, so that names climbing one, two or three folders out of the home
    // folder all land inside this folder, where a snapshot sees them; outer/outside.NC is the file they aim at.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_logDir;
    // Null in a test that never got to start the simulator; cleanup checks for that.
    std::unique_ptr<SimulatorProcess> m_sim;
    std::unique_ptr<WindowFixture> m_window;
};

// Runs before every test row, so each row gets a fresh copy of the demo workshop and an unchanged
// sentinel.
void TestEndToEnd::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_logDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_logDir->isValid());
    QVERIFY(sim::CopyFolder(QStringLiteral(BREVANT_SIM_DEMO_DIR "/workshop"), workshop()));
    QFile outside(sentinel());
    QVERIFY(outside.open(QIODevice::WriteOnly));
    // A short write would leave a sentinel that later byte comparisons could not rely on.
    QCOMPARE(outside.write(kSentinel), kSentinel.size());
    outside.close();
    // The window is made last, once the folders it will be pointed at exist.
    m_window = std::make_unique<WindowFixture>();
}

void TestEndToEnd::cleanup()
{
    // The window goes before the simulator it talks to is stopped.
    m_window.reset();
    if (m_sim && m_sim->process().state() != QProcess::NotRunning) {
        // The simulator must stop on request with a normal exit and code 0, so a crash during the
        // test fails it here.
        QVERIFY2(m_sim->stop(), "brevant-sim did not stop when asked to");
        QCOMPARE(m_sim->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_sim->process().exitCode(), 0);
    }
    m_sim.reset();
    // The folders are removed only after the process that serves and logs into them is gone.
    m_logDir.reset();
    m_dir.reset();
}

void TestEndToEnd::startSimulator(const QString& speed)
{
    m_sim = std::make_unique<SimulatorProcess>(QStringLiteral(BREVANT_SIM_PATH), logPath(),
                                               m_logDir->path() + QStringLiteral("/sim.err"));
    m_sim->start(workshop(), speed);
    // A failed start shows up only as the test's failed state, so the port is not read. Callers
    // check the same state again.
    if (QTest::currentTestFailed())
        return;
    const int port = m_sim->port();

    Child<AddressComboBox>(form(), "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(form(), "PortNumber")->setText(QString::number(port));
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
}

// The status click fills the machine list and selects VMC-500. The folder page is index 3, and the
// refresh lists MILL with the *.NC filter.
void TestEndToEnd::openHomeFolder()
{
    QTest::mouseClick(Child<QPushButton>(form(), "StatusButton"), Qt::LeftButton);
    QCOMPARE(Child<QComboBox>(form(), "MachineComboBox")->currentText(), QStringLiteral("VMC-500"));
    QTest::mouseClick(Child<QPushButton>(form(), "FolderButton"), Qt::LeftButton);
    QTRY_COMPARE(form().pageIndex(), 3);
    QTest::mouseClick(Child<QPushButton>(form(), "RefreshFoldersButton"), Qt::LeftButton);
    // The path label separates each folder with a backslash and a space.
    QCOMPARE(Child<QLabel>(form(), "PathLabel")->text(), QStringLiteral("C:\\ NC\\ MILL\\ *.NC"));
}

// Follows one operator through status, choosing a machine, browsing and searching folders,
// viewing, sending and receiving, all against the simulator's files.
void TestEndToEnd::operatorSession()
{
    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    TMainForm& form = this->form();

    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QLabel* statusLabel = Child<QLabel>(form, "StatusLabel");
    QCOMPARE(statusLabel->text(), QStringLiteral("Ready"));
    QStringList machines;
    QComboBox* machineBox = Child<QComboBox>(form, "MachineComboBox");
    for (int i = 0; i < machineBox->count(); ++i)
        machines << machineBox->itemText(i);
    QCOMPARE(machines, (QStringList{"VMC-500", "LATHE-250", "ROUTER-3"}));
    QCOMPARE(machineBox->currentText(), QStringLiteral("VMC-500"));

    // Picking the lathe makes the server switch to its home folder, file filter and extension.
    machineBox->setCurrentIndex(1);
    // The switch completes within setCurrentIndex: the extension is checked without waiting, and
    // the simulator's log already holds the machine command.
    QCOMPARE(SessionProbe::state(form.session()).DefaultExt, QStringLiteral(".MIN"));
    QVERIFY(ReadAll(logPath()).contains(" GET /?command=machine&version=1&machine=LATHE-250&mask="));

    QTest::mouseClick(Child<QPushButton>(form, "FolderButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 3);
    QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);
    QLabel* pathLabel = Child<QLabel>(form, "PathLabel");
    QCOMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ LATHE\\ *.MIN"));
    FileListModel* rows = Child<FileListModel>(form, "FileListRows");
    QCOMPARE(RowTexts(*rows), (QStringList{"No Subfolders", "O2000.MIN", "O2001.MIN", "O2002.MIN"}));

    QTest::mouseClick(Child<QPushButton>(form, "UpLevelButton"), Qt::LeftButton);
    QCOMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ *.MIN"));
    QCOMPARE(RowTexts(*rows), (QStringList{"ARCHIVE", "LATHE", "MILL", "ROUTER"}));
    // Row 2 of ARCHIVE, LATHE, MILL, ROUTER is MILL. The *.MIN filter carries over, so MILL lists
    // only its subfolder.
    form.FileListViewItemClick(2);
    QTRY_COMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ MILL\\ *.MIN"));
    QCOMPARE(RowTexts(*rows), QStringList{"FIXTURES"});
    QTest::mouseClick(Child<QPushButton>(form, "UpLevelButton"), Qt::LeftButton);
    QCOMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ *.MIN"));
    QTest::mouseClick(Child<QPushButton>(form, "HomeFolderButton"), Qt::LeftButton);
    QCOMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ LATHE\\ *.MIN"));

    // The answer is queued before the click whose prompt consumes it.
    m_window->prompt.answers.enqueue({true, QStringLiteral("*1.MIN")});
    QTest::mouseClick(Child<QPushButton>(form, "FolderSearchButton"), Qt::LeftButton);
    QCOMPARE(pathLabel->text(), QStringLiteral("C:\\ NC\\ LATHE\\ *1.MIN"));
    QCOMPARE(RowTexts(*rows), (QStringList{"No Subfolders", "O2001.MIN"}));
    // Row 0 is the "No Subfolders" placeholder, so row 1 is O2001.MIN; picking a file returns to
    // page 0.
    form.FileListViewItemClick(1);
    QTRY_COMPARE(form.pageIndex(), 0);
    QCOMPARE(Child<QLabel>(form, "FilenameLabel")->text(), QStringLiteral("C:\\ NC\\ LATHE\\ O2001.MIN"));

    QTest::mouseClick(Child<QPushButton>(form, "ViewFileButton"), Qt::LeftButton);
    QCOMPARE(form.pageIndex(), 4);
    QCOMPARE(Child<QLabel>(form, "ViewLabel")->text(), QStringLiteral("C:\\ NC\\ LATHE\\ O2001.MIN"));
    // The memo must match the file on disk byte for byte, once line breaks are turned into the
    // memo's form.
    QCOMPARE(Child<ProgramView>(form, "ViewMemo")->toPlainText(),
             AsShown(ReadAll(workshop() + QStringLiteral("/LATHE/O2001.MIN"))));
    QTest::mouseClick(Child<QPushButton>(form, "ViewBackButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 0);

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);
    QTRY_COMPARE(statusLabel->text(), QStringLiteral("Finished Sending"));
    // The transfer's watch must have stopped before the next transfer begins.
    QTRY_VERIFY(!form.session().notificationTimer().isActive());

    // A typed name without an extension gets the machine's.
    const QString received = workshop() + QStringLiteral("/LATHE/O7771.MIN");
    QVERIFY(!QFile::exists(received));
    m_window->prompt.answers.enqueue({true, QStringLiteral("O7771")});
    form.FileNameButtonClick();
    QCOMPARE(Child<QLabel>(form, "FilenameLabel")->text(), QStringLiteral("C:\\ NC\\ LATHE\\ O7771.MIN"));
    QTest::mouseClick(Child<QPushButton>(form, "ReceiveButton"), Qt::LeftButton);
    QTRY_COMPARE(statusLabel->text(), QStringLiteral("Finished Receiving"));
    QTRY_VERIFY(!form.session().notificationTimer().isActive());
    // The simulator writes the received program with a header naming the machine it came from.
    QVERIFY(ReadAll(received).startsWith("%\r\nO7771 (RECEIVED FROM LATHE-250)\r\n"));

    QTest::mouseClick(Child<QPushButton>(form, "FolderButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 3);
    QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);
    QCOMPARE(RowTexts(*rows), (QStringList{"No Subfolders", "O2001.MIN", "O7771.MIN"}));
    QVERIFY(ButtonsUsable(form));
}

// Each row gives the name to type, whether the transfer is a receive, and the start of the status
// text while it runs.
void TestEndToEnd::resetStopsTransfer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("receive");
    QTest::addColumn<QString>("running");

    // The typed name without an extension is shown with the machine's .NC added.
    QTest::newRow("send") << QStringLiteral("O1000") << false << QStringLiteral("Sending O1000.NC ");
    QTest::newRow("receive") << QStringLiteral("O7001") << true << QStringLiteral("Waiting for VMC-500...");
}

void TestEndToEnd::resetStopsTransfer()
{
    QFETCH(QString, typed);
    QFETCH(bool, receive);
    QFETCH(QString, running);

    // At half the line's speed a send of O1000.NC takes five seconds and a receive waits six before it starts, so the
    // reset always comes while the transfer runs.
    startSimulator(QStringLiteral("0.5"));
    if (QTest::currentTestFailed())
        return;
    TMainForm& form = this->form();
    openHomeFolder();
    // Taken before the name is chosen. The reset must leave the tree exactly as it was, so even a
    // partly received file would fail the comparison.
    const QMap<QString, QByteArray> before = Snapshot(m_dir->path());

    m_window->prompt.answers.enqueue({true, typed});
    form.FileNameButtonClick();
    QTest::mouseClick(receive ? Child<QPushButton>(form, "ReceiveButton") : Child<QPushButton>(form, "SendButton"),
                      Qt::LeftButton);
    QLabel* statusLabel = Child<QLabel>(form, "StatusLabel");
    // Checked without waiting: the click returns while the transfer is still running, at the slow
    // speed set above.
    QVERIFY2(statusLabel->text().startsWith(running), qPrintable(statusLabel->text()));
    QVERIFY(form.session().notificationTimer().isActive());

    QTest::mouseClick(Child<QPushButton>(form, "ResetButton"), Qt::LeftButton);
    QCOMPARE(statusLabel->text(), QStringLiteral("Canceled"));
    QVERIFY(!form.session().notificationTimer().isActive());
    QVERIFY(ButtonsUsable(form));
    // A fresh status request shows the simulator ready again after the cancel.
    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QCOMPARE(statusLabel->text(), QStringLiteral("Ready"));
    QCOMPARE(Snapshot(m_dir->path()), before);
}

// Home is workshop/MILL, so workshop/MILL/../../outside.NC is outer/outside.NC, the sentinel.
// Three levels up lands in m_dir itself, which the snapshot still covers.
void TestEndToEnd::namesLeavingTheWorkshopAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");

    const QString outside = QStringLiteral("..\\..\\outside.NC");
    QTest::newRow("view a file beside the workshop") << outside << QStringLiteral("view");
    QTest::newRow("send a file beside the workshop") << outside << QStringLiteral("send");
    QTest::newRow("receive over a file beside the workshop") << outside << QStringLiteral("receive");
    QTest::newRow("receive with forward slashes") << QStringLiteral("../../outside.NC") << QStringLiteral("receive");
    QTest::newRow("receive a new file further out")
        << QStringLiteral("..\\..\\..\\escaped") << QStringLiteral("receive");
    // MILL/FIXTURES, then three levels up: MILL, workshop, outer, and so again the sentinel.
    QTest::newRow("view through a subfolder")
        << QStringLiteral("FIXTURES\\..\\..\\..\\outside.NC") << QStringLiteral("view");
}

void TestEndToEnd::namesLeavingTheWorkshopAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);

    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    TMainForm& form = this->form();
    openHomeFolder();
    const QMap<QString, QByteArray> before = Snapshot(m_dir->path());

    m_window->prompt.answers.enqueue({true, typed});
    form.FileNameButtonClick();
    // The window accepts the typed name under the home folder; the refusal is expected from the
    // simulator instead.
    QVERIFY(Child<QLabel>(form, "FilenameLabel")->text().startsWith(QStringLiteral("C:\\ NC\\ MILL\\ ")));
    if (action == QLatin1String("view")) {
        QTest::mouseClick(Child<QPushButton>(form, "ViewFileButton"), Qt::LeftButton);
        QCOMPARE(form.pageIndex(), 4);
        const QString shown = Child<ProgramView>(form, "ViewMemo")->toPlainText();
        // A refused view shows the simulator's refusal in the memo instead of any file content.
        QVERIFY2(shown.contains(QStringLiteral("Status=Refused ")), qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("OUTSIDE THE WORKSHOP")));
    } else {
        const bool receive = action == QLatin1String("receive");
        QTest::mouseClick(receive ? Child<QPushButton>(form, "ReceiveButton") : Child<QPushButton>(form, "SendButton"),
                          Qt::LeftButton);
        const QString refused =
            receive ? QStringLiteral("Receive Canceled: Refused ") : QStringLiteral("Send Canceled: Refused ");
        QTRY_VERIFY2(Child<QLabel>(form, "StatusLabel")->text().startsWith(refused),
                     qPrintable(Child<QLabel>(form, "StatusLabel")->text()));
        QTRY_VERIFY(!form.session().notificationTimer().isActive());
    }
    // Both checks are needed: the sentinel's bytes must be unchanged, and no entry anywhere may be
    // added, removed or changed.
    QCOMPARE(ReadAll(sentinel()), kSentinel);
    QCOMPARE(Snapshot(m_dir->path()), before);
}

// The last row climbs above the top folder by a full path rather than a relative one.
void TestEndToEnd::parentFoldersAreRefused_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("two up") << QStringLiteral("..\\..");
    QTest::newRow("two up with forward slashes") << QStringLiteral("../..");
    QTest::newRow("through a subfolder") << QStringLiteral("FIXTURES\\..\\..\\..");
    QTest::newRow("from the top") << QStringLiteral("C:\\NC\\..");
}

void TestEndToEnd::parentFoldersAreRefused()
{
    QFETCH(QString, folder);

    startSimulator(QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    TMainForm& form = this->form();
    openHomeFolder();
    // Kept so that the listing after the refusal can be compared with it.
    const QStringList home = RowTexts(*Child<FileListModel>(form, "FileListRows"));
    QCOMPARE(home, (QStringList{"FIXTURES", "O1000.NC", "O1001.NC", "O1002.NC"}));

    // As if a server listing had offered such a folder row and it was tapped: the deferred command asks the server
    // to go there.
    form.session().ChooseFolder(folder);
    // Starting the timer runs the deferred folder command just as a tapped row would.
    Child<QTimer>(form, "FolderTimer")->start();
    QTRY_VERIFY2(Child<QLabel>(form, "StatusLabel")->text().startsWith(QStringLiteral("Refused ")),
                 qPrintable(Child<QLabel>(form, "StatusLabel")->text()));
    // A refused folder change leaves both the path label and the listing as they were.
    QCOMPARE(Child<QLabel>(form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ MILL\\ *.NC"));
    QCOMPARE(RowTexts(*Child<FileListModel>(form, "FileListRows")), home);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
