/*
 * Drives TMainForm through WindowFixture and FakeServer, and checks each command in two ways. It
 * checks the exact request line sent. It also checks how the reply fills the machine box, the file
 * rows, the path and status labels and the session state. Replies are queued on the server before
 * the command runs, or are handed straight to the form with AnswerOnce; kMachines and kListing are
 * reply bodies shared by several tests. Cases where the command is refused, cancelled or fails
 * must send nothing, or must clear what they show, and several tests end by requiring that
 * ButtonsUsable holds.
 */
#include "session/Listings.h"
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/WindowFixture.h"
#include "ui/FileListModel.h"
#include "ui/FileRowsView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Registers CommandType so it can serve as a QTest data column in sendNeedsMachineAndFile_data.
Q_DECLARE_METATYPE(CommandType)

namespace {

// Names three machines, two of which differ only in case, with CurrentMachine in lower case;
// statusFillsMachinesWithoutMachineCommand expects index 1, Mill1, to be selected.
const QByteArray kMachines = CrLf("[Brevant]\nStatus=Ready\nMode=2\nMachineCount=3\nMachine0=LATHE\nMachine1=Mill1\n"
                                  "Machine2=MILL1\nCurrentMachine=mill1\nDefaultExt=.NC\n");
// Two folders, one containing '&', and three files: File0 has a ';'-separated detail, File1 has
// none, and File2 has an empty name; listingRows checks the row each becomes.
const QByteArray kListing =
    CrLf("[Brevant]\nStatus=Ready\nMode=2\nPath=C:\\NC\nFolderCount=2\nFolder0=JOBS\nFolder1=A&B\nMask=.NC\n"
         "FileCount=3\nFile0=O1000.NC;(120) 5/1/24; 9:30\nFile1=O2000.NC\nFile2=;x;y\nVersion=1\n");

// Collects the text of every row of the form's FileListRows model, in order.
QStringList RowTexts(const TMainForm& form)
{
    QStringList texts;
    for (int i = 0; i < Child<FileListModel>(form, "FileListRows")->rowCount(); ++i)
        texts.append(Child<FileListModel>(form, "FileListRows")->row(i).text);
    return texts;
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void statusFillsMachinesWithoutMachineCommand();
    void machineChangeSendsMachineCommand();
    void refusedMachinePickReverts_data();
    void refusedMachinePickReverts();
    void folderCommands_data();
    void folderCommands();
    void listingRows();
    void emptyFolderListsPlaceholder();
    void countsBeyondTheKeys();
    void downLevelEncodesFolder_data();
    void downLevelEncodesFolder();
    void filterPrompt_data();
    void filterPrompt();
    void sendNeedsMachineAndFile_data();
    void sendNeedsMachineAndFile();
    void viewCommand_data();
    void viewCommand();
    void failedCommandSkipsAfterSteps();
};

void TestCommands::statusFillsMachinesWithoutMachineCommand()
{
    FakeServer server;
    server.enqueueBody(kMachines);
    WindowFixture window;
    window.connectTo(server);
    // Answers a folder listing straight to the form before the click, which sets the mask; only
    // the status request reaches the server, and it carries mask=*.NC.
    AnswerOnce(*window.form, CommandType::Folders, CrLf("[Brevant]\nPath=C:\\NC\nMask=*.NC\n"));

    QTest::mouseClick(Child<QPushButton>(*window.form, "StatusButton"), Qt::LeftButton);

    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=status&version=1&machine=&mask=*.NC&filename=")});
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Ready"));
    QCOMPARE(Child<QComboBox>(*window.form, "MachineComboBox")->count(), 3);
    QCOMPARE(Child<QComboBox>(*window.form, "MachineComboBox")->currentIndex(), 1);
    QCOMPARE(SessionProbe::state(window.form->session()).DefaultExt, QStringLiteral(".NC"));
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ *.NC"));
    QVERIFY(ButtonsUsable(*window.form));
}

void TestCommands::machineChangeSendsMachineCommand()
{
    FakeServer server;
    server.enqueueBody(kMachines);
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nMachineCount=2\nMachine0=LATHE\nMachine1=MILL1\n"
                            "CurrentMachine=LATHE\nDefaultExt=.TAP\n"));
    WindowFixture window;
    window.connectTo(server);
    // Running Status first fills the box from kMachines; choosing index 0 then sends the machine
    // command, which gets the second reply.
    window.form->session().MyCommand(CommandType::Status);
    // The stale row must be gone after the machine change, leaving a row count of 0.
    AddListRows(*window.form, {}, {QStringLiteral("old")});

    Child<QComboBox>(*window.form, "MachineComboBox")->setCurrentIndex(0);

    QCOMPARE(server.requestCount(), 2);
    QCOMPARE(server.lastRequestLine(), QStringLiteral("GET /?command=machine&version=1&machine=LATHE&mask=&filename="));
    QCOMPARE(Child<FileListModel>(*window.form, "FileListRows")->rowCount(), 0);
    QCOMPARE(Child<QComboBox>(*window.form, "MachineComboBox")->currentText(), QStringLiteral("LATHE"));
    QCOMPARE(SessionProbe::state(window.form->session()).DefaultExt, QStringLiteral(".TAP"));
}

