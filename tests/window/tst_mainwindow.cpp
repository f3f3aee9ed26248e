/*
 * Checks the main form as it stands after construction, and as it reacts to simulated session
 * signals and clicks. It covers the title and fixed size, the order of the five pages, and each
 * control's type, size and text. It also checks the command tags, which buttons lock while the
 * session is busy, status colours by mode, plain-text labels, page navigation, the Back key and
 * timer intervals. Each test builds its own WindowFixture and finds controls by object name, so a
 * renamed control fails here. Each _data slot feeds its test through QFETCH column names, which
 * must match exactly.
 */
#include "support/Child.h"
#include "support/SessionProbe.h"
#include "support/WindowFixture.h"
#include "ui/CommandTag.h"
#include "ui/FileRowsView.h"
#include "ui/SlidingTabControl.h"
#include "ui/TouchButton.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows for
// the test of the same name rather than running as a test itself.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controlsAtStart_data();
    void controlsAtStart();
    void commandTags();
    void lockAndUnlock();
    void fileButtonLockLeavesBusy();
    void statusColour_data();
    void statusColour();
    void serverTextIsPlain();
    void navigation_data();
    void navigation();
    void backKey_data();
    void backKey();
    void timers();
};

// The form opens on page 0 with minimum size equal to maximum and no maximize button. The pages
// must sit in the listed order because navigation and backKey rely on indices 1 to 4 matching
// these names.
void TestMainWindow::window()
{
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Farolin"));
    QCOMPARE(form.size(), QSize(397, 596));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.pageIndex(), 0);
    const QStringList pages{"MainTab", "HelpTab", "SettingsTab", "FolderTab", "ViewTab"};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(Child<SlidingTabControl>(form, "TabControl1")->widget(i)->objectName(), pages.at(i));
    // No reply document is held before the first command is sent.
    QVERIFY(SessionProbe::state(form.session()).ReplyDocument.isEmpty());
}

