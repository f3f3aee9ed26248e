// The operator's input around a running command: what arrives while the command waits for the server, and where the
// keyboard focus is when the command is over.
#include "support/Child.h"
#include "support/RequestCommand.h"
#include "support/SmallWorkshop.h"
#include "support/WindowFixture.h"
#include "ui/FileRowsView.h"
#include "ui/SlidingTabControl.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

QStringList Commands(const FakeServer& server)
{
    QStringList commands;
    const QStringList lines = server.requestLines();
    for (const QString& line : lines)
        commands.append(RequestCommand(line));
    return commands;
}

// What the small workshop answers, after a while when the request is this command.
FakeServer::Reply SlowAt(SmallWorkshop& workshop, const QString& target, QLatin1String slowCommand, int stallMs)
{
    FakeServer::Reply reply = workshop.workshop().answer(target);
    if (RequestCommand(target) == slowCommand)
        reply.stallMs = stallMs;
    return reply;
}

// The press and release of one click or one Space key on a button, made here on the window's thread so that the
// server's thread only has to queue them.
QList<QEvent*> PressAndRelease(const QString& input, QPushButton* button)
{
    if (input == QLatin1String("Space"))
        return {new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")),
                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "))};
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    return {new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
            new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier)};
}

QStringList ListedRows(const QListView* list)
{
    QStringList rows;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        rows.append(list->model()->index(i, 0).data().toString());
    return rows;
}

} // namespace

class TestCommandInput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void inputDuringACommandIsDropped_data();
    void inputDuringACommandIsDropped();
    void folderTapDueDuringARefreshIsDropped();
    void clickDuringARequestIsJudgedWhenItCame_data();
    void clickDuringARequestIsJudgedWhenItCame();
    void focusStaysWhereTheOperatorLeftIt_data();
    void focusStaysWhereTheOperatorLeftIt();
};

void TestCommandInput::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCommandInput::inputDuringACommandIsDropped_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QStringList>("commands"); // what one press sends, to the end of what it starts
    const QStringList send{"send", "notify", "notify"};
    QTest::newRow("second click of a double click on Send") << "click"
                                                            << "SendButton" << send;
    QTest::newRow("Space pressed again on Send") << "Space"
                                                 << "SendButton" << send;
    QTest::newRow("second click of a double click on Check Connection") << "click"
                                                                        << "ConnectionButton" << QStringList{"status"};
}

void TestCommandInput::inputDuringACommandIsDropped()
{
    QFETCH(QString, input);
    QFETCH(QString, pressed);
    QFETCH(QStringList, commands);
    SmallWorkshop workshop;
    // Every transfer ends at its first poll.
    workshop.workshop().setLineSteps({600000});
    FakeServer& server = workshop.server();
    WindowFixture window;
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    auto* button = form.findChild<QPushButton*>(pressed);
    QVERIFY(button);
    if (button == Child<QPushButton>(form, "ConnectionButton"))
        form.setPageIndex(2);
    ShowActive(form);

    QList<QEvent*> second = PressAndRelease(input, button);
    std::atomic<bool> queued{false};
    const auto unposted = qScopeGuard([&] {
        if (!queued.exchange(true))
            qDeleteAll(second);
    });
    const QString first = commands.constFirst();
    server.setResponder([&](const QString& target) {
        const QString command = RequestCommand(target);
        // The second press arrives while the window waits for the reply.
        if (command == first && !queued.exchange(true)) {
            for (QEvent* event : std::as_const(second))
                QCoreApplication::postEvent(button, event);
        }
        // The server takes its time over a send.
        return SlowAt(workshop, target, CommandWord::Send, 200);
    });
    const auto pressedToTheEnd = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!form.session().notificationTimer().isActive());
        if (button == Child<QPushButton>(form, "ConnectionButton"))
            QVERIFY2(Child<QLabel>(form, "ConnectionLabel")->text().contains(QStringLiteral("Connected to")),
                     qPrintable(Child<QLabel>(form, "ConnectionLabel")->text()));
        else
            QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), QStringLiteral("Finished Sending"));
    };

    pressedToTheEnd();
    QVERIFY(queued);
    QCOMPARE(Commands(server), commands);
    QVERIFY(ButtonsUsable(form));

    // Input after the command is acted on as always.
    pressedToTheEnd();
    QCOMPARE(Commands(server), commands + commands);
}

void TestCommandInput::folderTapDueDuringARefreshIsDropped()
{
    // A tap on a folder row runs its command a moment later. When a Refresh has started in that moment, the tap's
    // command would run inside the Refresh's listing and fill the list with two replies' rows.
    SmallWorkshop workshop;
    FakeServer& server = workshop.server();
    server.setResponder(
        [&workshop](const QString& target) { return SlowAt(workshop, target, CommandWord::Folders, 100); });
    WindowFixture window;
    TMainForm& form = *window.form;
    window.connectTo(server);
    form.setPageIndex(3);
    ShowActive(form);
    QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);
    QCOMPARE(Child<FileRowsView>(form, "FileListView")->model()->rowCount(), 2);

    QListView* list = Child<FileRowsView>(form, "FileListView");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(Child<QTimer>(form, "FolderTimer")->isActive());
    QTest::mouseClick(Child<QPushButton>(form, "RefreshFoldersButton"), Qt::LeftButton);

    QTRY_VERIFY(!Child<QTimer>(form, "FolderTimer")->isActive());
    QCOMPARE(Commands(server), (QStringList{"folders", "folders"}));
    QStringList rows;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        rows.append(list->model()->index(i, 0).data().toString());
    QCOMPARE(rows, (QStringList{"JOBS", "O1000.NC"}));
    QVERIFY(ButtonsUsable(form));
}

