// The window and farolin-cli send the same request lines for the same action: an operator's clicks on the real
// window and the command line are run against the simulator's demo workshop, each from a fresh copy of it, and what
// the server received is compared line by line.

#include "cli/CliApplication.h"
#include "cli/CliOutput.h"
#include "session/Listings.h"
#include "sim/FolderCopy.h"
#include "sim/Machine.h"
#include "support/Child.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "support/WorkshopServer.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The demo workshop in a folder of its own, served on a clock that lets a send end by its second poll and a receive,
// which first waits for the machine, too.
std::unique_ptr<WorkshopServer> ServeDemo(const QTemporaryDir& dir)
{
    // The demo's folder is copied into dir and its machine list loaded, so each call gives a
    // workshop that no earlier run has changed.
    sim::Workshop::Settings settings;
    settings.rootDir = dir.path();
    QString error;
    QStringList warnings;
    settings.machines = sim::LoadMachines(QStringLiteral(BREVANT_SIM_DEMO_DIR "/machines.ini"), &error, &warnings);
    // Any of three failures returns null: an invalid temporary folder, a copy that fails, or a
    // machine list that loads empty; the caller's QVERIFY turns that null into a failed test.
    if (!dir.isValid() || !sim::CopyFolder(QStringLiteral(BREVANT_SIM_DEMO_DIR "/workshop"), dir.path()) ||
        settings.machines.isEmpty())
        return nullptr;
    // The server's root is the fresh copy in dir, so the window's run and the command line's run
    // each start from the same files.
    auto workshop = std::make_unique<WorkshopServer>(settings);
    workshop->setLineSteps({500, 600000});
    return workshop;
}

} // namespace

// Each data row pairs an operator's clicks with the command-line words for the same action; a row
// passes when both runs leave the server the same request lines in the same order.
class TestCliSameRequests : public QObject
{
    Q_OBJECT

private slots:
    void sameRequestLines_data();
    void sameRequestLines();

private:
    // Does one step of an operator's, by the words of its button ("Status", "Tap JOBS", "Filter *.TAP").
    void windowStep(WindowFixture& window, const FakeServer& server, const QString& step);
};

// Rows that tap a name click Refresh first, because the Tap step looks the name up in the list's
// rows and fails the test if no row has it.
void TestCliSameRequests::sameRequestLines_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("command");

    QTest::newRow("status") << QStringList{"Status"} << QStringList{"status"};
    QTest::newRow("machine picked") << QStringList{"Status", "Pick LATHE-250"}
                                    << QStringList{"--machine", "LATHE-250", "machines"};
    QTest::newRow("check") << QStringList{"Settings", "Check Connection"} << QStringList{"check"};
    QTest::newRow("ls") << QStringList{"Status", "Find File", "Refresh"} << QStringList{"ls"};
    QTest::newRow("ls --mask") << QStringList{"Status", "Find File", "Filter .TAP"}
                               << QStringList{"ls", "--mask", ".TAP"};
    QTest::newRow("home") << QStringList{"Status", "Find File", "Home"} << QStringList{"home"};
    QTest::newRow("up") << QStringList{"Status", "Find File", "Up"} << QStringList{"up"};
    QTest::newRow("cd") << QStringList{"Status", "Find File", "Refresh", "Tap FIXTURES"}
                        << QStringList{"cd", "FIXTURES"};
    QTest::newRow("view") << QStringList{"Status", "Find File", "Refresh", "Tap O1001.NC", "View File"}
                          << QStringList{"view", "O1001.NC"};
    // The window picks LATHE-250 before sending, so the command line names the same machine with
    // --machine ahead of its verb.
    QTest::newRow("send --wait") << QStringList{"Status",  "Pick LATHE-250", "Find File",
                                                "Refresh", "Tap O2000.MIN",  "Send"}
                                 << QStringList{"--machine", "LATHE-250", "send", "O2000.MIN", "--wait"};
    // Back returns the form to page 0 before the file name is asked for and Receive is clicked
    // there.
    QTest::newRow("receive --wait") << QStringList{"Status", "Find File",       "Refresh",
                                                   "Back",   "File Name O7000", "Receive"}
                                    << QStringList{"receive", "O7000", "--wait"};
    QTest::newRow("reset") << QStringList{"Status", "Reset"} << QStringList{"reset"};
}

