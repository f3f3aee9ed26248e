/*
 * Drives a shown main window through whole operator sessions against the SmallWorkshop server,
 * first with mouse clicks and direct slot calls, then with the keyboard alone. Each test builds a
 * WorkshopSession, which sets the workshop's line steps, connects the window and shows it. The
 * mouse test then picks a machine, walks the folder pages, searches, views and picks a file, and
 * sends, receives and resets. At the end it compares the full list of request lines the server
 * logged. The keyboard test checks the Tab order on the main and folder pages, and checks that
 * Return, Space and Enter trigger the same actions that clicks do.
 */
#include "support/Child.h"
#include "support/SmallWorkshop.h"
#include "support/WindowFixture.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"
#include "ui/ProgramView.h"
#include "ui/SlidingTabControl.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Builds the query tail shared by every request. The file argument is passed already
// percent-encoded, and an empty one leaves filename= with no value.
QString Suffix(const QString& machine, const QString& mask, const QString& file = QString())
{
    return QStringLiteral("&version=1&machine=%1&mask=%2&filename=%3").arg(machine, mask, file);
}

// The small workshop, where a send ends at its third poll and a receive keeps waiting for the machine, and a shown
// window pointed at it.
struct WorkshopSession {
    // The members are built in declaration order, so the workshop and its server exist before the
    // window connects to them.
    WorkshopSession()
    {
        workshop.workshop().setLineSteps({1, 1, 600000, 0});
        window.connectTo(workshop.server());
        window.form->show();
    }

    SmallWorkshop workshop;
    WindowFixture window;
};

} // namespace

class TestWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void operatorSession();
    void keyboardOnly();
};