void TestCommandInput::clickDuringARequestIsJudgedWhenItCame_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("page");
    // Refresh runs in JOBS, the folder it was in; Home lists C:\NC once, after the Refresh's own reply.
    QTest::newRow("Home, usable during the request, acts after it")
        << "HomeFolderButton" << QStringList{"folders", "homefolder"} << QStringList{"JOBS", "O1000.NC"} << 3;
    QTest::newRow("Up Level, locked during the request, never acts")
        << "UpLevelButton" << QStringList{"folders"} << QStringList{"No Subfolders", "O2000.NC"} << 3;
    QTest::newRow("Back, usable during the request, slides back after it")
        << "FolderBackButton" << QStringList{"folders"} << QStringList{"No Subfolders", "O2000.NC"} << 0;
}

void TestCommandInput::clickDuringARequestIsJudgedWhenItCame()
{
    QFETCH(QString, clicked);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, rows);
    QFETCH(int, page);
    SmallWorkshop workshop;
    FakeServer& server = workshop.server();
    // The pages slide for as long as they do for the operator.
    Timings timings = ShortTimings();
    timings.slideMs = Timings().slideMs;
    WindowFixture window(timings);
    TMainForm& form = *window.form;
    window.connectTo(server);
    form.setPageIndex(3);
    ShowActive(form);
    QPushButton* refresh = Child<QPushButton>(form, "RefreshFoldersButton");
    QTest::mouseClick(refresh, Qt::LeftButton);
    QListView* list = Child<FileRowsView>(form, "FileListView");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(0, 0)).center());
    QTRY_COMPARE(form.session().currentPath(), QStringLiteral("C:\\NC\\JOBS\\"));
    server.clearRequests();

    auto* control = form.findChild<QPushButton*>(clicked);
    QVERIFY(control);
    std::atomic<bool> clickSent{false};
    server.setResponder([&](const QString& target) {
        if (RequestCommand(target) == CommandWord::Folders && !clickSent.exchange(true))
            QMetaObject::invokeMethod(
                control, [control] { ClickThroughTheWindow(control); }, Qt::QueuedConnection);
        return SlowAt(workshop, target, CommandWord::Folders, 300);
    });
    // What the operator sees meanwhile: a window that goes on answering, on the page it was on, until the reply.
    int ticksWhileWaiting = 0;
    QString pathWhenThePageChanged;
    QTimer heartbeat;
    heartbeat.setInterval(10);
    connect(&heartbeat, &QTimer::timeout, [&] {
        if (form.cursor().shape() == Qt::BusyCursor)
            ++ticksWhileWaiting;
    });
    heartbeat.start();
    connect(Child<SlidingTabControl>(form, "TabControl1"), &SlidingTabControl::pageAboutToShow,
            [&] { pathWhenThePageChanged = Child<QLabel>(form, "PathLabel")->text(); });

    ClickThroughTheWindow(refresh);

    QVERIFY(clickSent);
    QTRY_COMPARE(Commands(server), commands);
    QTRY_VERIFY(ButtonsUsable(form) && !Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    QCOMPARE(form.pageIndex(), page);
    QCOMPARE(ListedRows(list), rows);
    QVERIFY2(ticksWhileWaiting >= 10, qPrintable(QString::number(ticksWhileWaiting)));
    if (page != 3)
        QCOMPARE(pathWhenThePageChanged, QStringLiteral("Ready"));
    // Nothing else was waiting to act: the next command is the next to go out.
    form.setPageIndex(3);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(Commands(server), commands << QStringLiteral("folders"));
}

void TestCommandInput::focusStaysWhereTheOperatorLeftIt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("command");
    QTest::newRow("Status") << 0 << "StatusButton"
                            << "StatusButton"
                            << "status";
    QTest::newRow("Reset") << 0 << "ResetButton"
                           << "ResetButton"
                           << "reset";
    QTest::newRow("Refresh on the folder page") << 3 << "RefreshFoldersButton"
                                                << "RefreshFoldersButton"
                                                << "folders";
    QTest::newRow("Up Level on the folder page") << 3 << "UpLevelButton"
                                                 << "UpLevelButton"
                                                 << "uplevel";
    QTest::newRow("View File goes to the view page") << 0 << "ViewFileButton"
                                                     << "ViewBackButton"
                                                     << "viewfile";
}

void TestCommandInput::focusStaysWhereTheOperatorLeftIt()
{
    QFETCH(int, page);
    QFETCH(QString, pressed);
    QFETCH(QString, focused);
    QFETCH(QString, command);
    SmallWorkshop workshop;
    FakeServer& server = workshop.server();
    WindowFixture window;
    TMainForm& form = *window.form;
    window.connectTo(server);
    window.setMachines({QStringLiteral("MILL1"), QStringLiteral("LATHE")}, 0);
    form.session().ChooseFilePath(QStringLiteral("C:\\NC\\O1000.NC"));
    form.setPageIndex(page);
    ShowActive(form);
    auto* button = form.findChild<QPushButton*>(pressed);
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key_Space);

    QCOMPARE(Commands(server), QStringList{command});
    QVERIFY(ButtonsUsable(form));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);

    // The next arrow key goes where the focus is, and never picks another machine by accident.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(Commands(server), QStringList{command});
    QCOMPARE(Child<QComboBox>(form, "MachineComboBox")->currentText(), QStringLiteral("MILL1"));
}

QTEST_MAIN(TestCommandInput)
#include "tst_commandinput.moc"