void TestCommands::refusedMachinePickReverts_data()
{
    QTest::addColumn<bool>("fromList");
    QTest::newRow("arrow key") << false;
    QTest::newRow("picked from the open list") << true;
}

void TestCommands::refusedMachinePickReverts()
{
    QFETCH(bool, fromList);
    FakeServer server;
    server.enqueueBody(kMachines);
    // The reply to the later, accepted pick, naming LATHE as current.
    server.enqueueBody(CrLf("[Brevant]\nStatus=Ready\nMachineCount=3\nMachine0=LATHE\nMachine1=Mill1\n"
                            "Machine2=MILL1\nCurrentMachine=LATHE\n"));
    WindowFixture window;
    TMainForm& form = *window.form;
    QComboBox* machines = Child<QComboBox>(form, "MachineComboBox");
    window.connectTo(server);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(Child<QPushButton>(form, "StatusButton"), Qt::LeftButton);
    QCOMPARE(machines->currentIndex(), 1);
    // Picks the row after the current one, either with Down or by clicking that row in the open
    // popup and waiting for the popup to close.
    const auto pickTheNext = [&] {
        if (!fromList) {
            QTest::keyClick(machines, Qt::Key_Down);
            return;
        }
        machines->showPopup();
        QAbstractItemView* list = machines->view();
        QTRY_VERIFY(list->isVisible());
        const QPoint row = list->visualRect(list->model()->index(machines->currentIndex() + 1, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        QTRY_VERIFY(!list->isVisible());
    };

    // While a command holds the window the pick is refused, and the box goes back to the server's machine.
    window.duringACommand(pickTheNext);
    // The count stays at 1, so the refused pick sent nothing.
    QCOMPARE(machines->currentIndex(), 1);
    QCOMPARE(server.requestCount(), 1);

    pickTheNext();
    // After the refusal the box is back on Mill1 at index 1, so the next pick is MILL1 at index 2,
    // which is what goes out; the reply's CurrentMachine=LATHE then moves the box to index 0.
    QCOMPARE(server.lastRequestLine(), QStringLiteral("GET /?command=machine&version=1&machine=MILL1&mask=&filename="));
    QCOMPARE(machines->currentIndex(), 0);
    QCOMPARE(machines->currentText(), QStringLiteral("LATHE"));
}

void TestCommands::folderCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word");
    QTest::newRow("Refresh") << "RefreshFoldersButton"
                             << "folders";
    QTest::newRow("Up Level") << "UpLevelButton"
                              << "uplevel";
    QTest::newRow("Home") << "HomeFolderButton"
                          << "homefolder";
}

void TestCommands::folderCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, word);
    FakeServer server;
    server.enqueueBody(kListing);
    WindowFixture window;
    window.connectTo(server);
    // A stale row that the listing must replace, not keep.
    AddListRows(*window.form, {}, {QStringLiteral("stale")});

    QTest::mouseClick(window.form->findChild<QPushButton*>(button), Qt::LeftButton);

    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=%1&version=1&machine=&mask=&filename=").arg(word)});
    // Folders come first in key order, then files; File2's empty name still gives a row, making
    // five in all.
    QCOMPARE(RowTexts(*window.form), (QStringList{"JOBS", "A&B", "O1000.NC", "O2000.NC", ""}));
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), QStringLiteral("C:\\ NC\\ *.NC"));
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("Ready"));
    // The reply's Path=C:\NC gains a trailing backslash in currentPath.
    QCOMPARE(window.form->session().currentPath(), QStringLiteral("C:\\NC\\"));
    QVERIFY(!Child<FileRowsView>(*window.form, "FileListView")->selectionModel()->hasSelection());
    QVERIFY(ButtonsUsable(*window.form));
}