// One row per named control gives its class name, its expected size and its initial text. The size
// is an invalid QSize where it is not checked, and the text is empty where the control has none to
// compare.
void TestMainWindow::controlsAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");

    // A default-constructed QSize is invalid, which tells controlsAtStart to skip the size
    // comparison for that row.
    const QSize any;
    QTest::newRow("StatusButton") << "StatusButton"
                                  << "QPushButton" << QSize(73, 35) << "Status";
    QTest::newRow("SendButton") << "SendButton"
                                << "QPushButton" << QSize(73, 35) << "Send";
    QTest::newRow("ReceiveButton") << "ReceiveButton"
                                   << "QPushButton" << QSize(73, 35) << "Receive";
    QTest::newRow("Text1") << "Text1"
                           << "QLabel" << any << "Farolin";
    QTest::newRow("Label2") << "Label2"
                            << "QLabel" << any << "Status:";
    QTest::newRow("StatusLabel") << "StatusLabel"
                                 << "QLabel" << any << "---";
    QTest::newRow("Label4") << "Label4"
                            << "QLabel" << any << "Machine:";
    QTest::newRow("MachineComboBox") << "MachineComboBox"
                                     << "QComboBox" << QSize(193, 30) << "";
    QTest::newRow("Label3") << "Label3"
                            << "QLabel" << any << "File:";
    QTest::newRow("FilenameLabel") << "FilenameLabel"
                                   << "QLabel" << QSize(270, 55) << "---";
    QTest::newRow("FolderButton") << "FolderButton"
                                  << "QPushButton" << QSize(100, 36) << "Find File";
    QTest::newRow("ViewFileButton") << "ViewFileButton"
                                    << "QPushButton" << QSize(100, 36) << "View File";
    QTest::newRow("FileNameButton") << "FileNameButton"
                                    << "QPushButton" << QSize(100, 35) << "Filename";
    QTest::newRow("ResetButton") << "ResetButton"
                                 << "QPushButton" << QSize(80, 35) << "Reset";
    QTest::newRow("SettingsButton") << "SettingsButton"
                                    << "QPushButton" << QSize(100, 35) << "Settings";
    QTest::newRow("HelpButton") << "HelpButton"
                                << "QPushButton" << QSize(80, 35) << "Help";
    QTest::newRow("HelpBackButton") << "HelpBackButton"
                                    << "QPushButton" << QSize(73, 35) << "Back";
    QTest::newRow("ToolBarLabel1") << "ToolBarLabel1"
                                   << "QLabel" << any << "Instructions";
    QTest::newRow("SettingsBackButton") << "SettingsBackButton"
                                        << "QPushButton" << QSize(61, 35) << "Back";
    QTest::newRow("Text2") << "Text2"
                           << "QLabel" << any << "Brevant IP Address:";
    // With no settings file yet, start-up selects the demonstration host, the list's only entry.
    QTest::newRow("IPAddressCombo") << "IPAddressCombo"
                                    << "AddressComboBox" << QSize(211, 30) << "demo.brevant.example";
    QTest::newRow("Text3") << "Text3"
                           << "QLabel" << any << "Port Number:";
    QTest::newRow("PortNumber") << "PortNumber"
                                << "QLineEdit" << QSize(213, 31) << "80";
    QTest::newRow("ConnectionButton") << "ConnectionButton"
                                      << "QPushButton" << QSize(159, 36) << "Check Connection";
    QTest::newRow("ConnectionLabel") << "ConnectionLabel"
                                     << "QLabel" << any << "---";
    QTest::newRow("FolderBackButton") << "FolderBackButton"
                                      << "QPushButton" << QSize(73, 34) << "Back";
    QTest::newRow("Label6") << "Label6"
                            << "QLabel" << any << "Current Folder";
    QTest::newRow("FolderSearchButton") << "FolderSearchButton"
                                        << "QPushButton" << QSize(73, 34) << "Filter";
    QTest::newRow("PathLabel") << "PathLabel"
                               << "QLabel" << any << "Path:";
    QTest::newRow("FileListView") << "FileListView"
                                  << "QListView" << any << "";
    QTest::newRow("UpLevelButton") << "UpLevelButton"
                                   << "QPushButton" << QSize(120, 49) << "Up Level";
    QTest::newRow("HomeFolderButton") << "HomeFolderButton"
                                      << "QPushButton" << QSize(110, 49) << "Home";
    QTest::newRow("RefreshFoldersButton") << "RefreshFoldersButton"
                                          << "QPushButton" << QSize(110, 49) << "Refresh";
    QTest::newRow("FolderImage") << "FolderImage"
                                 << "QLabel" << QSize(50, 50) << "";
    QTest::newRow("ViewBackButton") << "ViewBackButton"
                                    << "QPushButton" << QSize(73, 35) << "Back";
    QTest::newRow("Label8") << "Label8"
                            << "QLabel" << any << "View File";
    QTest::newRow("ViewLabel") << "ViewLabel"
                               << "QLabel" << any << "---";
    QTest::newRow("ViewMemo") << "ViewMemo"
                              << "ProgramView" << any << "";
}

// Looks the control up by object name and checks its type with inherits(), so subclasses of the
// named class also pass. It then compares the size and the text for whichever of the four widget
// kinds it is; a control of none of those kinds gets only the name, type and size checks.
void TestMainWindow::controlsAtStart()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    WindowFixture fixture;
    QWidget* control = fixture.form->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // On failure the message names the control's actual class, so a control replaced by a
    // different widget type shows at once.
    QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
    // A button with an enlarged touch area shows its face at the given size.
    if (auto* touch = qobject_cast<TouchButton*>(control); touch && size.isValid())
        QCOMPARE(touch->faceRect().size(), size);
    else if (size.isValid())
        QCOMPARE(control->size(), size);
    // QPushButton is tried first, then QLabel, QLineEdit and QComboBox; for a combo box only the
    // selected entry's text is compared.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        QCOMPARE(line->text(), text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        QCOMPARE(combo->currentText(), text);
}

// Each command control carries a numeric tag read by TagOf. The expected numbers are fixed here so
// that any renumbering of a control is caught.
void TestMainWindow::commandTags()
{
    WindowFixture fixture;
    const QList<std::pair<QString, int>> tags{
        {"ResetButton", 2},         {"ReceiveButton", 3},        {"SendButton", 4},     {"StatusButton", 5},
        {"MachineComboBox", 8},     {"RefreshFoldersButton", 9}, {"UpLevelButton", 10}, {"ViewFileButton", 12},
        {"FolderSearchButton", 13}, {"HomeFolderButton", 14}};
    for (const auto& [name, tag] : tags)
        QCOMPARE(TagOf(fixture.form->findChild<QObject*>(name)), tag);
}