// Most steps wait for a page change or for the server and session to settle before returning, so
// the next step does not click a page that is not yet shown.
void TestCliSameRequests::windowStep(WindowFixture& window, const FakeServer& server, const QString& step)
{
    TMainForm& form = *window.form;
    // The last space-separated word is the step's argument: "Pick LATHE-250" gives LATHE-250,
    // "File Name O7000" gives O7000, "Filter .TAP" gives .TAP.
    const QString name = step.section(u' ', -1);
    if (step == u"Status") {
        QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    } else if (step.startsWith(QStringLiteral("Pick "))) {
        // findText returns -1 for a name not in the box, and setCurrentIndex(-1) then leaves the
        // box with no selection.
        Child<QComboBox>(form, "MachineComboBox")
            ->setCurrentIndex(Child<QComboBox>(form, "MachineComboBox")->findText(name));
    } else if (step == u"Find File") {
        QTest::mouseClick(Child<QPushButton>(form, "FolderButton"), Qt::LeftButton);
        QTRY_COMPARE(form.pageIndex(), 3);
    } else if (step == u"Back") {
        QTest::mouseClick(Child<QPushButton>(form, "FolderBackButton"), Qt::LeftButton);
        QTRY_COMPARE(form.pageIndex(), 0);
    } else if (step == u"Refresh") {
        QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);
    } else if (step == u"Home") {
        QTest::mouseClick(Child<QPushButton>(form, "HomeFolderButton"), Qt::LeftButton);
    } else if (step == u"Up") {
        QTest::mouseClick(Child<QPushButton>(form, "UpLevelButton"), Qt::LeftButton);
    } else if (step.startsWith(QStringLiteral("Filter "))) {
        // The answer, accepted with the name, is queued before the click that asks for it.
        window.prompt.answers.enqueue({true, name});
        QTest::mouseClick(Child<QPushButton>(form, "FolderSearchButton"), Qt::LeftButton);
    } else if (step.startsWith(QStringLiteral("Tap "))) {
        const FileListModel* rows = Child<FileListModel>(form, "FileListRows");
        int row = -1;
        // The loop stops at the first row whose text matches; row stays -1 when none does.
        for (int i = 0; i < rows->rowCount() && row < 0; ++i)
            row = rows->row(i).text == name ? i : -1;
        QVERIFY2(row >= 0, qPrintable(step));
        const bool folder = rows->row(row).tag == FolderRowTag;
        // The count is taken before the tap, so the wait below sees only requests that this tap
        // caused.
        const int before = server.requestCount();
        form.FileListViewItemClick(row);
        // A folder tap ends once a new request has gone out and the session is no longer busy; a
        // file tap ends when the form is back on page 0.
        if (folder)
            QTRY_VERIFY(server.requestCount() > before && !form.session().busy());
        else
            QTRY_COMPARE(form.pageIndex(), 0);
    } else if (step.startsWith(QStringLiteral("File Name "))) {
        window.prompt.answers.enqueue({true, name});
        QTest::mouseClick(Child<QPushButton>(form, "FileNameButton"), Qt::LeftButton);
    } else if (step == u"View File") {
        QTest::mouseClick(Child<QPushButton>(form, "ViewFileButton"), Qt::LeftButton);
        QTRY_COMPARE(form.pageIndex(), 4);
    } else if (step == u"Send" || step == u"Receive") {
        QTest::mouseClick(step == u"Send" ? Child<QPushButton>(form, "SendButton")
                                          : Child<QPushButton>(form, "ReceiveButton"),
                          Qt::LeftButton);
        // The step ends only once the session's notification timer has stopped.
        QTRY_VERIFY(!form.session().notificationTimer().isActive());
    } else if (step == u"Reset") {
        QTest::mouseClick(Child<QPushButton>(form, "ResetButton"), Qt::LeftButton);
    } else if (step == u"Settings") {
        QTest::mouseClick(Child<QPushButton>(form, "SettingsButton"), Qt::LeftButton);
        QTRY_COMPARE(form.pageIndex(), 2);
    } else if (step == u"Check Connection") {
        QTest::mouseClick(Child<QPushButton>(form, "ConnectionButton"), Qt::LeftButton);
    } else {
        // QFAIL returns from windowStep alone; the caller's currentTestFailed check is what stops
        // the test.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

void TestCliSameRequests::sameRequestLines()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, command);

    QStringList byWindow;
    {
        const QTemporaryDir dir;
        const std::unique_ptr<WorkshopServer> workshop = ServeDemo(dir);
        QVERIFY(workshop);
        WindowFixture window;
        window.connectTo(workshop->server());
        window.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        for (const QString& step : clicks) {
            windowStep(window, workshop->server(), step);
            // A failed QVERIFY or QTRY inside windowStep only leaves that function, so the test
            // returns here rather than clicking on.
            if (QTest::currentTestFailed())
                return;
        }
        byWindow = workshop->server().requestLines();
    }

    // The same workshop afresh, and a command line run with a settings folder as empty as the window's was at start.
    const QTemporaryDir dir;
    const std::unique_ptr<WorkshopServer> workshop = ServeDemo(dir);
    QVERIFY(workshop);
    FakeServer& server = workshop->server();
    TestSettingsFolder::clear();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CliOutput output(outStream, errStream, false);
    const ExitStatus status = RunCli(QStringList{QStringLiteral("farolin-cli"), QStringLiteral("--server"),
                                                 QStringLiteral("127.0.0.1:%1").arg(server.port())} +
                                         command,
                                     output, ShortTimings());
    // On failure the command line's error text is printed.
    QVERIFY2(status == ExitStatus::Done, qPrintable(err));

    // Every request line, in order, must match the window's.
    QCOMPARE(server.requestLines(), byWindow);
}

// QTEST_MAIN rather than the GUI-less form, since the window is really shown and exposed.
QTEST_MAIN(TestCliSameRequests)
#include "tst_clisamerequests.moc"