void TestCommands::listingRows()
{
    WindowFixture window;
    // AnswerOnce feeds the listing straight to the form, with no server involved.
    AnswerOnce(*window.form, CommandType::Folders, kListing);
    const FileListModel& rows = *Child<FileListModel>(*window.form, "FileListRows");
    QCOMPARE(rows.rowCount(), 5);
    for (int i : {0, 1}) {
        QCOMPARE(rows.row(i).tag, FolderRowTag);
        // Folder rows carry FolderRowTag, a text offset of 40 and a picture, with no detail; file
        // rows carry tag 0 and no picture.
        QCOMPARE(rows.row(i).textOffset, 40);
        QVERIFY(rows.row(i).hasPicture);
        QCOMPARE(rows.row(i).detail, QString());
    }
    // The detail is the part of the entry after the first ';', or the whole entry when it has
    // none: File2's ";x;y" gives "x;y".
    QCOMPARE(rows.row(2).detail, QStringLiteral("(120) 5/1/24; 9:30"));
    QCOMPARE(rows.row(3).detail, QStringLiteral("O2000.NC"));
    QCOMPARE(rows.row(4).detail, QStringLiteral("x;y"));
    for (int i : {2, 3, 4}) {
        QCOMPARE(rows.row(i).tag, 0);
        QVERIFY(!rows.row(i).hasPicture);
    }
    // Mask=.NC gains a leading '*', and Mode=2 becomes serverMode.
    QCOMPARE(window.form->session().fileMask(), QStringLiteral("*.NC"));
    QCOMPARE(window.form->session().serverMode(), 2);
}

void TestCommands::emptyFolderListsPlaceholder()
{
    WindowFixture window;
    // Records each text given through pathChanged while the reply is handled.
    QSignalSpy labels(&window.form->session(), &Session::pathChanged);
    // A reply with a status only and no folder, file, path or mask keys.
    AnswerOnce(*window.form, CommandType::Folders, "[Brevant]\nStatus=Ready\n");
    QCOMPARE(RowTexts(*window.form), QStringList{QStringLiteral("No Subfolders")});
    QCOMPARE(Child<FileListModel>(*window.form, "FileListRows")->row(0).tag, FolderRowTag);
    // A reply that names no folders is not "Loading...": the status stays until the listing's path replaces it.
    QStringList shown;
    for (const QList<QVariant>& label : labels)
        shown.append(label.first().toString());
    // With no Mask key the mask becomes "*", and with no Path the current path stays empty.
    QCOMPARE(shown, (QStringList{"Connecting...", "Ready", "*"}));
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), QStringLiteral("*"));
    QCOMPARE(window.form->session().currentPath(), QString());
    QCOMPARE(window.form->session().fileMask(), QStringLiteral("*"));
}