// Starts a watch on a Mode=1 reply and emits busy twice, which checks that a repeated busy signal
// still leaves the form locked. While locked, thirteen buttons are disabled and ignore the mouse.
// Home, the machine list, the three page Back buttons and the connection check stay enabled, and
// the notification timer runs.
void TestMainWindow::lockAndUnlock()
{
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    fixture.startWatch("[Brevant]\r\nStatus=Sending O1000 40%\r\nMode=1\r\n");
    emit form.session().busyChanged(true);
    emit form.session().busyChanged(true);
    QVERIFY(!ButtonsUsable(form));
    const QList<QPushButton*> locked{
        Child<QPushButton>(form, "StatusButton"),         Child<QPushButton>(form, "SendButton"),
        Child<QPushButton>(form, "ReceiveButton"),        Child<QPushButton>(form, "ResetButton"),
        Child<QPushButton>(form, "SettingsButton"),       Child<QPushButton>(form, "HelpButton"),
        Child<QPushButton>(form, "RefreshFoldersButton"), Child<QPushButton>(form, "UpLevelButton"),
        Child<QPushButton>(form, "FolderButton"),         Child<QPushButton>(form, "FileNameButton"),
        Child<QPushButton>(form, "ViewFileButton"),       Child<QPushButton>(form, "FolderSearchButton"),
        Child<QPushButton>(form, "SettingsBackButton")};
    for (QPushButton* button : locked) {
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        // Besides being disabled, each locked button lets mouse events pass through to whatever
        // lies beneath it.
        QVERIFY(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    for (QWidget* free : std::initializer_list<QWidget*>{
             Child<QPushButton>(form, "HomeFolderButton"), Child<QComboBox>(form, "MachineComboBox"),
             Child<QPushButton>(form, "HelpBackButton"), Child<QPushButton>(form, "FolderBackButton"),
             Child<QPushButton>(form, "ViewBackButton"), Child<QPushButton>(form, "ConnectionButton")})
        QVERIFY2(free->isEnabled(), qPrintable(free->objectName()));
    QVERIFY(form.session().notificationTimer().isActive());

    // A command's end unlocks the buttons, and ends the watch.
    AnswerOnce(form, CommandType::Reset, "[Brevant]\r\nStatus=Ready\r\n");
    // One answer clears busy, restores the buttons and stops the notification timer together.
    QVERIFY(!form.session().busy());
    QVERIFY(ButtonsUsable(form));
    QVERIFY(!form.session().notificationTimer().isActive());
}

// disable_file_buttons locks only the three folder-navigation buttons and does not mark the
// session busy, so Status and Filter stay usable.
void TestMainWindow::fileButtonLockLeavesBusy()
{
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    form.disable_file_buttons();
    QVERIFY(!form.session().busy());
    for (QPushButton* button :
         {Child<QPushButton>(form, "RefreshFoldersButton"), Child<QPushButton>(form, "UpLevelButton"),
          Child<QPushButton>(form, "HomeFolderButton")})
        QVERIFY(!button->isEnabled());
    QVERIFY(Child<QPushButton>(form, "StatusButton")->isEnabled());
    QVERIFY(Child<QPushButton>(form, "FolderSearchButton")->isEnabled());
}

// Modes 1 and 2 each have their own colour; 0, 3 and -1 check that values below, between and above
// them all give red.
void TestMainWindow::statusColour_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1 aqua") << 1 << QColor(0xFF00FFFF);
    QTest::newRow("2 lime") << 2 << QColor(0xFF00FF00);
    QTest::newRow("0 red") << 0 << QColor(0xFFFF0000);
    QTest::newRow("3 red") << 3 << QColor(0xFFFF0000);
    QTest::newRow("-1 red") << -1 << QColor(0xFFFF0000);
}

void TestMainWindow::statusColour()
{
    QFETCH(int, mode);
    QFETCH(QColor, colour);
    WindowFixture fixture;
    emit fixture.form->session().statusChanged(QStringLiteral("Sending O1000 40%"), mode);
    QLabel* statusLabel = Child<QLabel>(*fixture.form, "StatusLabel");
    // Polishing applies the widget's style before the palette is read, so the colour compared is
    // the one the label will paint with.
    statusLabel->ensurePolished();
    QCOMPARE(statusLabel->text(), QStringLiteral("Sending O1000 40%"));
    QCOMPARE(statusLabel->palette().color(QPalette::WindowText), colour);
}

// Sends text holding an image tag and a file link through the status, path and view-label signals.
// Every label must use plain text and not open links, and the status label must show the markup
// characters verbatim.
void TestMainWindow::serverTextIsPlain()
{
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    const QString hostile = QStringLiteral("<img src=x><a href=\"file:///etc\">go</a>");
    emit form.session().statusChanged(hostile, 0);
    emit form.session().pathChanged(hostile);
    emit form.session().viewLabelChanged(hostile);
    // All labels on the form are checked, not only the three updated ones, so any label that
    // allows rich text fails here.
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->openExternalLinks());
    }
    QCOMPARE(Child<QLabel>(form, "StatusLabel")->text(), hostile);
}