void TestWorkflow::operatorSession()
{
    WorkshopSession session;
    FakeServer& server = session.workshop.server();
    WindowFixture& window = session.window;
    TMainForm& form = *window.form;
    // Waits until the window is on screen, so the clicks below reach a visible widget.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QComboBox* machines = Child<QComboBox>(form, "MachineComboBox");
    QCOMPARE(machines->currentText(), QStringLiteral("MILL1"));
    // Changing the selection alone sends a machine request for LATHE, and every later request
    // carries that machine.
    machines->setCurrentIndex(1);
    QCOMPARE(machines->currentText(), QStringLiteral("LATHE"));

    QTest::mouseClick(Child<QPushButton>(form, "FolderButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 3);
    QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);
    // The path label shows each separator followed by a space, along with the current mask.
    QCOMPARE(Child<QLabel>(form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ *.NC"));
    // Row 0 is the JOBS folder. Clicking it sends downlevel, and the label then shows the deeper
    // path.
    form.FileListViewItemClick(0);
    QTRY_COMPARE(Child<QLabel>(form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ JOBS\\ *.NC"));
    QTest::mouseClick(Child<QPushButton>(form, "UpLevelButton"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(form, "HomeFolderButton"), Qt::LeftButton);
    // The queued prompt answer supplies "O1" as the search text, which the request sends as the
    // mask "O1*".
    window.prompt.answers.enqueue({true, QStringLiteral("O1")});
    QTest::mouseClick(Child<QPushButton>(form, "FolderSearchButton"), Qt::LeftButton);
    QCOMPARE(Child<FileListModel>(form, "FileListRows")->rowCount(), 2);
    form.FileListViewItemClick(1);
    QTRY_COMPARE(form.pageIndex(), 0);
    // Picking row 1 goes back to the main page and shows the chosen file's full path.
    QCOMPARE(Child<QLabel>(form, "FilenameLabel")->text(), QStringLiteral("C:\\ NC\\ O1000.NC"));

    QTest::mouseClick(Child<QPushButton>(form, "ViewFileButton"), Qt::LeftButton);
    // The view page shows the file's lines as returned by viewfile.
    QCOMPARE(form.pageIndex(), 4);
    QCOMPARE(Child<ProgramView>(form, "ViewMemo")->toPlainText(), QStringLiteral("%\nO1000\nG0 X0 Y0\nM30"));
    QTest::mouseClick(Child<QPushButton>(form, "ViewBackButton"), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 0);

    QTest::mouseClick(Child<QPushButton>(form, "SendButton"), Qt::LeftButton);
    QTRY_COMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));
    // The send ends at its third poll, so the timer stops on its own.
    QTRY_VERIFY(!form.session().notificationTimer().isActive());
    QTest::mouseClick(Child<QPushButton>(form, "ReceiveButton"), Qt::LeftButton);
    QVERIFY(form.session().notificationTimer().isActive());
    // The receive never ends, so only Reset stops its timer, and the label then shows "Canceled".
    QTest::mouseClick(Child<QPushButton>(form, "ResetButton"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Canceled"));
    QVERIFY(!form.session().notificationTimer().isActive());

    // The file path is percent-encoded as it appears in the query.
    const QString file = QStringLiteral("C%3A%5CNC%5CO1000.NC");
    const QStringList expected{
        "GET /?command=status" + Suffix("", ""),
        "GET /?command=machine" + Suffix("LATHE", ""),
        "GET /?command=folders" + Suffix("LATHE", ""),
        "GET /?command=downlevel&downfolder=JOBS" + Suffix("LATHE", "*.NC"),
        "GET /?command=uplevel" + Suffix("LATHE", "*.NC"),
        "GET /?command=homefolder" + Suffix("LATHE", "*.NC"),
        "GET /?command=search" + Suffix("LATHE", "O1*"),
        // The filter the listing names is taken as typed in: "O1*" gets one more star.
        "GET /?command=viewfile" + Suffix("LATHE", "O1**", file),
        "GET /?command=send" + Suffix("LATHE", "O1**", file),
        "GET /?command=notify" + Suffix("LATHE", "O1**", file),
        "GET /?command=notify" + Suffix("LATHE", "O1**", file),
        "GET /?command=notify" + Suffix("LATHE", "O1**", file),
        "GET /?command=receive" + Suffix("LATHE", "O1**", file),
        "GET /?command=notify" + Suffix("LATHE", "O1**", file),
        "GET /?command=reset" + Suffix("LATHE", "O1**", file),
    };
    // Comparing the whole list checks both the order and the exact queries: three polls for the
    // send, and one poll for the receive before the reset.
    QCOMPARE(server.requestLines(), expected);
}

void TestWorkflow::keyboardOnly()
{
    WorkshopSession session;
    WindowFixture& window = session.window;
    TMainForm& form = *window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTRY_VERIFY(form.isActiveWindow());
    QPushButton* statusButton = Child<QPushButton>(form, "StatusButton");
    statusButton->setFocus();

    QStringList mainOrder;
    // Each pass records the widget with focus and then presses Tab, so the list is the Tab order
    // from the status button.
    for (int i = 0; i < 10; ++i) {
        mainOrder.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(mainOrder,
             (QStringList{"StatusButton", "SendButton", "ReceiveButton", "MachineComboBox", "FolderButton",
                          "ViewFileButton", "FileNameButton", "ResetButton", "SettingsButton", "HelpButton"}));

    statusButton->setFocus();
    QTest::keyClick(statusButton, Qt::Key_Return);
    // Return on the focused status button has the same effect as a click, loading both workshop
    // machines.
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->count(), 2);

    Child<QPushButton>(form, "FolderButton")->setFocus();
    QTest::keyClick(Child<QPushButton>(form, "FolderButton"), Qt::Key_Space);
    QTRY_COMPARE(form.pageIndex(), 3);
    // Opening the folder page moves focus to its back button, which the Tab walk below starts
    // from.
    QTRY_COMPARE(QApplication::focusWidget(), Child<QPushButton>(form, "FolderBackButton"));
    QStringList folderOrder;
    for (int i = 0; i < 6; ++i) {
        folderOrder.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(folderOrder, (QStringList{"FolderBackButton", "FolderSearchButton", "FileListView", "UpLevelButton",
                                       "HomeFolderButton", "RefreshFoldersButton"}));

    Child<QPushButton>(form, "RefreshFoldersButton")->setFocus();
    // Enter on the refresh button loads the listing, which has two rows.
    QTest::keyClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::Key_Enter);
    QCOMPARE(Child<FileListModel>(form, "FileListRows")->rowCount(), 2);
    FileRowsView* list = Child<FileRowsView>(form, "FileListView");
    list->setFocus();
    list->setCurrentIndex(Child<FileListModel>(form, "FileListRows")->index(1));
    // Return on the current row picks the file, just as a click on the row does, and goes back to
    // the main page.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(form.pageIndex(), 0);
    QCOMPARE(form.session().fileName(), QStringLiteral("C:\\NC\\O1000.NC"));
}

QTEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"