void TestCommands::countsBeyondTheKeys()
{
    WindowFixture window;
    // FolderCount=4 with only Folder0 and Folder2 present, and FileCount at the largest int with
    // only File0.
    AnswerOnce(*window.form, CommandType::Folders,
               "[Brevant]\nFolderCount=4\nFolder0=ONE\nFolder2=THREE\nFileCount=2147483647\nFile0=A.NC\n");
    const FileListModel& rows = *Child<FileListModel>(*window.form, "FileListRows");
    // A key missing between two that are there still gives its row; none is made past the last one.
    QCOMPARE(RowTexts(*window.form), (QStringList{"ONE", "", "THREE", "A.NC"}));
    // The blank row at index 1 still counts as a folder; Folder3's absence ends the folders at
    // three rows, and the huge FileCount yields only A.NC.
    QCOMPARE(rows.row(1).tag, FolderRowTag);
    QCOMPARE(rows.row(3).tag, 0);
}

void TestCommands::downLevelEncodesFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    // The folder is form-encoded into downfolder: '&' becomes %26, a space '+' and '#' %23; an
    // empty folder drops both the command word and downfolder, leaving "?&version".
    QTest::newRow("plain") << "JOBS"
                           << "GET /?command=downlevel&downfolder=JOBS&version=1&machine=&mask=&filename=";
    QTest::newRow("ampersand and hash") << "A&B #1"
                                        << "GET /?command=downlevel&downfolder=A%26B+%231&version=1&machine=&mask="
                                           "&filename=";
    QTest::newRow("empty: no command word") << ""
                                            << "GET /?&version=1&machine=&mask=&filename=";
}

void TestCommands::downLevelEncodesFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, line);
    FakeServer server;
    server.enqueueBody(kListing);
    WindowFixture window;
    window.connectTo(server);
    // Runs the command directly on the session rather than through a button.
    window.form->session().ChooseFolder(folder);
    window.form->session().MyCommand(CommandType::DownLevel);
    QCOMPARE(server.requestLines(), QStringList{line});
    // Every row, including the empty-folder one, still loads kListing's five rows.
    QCOMPARE(Child<FileListModel>(*window.form, "FileListRows")->rowCount(), 5);
}

void TestCommands::filterPrompt_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentMask");
    // Cancel sends nothing; accepted text gets '*' appended, so "op20" becomes "op20*" and empty
    // text becomes "*".
    QTest::newRow("cancel") << false << ""
                            << "";
    QTest::newRow("prefix") << true << "op20"
                            << "op20*";
    QTest::newRow("empty means all") << true << ""
                                     << "*";
}

void TestCommands::filterPrompt()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(QString, sentMask);
    FakeServer server;
    server.enqueueBody(kListing);
    WindowFixture window;
    window.connectTo(server);
    window.chooseMask(QStringLiteral("*.NC"));
    AddListRows(*window.form, {}, {QStringLiteral("kept")});
    // Queues what the prompt returns: whether it was accepted, and the typed text.
    window.prompt.answers.enqueue({ok, typed});

    QTest::mouseClick(Child<QPushButton>(*window.form, "FolderSearchButton"), Qt::LeftButton);

    // The query joins the title, the prompt text and the current mask with '|', offering *.NC as
    // the starting text.
    QCOMPARE(window.prompt.queries, QStringList{QStringLiteral("File List Filter|Enter File Mask|*.NC")});
    if (!ok) {
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(RowTexts(*window.form), QStringList{QStringLiteral("kept")});
        QCOMPARE(window.form->session().fileMask(), QStringLiteral("*.NC"));
        return;
    }
    QCOMPARE(server.requestLines(),
             QStringList{QStringLiteral("GET /?command=search&version=1&machine=&mask=%1&filename=").arg(sentMask)});
    QCOMPARE(Child<FileListModel>(*window.form, "FileListRows")->rowCount(), 5);
}