// Each row gives the button that opens a page, that page's index in TabControl1 as fixed in
// window(), and the Back button that returns to page 0.
void TestMainWindow::navigation_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("back");
    QTest::newRow("help") << "HelpButton" << 1 << "HelpBackButton";
    QTest::newRow("settings") << "SettingsButton" << 2 << "SettingsBackButton";
    QTest::newRow("folder") << "FolderButton" << 3 << "FolderBackButton";
}

// A 60 ms slide makes the in-between state observable: right after the click the tab control is
// still sliding and MainTabAction is disabled, and both recover once the slide ends. The form is
// shown and waited on until exposed before any click.
void TestMainWindow::navigation()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, back);
    Timings sliding = ShortTimings();
    sliding.slideMs = 60;
    WindowFixture fixture(sliding);
    TMainForm& form = *fixture.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    QVERIFY(!Child<QAction>(form, "MainTabAction")->isEnabled());
    // The QTRY_ macros keep the event loop running until the condition holds or times out, which
    // lets the slide animation finish.
    QTRY_COMPARE(form.pageIndex(), page);
    QTRY_VERIFY(!Child<SlidingTabControl>(form, "TabControl1")->isSliding());
    QVERIFY(Child<QAction>(form, "MainTabAction")->isEnabled());

    QTest::mouseClick(form.findChild<QPushButton*>(back), Qt::LeftButton);
    QTRY_COMPARE(form.pageIndex(), 0);
    // After the return to the main page, the file list's model holds no rows.
    QCOMPARE(Child<FileRowsView>(form, "FileListView")->model()->rowCount(), 0);
}

// consumed says whether the form accepts a Back-key release on that page: it is left unaccepted on
// page 0 and accepted on the help and view pages.
void TestMainWindow::backKey_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("consumed");
    QTest::newRow("main page: left alone") << 0 << false;
    QTest::newRow("help page") << 1 << true;
    QTest::newRow("view page") << 4 << true;
}

// Only a release event is sent, straight to the form. In every row the page ends at 0, and
// QTRY_COMPARE allows that return to finish after the event has been handled.
void TestMainWindow::backKey()
{
    QFETCH(int, page);
    QFETCH(bool, consumed);
    WindowFixture fixture;
    TMainForm& form = *fixture.form;
    form.setPageIndex(page);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &release);
    QCOMPARE(release.isAccepted(), consumed);
    QTRY_COMPARE(form.pageIndex(), 0);
}

// Builds the form directly rather than through WindowFixture, so the intervals are the form's own:
// 2000 ms for the notification poll and 10 ms for FolderTimer. Neither timer is running after
// construction.
void TestMainWindow::timers()
{
    TMainForm form(UserFilesFolder());
    QCOMPARE(form.session().notificationTimer().interval(), 2000);
    QCOMPARE(Child<QTimer>(form, "FolderTimer")->interval(), 10);
    QVERIFY(!form.session().notificationTimer().isActive());
    QVERIFY(!Child<QTimer>(form, "FolderTimer")->isActive());
}

// QTEST_MAIN creates the application object and runs the slots; the .moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