void TestCommands::sendNeedsMachineAndFile_data()
{
    QTest::addColumn<CommandType>("command");
    QTest::addColumn<int>("machine");
    QTest::addColumn<QString>("file");
    // Machine index -1 stands for no machine chosen; Send needs both a machine and a file, and
    // Receive without a machine is refused the same way.
    QTest::newRow("send without machine") << CommandType::Send << -1 << "C:\\NC\\O1.NC";
    QTest::newRow("send without file") << CommandType::Send << 0 << "";
    QTest::newRow("receive without machine") << CommandType::Receive << -1 << "C:\\NC\\O1.NC";
}

void TestCommands::sendNeedsMachineAndFile()
{
    QFETCH(CommandType, command);
    QFETCH(int, machine);
    QFETCH(QString, file);
    FakeServer server;
    WindowFixture window;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, machine);
    window.form->session().ChooseFilePath(file);
    // Emitting these by hand sets a Ready status and a busy state; the refused command must still
    // set the status to "---" and leave the buttons usable.
    emit window.form->session().statusChanged(QStringLiteral("Ready"), 0);
    emit window.form->session().busyChanged(true);

    window.form->session().MyCommand(command);

    QCOMPARE(window.prompt.messages, QStringList{QStringLiteral("Need Machine and Filename")});
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("---"));
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(ButtonsUsable(*window.form));
}

void TestCommands::viewCommand_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    // The body's second line names the file with doubled backslashes, and ViewLabel shows it in
    // spaced form on page 4; an empty body stays on page 0 with the empty-file message.
    QTest::newRow("shown") << QByteArray("O1\r\nC:\\\\NC\\\\O1.NC\r\nG0\r\n") << 4 << "C:\\ NC\\ O1.NC";
    QTest::newRow("empty reply stays on the main page") << QByteArray() << 0 << "Empty File or Bad File Format: ";
}

void TestCommands::viewCommand()
{
    QFETCH(QByteArray, body);
    QFETCH(int, page);
    QFETCH(QString, label);
    FakeServer server;
    server.enqueueBody(body);
    WindowFixture window;
    window.connectTo(server);
    window.form->session().ChooseFilePath(QStringLiteral("C:\\NC\\O1.NC"));

    QTest::mouseClick(Child<QPushButton>(*window.form, "ViewFileButton"), Qt::LeftButton);

    // The filename is percent-encoded, with ':' as %3A and each '\' as %5C.
    QCOMPARE(server.lastRequestLine(),
             QStringLiteral("GET /?command=viewfile&version=1&machine=&mask=&filename=C%3A%5CNC%5CO1.NC"));
    QCOMPARE(window.form->pageIndex(), page);
    QCOMPARE(Child<QLabel>(*window.form, "ViewLabel")->text(), label);
}

void TestCommands::failedCommandSkipsAfterSteps()
{
    FakeServer server;
    // The server answers with HTTP 400; loadReply fills the machines first, so clearing them on
    // failure can be seen.
    server.enqueue(FakeServer::Reply::WithStatus(400));
    WindowFixture window;
    window.connectTo(server);
    window.loadReply(kMachines);
    AddListRows(*window.form, {}, {QStringLiteral("stale")});

    QTest::mouseClick(Child<QPushButton>(*window.form, "HomeFolderButton"), Qt::LeftButton);

    // Status and path both show the HTTP error, the stale row and the machines loaded earlier are
    // gone, and the buttons are usable again.
    QCOMPARE(Child<QLabel>(*window.form, "StatusLabel")->text(), QStringLiteral("*Error: HTTP/1.1 400 Bad Request"));
    QCOMPARE(Child<QLabel>(*window.form, "PathLabel")->text(), QStringLiteral("*Error: HTTP/1.1 400 Bad Request"));
    QCOMPARE(Child<FileListModel>(*window.form, "FileListRows")->rowCount(), 0);
    QCOMPARE(Child<QComboBox>(*window.form, "MachineComboBox")->count(), 0);
    QVERIFY(ButtonsUsable(*window.form));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
