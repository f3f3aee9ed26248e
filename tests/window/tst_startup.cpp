/*
 * Tests start-up of the program shell and what it owns: the main window's first state, the About
 * box made only on its first opening, the running-copy marker file, the command line answered
 * without a display, the About item in the window's system menu, the rewriting of menu codes by
 * KeyDown, and which application event saves the settings. Most tests use a ShellWindow that
 * init() makes afresh from an empty settings folder with short About timings. The marker and
 * command-line tests also start the built program as a separate process. CloseAboutBoxWhenShown is
 * armed before the step that opens the modal About box and closes the box from inside its event
 * loop while counting showings. HeldByAnyCopy probes the marker's lock from outside any marker
 * object.
 */
#include "app/AboutBox.h"
#include "app/MainWindowShell.h"
#include "app/Platform.h"
#include "settings/ProductInfo.h"
#include "support/Child.h"
#include "support/FakeServer.h"
#include "support/ScriptedPrompt.h"
#include "support/SessionProbe.h"
#include "support/ShortTimings.h"
#include "support/TestSettingsFolder.h"
#include "support/WindowFixture.h"
#include "ui/AddressComboBox.h"
#include "ui/CommandTag.h"
#include "ui/MainForm.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QSequentialAnimationGroup>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Short timings, with the About box's turn, blur and slide durations set in milliseconds, so its
// animations can be seen running and still end quickly.
Timings QuickAbout()
{
    Timings timings = ShortTimings();
    timings.aboutTurnMs = 200;
    timings.aboutBlurMs = 100;
    timings.aboutSlideMs = 50;
    return timings;
}

// Closes the window's About box with its Close button once it is up as the modal window, after handing it to the
// inspection; counts the showings. The box is looked for only then, so that watching for it does not make it.
void CloseAboutBoxWhenShown(TMainForm& form, int* showings, const std::function<void(TAboutBox*)>& inspect = {})
{
    // Parented to the form, so a watch that never fires goes with the window; showings and inspect
    // must stay valid until it fires.
    auto* watch = new QTimer(&form);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, &form, [&form, showings, watch, inspect] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        // Skips ticks until a visible About box of this form is the active modal widget; any other
        // dialog is ignored.
        if (!box || box->parentWidget() != &form || !box->isVisible())
            return;
        ++*showings;
        // Deleted after its first hit, so one call counts at most one showing, and a second
        // showing needs a new watch.
        watch->deleteLater();
        if (inspect)
            inspect(box);
        box->CloseButton->click();
    });
    watch->start();
}

// What the About box shows and how it moves, for comparing two boxes.
QStringList AboutBoxLook(const TAboutBox* box)
{
    // Title and size come first, then the text, pixel size and style sheet of each label, then the
    // animations' durations and end values and the image control's class name. The fixed order
    // lets two lists compare field by field.
    QStringList look{box->windowTitle(), QString::number(box->width()), QString::number(box->height())};
    for (const QLabel* line : {box->Label1, box->Label2, box->Label3, box->Label4, box->Label6, box->Label7})
        look << line->text() << QString::number(line->font().pixelSize()) << line->styleSheet();
    for (const QVariantAnimation* animation : {box->FloatAnimation1, box->FloatAnimation3})
        look << QString::number(animation->duration()) << animation->startValue().toString()
             << animation->endValue().toString();
    look << QString::number(box->FloatAnimation2->duration()) << box->ImageControl1->metaObject()->className();
    return look;
}

// Whether any copy holds the marker, asked the way a tool outside the program would: by taking its lock exclusively.
bool HeldByAnyCopy(const QString& marker)
{
    // Read-only access is enough for flock, and a missing file means no copy holds it.
    const int file = open(QFile::encodeName(marker).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // A non-blocking exclusive lock fails while any other open of the file holds a lock, in this
    // process too. If it succeeds, close() below drops it at once.
    const bool held = flock(file, LOCK_EX | LOCK_NB) != 0;
    close(file);
    return held;
}

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// The program's window with its shell, as start-up makes them: its dialogs answered by a script, from an empty
// settings folder.
struct ShellWindow {
    explicit ShellWindow(const Timings& timings)
    {
        // Emptied before the shell starts, so start-up reads no settings left by another test.
        TestSettingsFolder::clear();
        shell = std::make_unique<MainWindowShell>(&prompt, timings);
    }

    // Declared before shell, so the shell, which is handed the prompt's address, is destroyed
    // first.
    ScriptedPrompt prompt;
    std::unique_ptr<MainWindowShell> shell;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandLine_answeredWithoutADisplay_data();
    void commandLine_answeredWithoutADisplay();

    void startUp_leavesWindowReady();
    void firstFrame_buildsNeitherHelpColumnNorAboutBox();
    void aboutItem_firstOpeningMakesTheWholeBox();
    void secondCopy_startsNormally();
    void marker_lastCleanExitLeavesNothing();
    void marker_releasedWhenHolderCrashes();
    void activation_addsAboutItemOnce();
    void aboutItem_opensAboutBoxEveryTime();
    void keyDown_claimsOnlyMenuItemCodes_data();
    void keyDown_claimsOnlyMenuItemCodes();
    void keyDown_aboutCodeShowsAboutBox();
    void typedCharacters_leaveAboutBoxShut_data();
    void typedCharacters_leaveAboutBoxShut();
    void appEvent_onlyWillTerminateDisconnectsAndSaves_data();
    void appEvent_onlyWillTerminateDisconnectsAndSaves();

private:
    void showAndActivate(TMainForm* form);

    std::unique_ptr<ShellWindow> m_window;
};

void TestStartup::init()
{
    m_window = std::make_unique<ShellWindow>(QuickAbout());
}

void TestStartup::cleanup()
{
    m_window.reset();
    // Checked at once: the shell's windows are expected to be gone as soon as the ShellWindow is
    // destroyed.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartup::showAndActivate(TMainForm* form)
{
    form->show();
    QApplication::setActiveWindow(form);
    // Waits for the window to be active, not only shown; the tests treat a filled system menu as
    // the sign that activation has run.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestStartup::startUp_leavesWindowReady()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();

    QCOMPARE(form.pageIndex(), 0);
    // The tag each control carries as TagOf reads it, compared with the number listed beside it.
    const std::pair<QObject*, int> tags[] = {
        {Child<QPushButton>(form, "ResetButton"), 2},         {Child<QPushButton>(form, "ReceiveButton"), 3},
        {Child<QPushButton>(form, "SendButton"), 4},          {Child<QPushButton>(form, "StatusButton"), 5},
        {Child<QComboBox>(form, "MachineComboBox"), 8},       {Child<QPushButton>(form, "RefreshFoldersButton"), 9},
        {Child<QPushButton>(form, "UpLevelButton"), 10},      {Child<QPushButton>(form, "ViewFileButton"), 12},
        {Child<QPushButton>(form, "FolderSearchButton"), 13}, {Child<QPushButton>(form, "HomeFolderButton"), 14},
    };
    for (const auto& [control, tag] : tags)
        QCOMPARE(TagOf(control), tag);
    QCOMPARE(Child<QWidget>(form, "Image2")->height(), Child<QWidget>(form, "Image1")->height());
    // No server reply has been received yet.
    QVERIFY(SessionProbe::state(form.session()).ReplyDocument.isEmpty());
    // The help page's last line is built with the page, the first time the page is shown.
    form.setPageIndex(1);
    const QString versionLine = Child<QLabel>(form, "Label9")->text();
    QCOMPARE(versionLine, QStringLiteral("ver. %1 More Info at %2").arg(GetExeVersion(), kMakerWebAddress));
    // Besides the exact text, the line must hold a four-part dotted version and a web address
    // starting with http or https.
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^ver\. \d+\.\d+\.\d+\.\d+ More Info at https?://\S+$)"))
                 .match(versionLine)
                 .hasMatch(),
             qPrintable(versionLine));
    QVERIFY(shell.aboutBox());
    QVERIFY(!shell.aboutBox()->isVisible());
    QVERIFY(shell.runningCopyMarker().isHeld());
    // The system menu stays empty until the window is first activated.
    QVERIFY(shell.systemMenu()->actions().isEmpty());
}

void TestStartup::firstFrame_buildsNeitherHelpColumnNorAboutBox()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    // Activated: start-up and the first activation have run, and the window has been painted.
    QTRY_VERIFY(!shell.systemMenu()->actions().isEmpty());
    QTRY_VERIFY(form.isActiveWindow());

    // After the first frame, the help page's scroll area has no content, its labels do not exist,
    // and neither the About box nor its blur effect has been made.
    QVERIFY(!Child<QScrollArea>(form, "VertScrollBox1")->widget());
    QVERIFY(!form.findChild<QLabel*>(QStringLiteral("Label9")));
    QVERIFY(!form.findChild<QLabel*>(QStringLiteral("Para1")));
    QVERIFY(!form.findChild<TAboutBox*>());
    QVERIFY(!form.findChild<QGraphicsBlurEffect*>());
}

void TestStartup::aboutItem_firstOpeningMakesTheWholeBox()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    QTRY_VERIFY(!shell.systemMenu()->actions().isEmpty());
    // The box as start-up made it before it waited for its first opening.
    const TAboutBox madeAtStartUp(shell.productInfo(), BuiltInVersionResource(), QuickAbout());
    int showings = 0;
    QStringList shown;
    bool effectsRan = false;
    // The inspection runs while the box is up, before the watch closes it. It records the box's
    // look and whether the blur and two of the animations are running.
    CloseAboutBoxWhenShown(form, &showings, [&](TAboutBox* box) {
        shown = AboutBoxLook(box);
        effectsRan = box->GaussianBlurEffect1->isEnabled() &&
                     box->FloatAnimation1->state() == QAbstractAnimation::Running &&
                     box->FloatAnimation2->state() == QAbstractAnimation::Running;
    });

    // A right-click on the title label, delivered as a context menu event at its point (5, 5).
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 Child<QLabel>(form, "Text1")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Child<QLabel>(form, "Text1"), &rightClick);
    QTRY_VERIFY(shell.systemMenu()->isVisible());
    // Opening the menu alone makes no About box.
    QVERIFY(!form.findChild<TAboutBox*>());
    // Clicks the menu's last action, the About item, at the centre of its geometry.
    QTest::mouseClick(shell.systemMenu(), Qt::LeftButton, Qt::NoModifier,
                      shell.systemMenu()->actionGeometry(shell.systemMenu()->actions().constLast()).center());

    QTRY_COMPARE(showings, 1);
    QCOMPARE(shown, AboutBoxLook(&madeAtStartUp));
    QVERIFY(shown.contains(QStringLiteral("Farolin")));
    QVERIFY(effectsRan);
    // The box that was opened is the only one the form has.
    QCOMPARE(form.findChildren<TAboutBox*>().size(), 1);
}

void TestStartup::secondCopy_startsNormally()
{
    QVERIFY(m_window->shell->runningCopyMarker().isHeld());

    ScriptedPrompt prompt;
    // A second shell in the same process with its own prompt, so a message from either copy can be
    // told apart.
    MainWindowShell secondCopy(&prompt, QuickAbout());
    showAndActivate(&m_window->shell->form());
    showAndActivate(&secondCopy.form());

    for (MainWindowShell* shell : {m_window->shell.get(), &secondCopy}) {
        // Both copies hold the marker at once, and neither shows the operator any message.
        QVERIFY(shell->runningCopyMarker().isHeld());
        QCOMPARE(shell->form().pageIndex(), 0);
        QVERIFY(shell->aboutBox());
        QVERIFY(shell->form().isVisible());
    }
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(m_window->prompt.messages.isEmpty());
}

void TestStartup::marker_lastCleanExitLeavesNothing()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Two markers with the same name in the same directory share one file.
    auto first = std::make_unique<RunningCopyMarker>(QStringLiteral("FarolinMutex"), runtime.path());
    {
        const RunningCopyMarker second(QStringLiteral("FarolinMutex"), runtime.path());
        QVERIFY(first->isHeld());
        QVERIFY(second.isHeld());
        QCOMPARE(second.fileName(), first->fileName());

        first.reset();
        // With the first marker gone, the second still holds the file's lock.
        QVERIFY(HeldByAnyCopy(second.fileName()));
    }
    // Once the last holder is gone, the directory is empty: the marker file goes with it.
    QCOMPARE(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

void TestStartup::marker_releasedWhenHolderCrashes()
{
    QTemporaryDir runtime;
    QTemporaryDir config;
    QVERIFY(runtime.isValid() && config.isValid());
    const QString marker = runtime.filePath(QStringLiteral("FarolinMutex"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child's runtime directory is the temporary one, so its marker is the file named above.
    // Its config directory is temporary too, and it runs offscreen.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess holder;
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(FAROLIN_PATH), QStringList());
    QVERIFY(holder.waitForStarted());
    // Kills and reaps the child on any way out of the test, including a failed check.
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    // Allows up to 30 seconds for the child to start and take the lock.
    QTRY_VERIFY_WITH_TIMEOUT(HeldByAnyCopy(marker), 30000);

    {
        // Made while the child still holds the file, so both hold it.
        const RunningCopyMarker second(QStringLiteral("FarolinMutex"), runtime.path());
        QVERIFY(second.isHeld());
        // Killed outright: the program gets no chance to let go of anything itself.
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // A kill is reported as a crash exit.
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        // The lock is still held, now by the second marker alone.
        QVERIFY(HeldByAnyCopy(marker));
    }
    // When the second marker goes, both lock and file go, although the crashed child never cleaned
    // up.
    QVERIFY(!HeldByAnyCopy(marker));
    QVERIFY(!QFile::exists(marker));

    // A new marker takes the file afresh.
    const RunningCopyMarker next(QStringLiteral("FarolinMutex"), runtime.path());
    QVERIFY(next.isHeld());
    QVERIFY(HeldByAnyCopy(marker));
}

void TestStartup::commandLine_answeredWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    // --help and -h give the same usage line, --version prints the program name with the
    // executable's version, and --lang de gives the usage line in German.
    QTest::newRow("help") << QStringList{"--help"} << "Usage: farolin [--lang CODE]";
    QTest::newRow("short help") << QStringList{"-h"} << "Usage: farolin [--lang CODE]";
    QTest::newRow("version") << QStringList{"--version"} << QStringLiteral("farolin ") + GetExeVersion();
    QTest::newRow("help in German") << QStringList{"--lang", "de", "--help"} << "Aufruf: farolin [--lang CODE]";
}

// On a terminal without a desktop (over ssh, in a package's checks) the program still tells how it is used, instead
// of stopping at the missing display.
void TestStartup::commandLine_answeredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes every display setting, so no window system can be reached, and the language hint, so
    // the C locale set below yields the English text.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess farolin;
    farolin.setProcessEnvironment(environment);
    farolin.start(QStringLiteral(FAROLIN_PATH), arguments);
    // The process must end within 30 seconds with exit code 0 and nothing on standard error.
    QVERIFY(farolin.waitForFinished(30000));
    QCOMPARE(farolin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(farolin.exitCode(), 0);
    const QString out = QString::fromUtf8(farolin.readAllStandardOutput());
    // Only the first line of standard output is compared.
    QCOMPARE(out.section(u'\n', 0, 0), firstLine);
    QCOMPARE(QString::fromUtf8(farolin.readAllStandardError()), QString());
}

void TestStartup::activation_addsAboutItemOnce()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    // One separator, then the About item.
    QCOMPARE(MenuTexts(shell.systemMenu()), QStringList({QStringLiteral("|"), QStringLiteral("About...")}));

    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    // Two more deactivation and activation pairs must add no second item.
    for (int again = 0; again < 2; ++again) {
        QApplication::sendEvent(&form, &deactivate);
        QApplication::sendEvent(&form, &activate);
    }

    QCOMPARE(MenuTexts(shell.systemMenu()), QStringList({QStringLiteral("|"), QStringLiteral("About...")}));
}

void TestStartup::aboutItem_opensAboutBoxEveryTime()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    int showings = 0;

    for (int time = 1; time <= 2; ++time) {
        // A right-click on the title, which the label leaves to the window.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     Child<QLabel>(form, "Text1")->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Child<QLabel>(form, "Text1"), &rightClick);
        QTRY_VERIFY(shell.systemMenu()->isVisible());
        // Armed after the menu is up and before the trigger, since each watch ends after one
        // showing.
        CloseAboutBoxWhenShown(form, &showings);
        // Triggering the About action runs the box to its end before returning, so showings can be
        // checked at once.
        shell.systemMenu()->actions().constLast()->trigger();
        shell.systemMenu()->hide();
        QCOMPARE(showings, time);
        // The same box is hidden once closed, and the next pass must open it again.
        QVERIFY(!shell.aboutBox()->isVisible());
    }
}

void TestStartup::keyDown_claimsOnlyMenuItemCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keyAfter");
    // Codes in the menu's range become item numbers by subtracting 9999, so 11025 becomes 1026 and
    // 11033 becomes 1034. 11023, 11034 and an ordinary key pass through unchanged.
    QTest::newRow("below the range") << 11023 << 11023;
    QTest::newRow("item 1026") << 11025 << 1026;
    QTest::newRow("last item 1034") << 11033 << 1034;
    QTest::newRow("above the range") << 11034 << 11034;
    QTest::newRow("ordinary key") << int(Qt::Key_A) << int(Qt::Key_A);
}

void TestStartup::keyDown_claimsOnlyMenuItemCodes()
{
    QFETCH(int, key);
    QFETCH(int, keyAfter);
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    int showings = 0;
    CloseAboutBoxWhenShown(form, &showings);

    int code = key;
    QChar keyChar(u'x');
    // The code is passed by reference and rewritten in place; the character is left as it was.
    shell.KeyDown(code, keyChar, Qt::NoModifier);
    QCOMPARE(code, keyAfter);
    QCOMPARE(keyChar, QChar(u'x'));

    // Only the menu's route produces these codes: a key press with one of them is a typed character, which the
    // window's normal key handling leaves unaccepted.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form, &press);
    QVERIFY(!press.isAccepted());
    // Neither the rewritten code nor the key event opens the box for these codes.
    QCOMPARE(showings, 0);
}

void TestStartup::keyDown_aboutCodeShowsAboutBox()
{
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    showAndActivate(&form);
    int showings = 0;
    CloseAboutBoxWhenShown(form, &showings);

    // 11024 is the About item's code.
    int code = 11024;
    QChar keyChar;
    shell.KeyDown(code, keyChar, Qt::NoModifier);

    QCOMPARE(showings, 1);
    // The code is rewritten to the About item's number, and the box is shown once.
    QCOMPARE(code, MainWindowShell::AboutItemId);
}

void TestStartup::typedCharacters_leaveAboutBoxShut_data()
{
    // A character key's code is its code point: U+2B10 is 11024, the About item's code, U+2B1D the last one the
    // menu's route can produce.
    QTest::addColumn<char16_t>("character");
    QTest::newRow("U+2B10") << char16_t(0x2B10);
    QTest::newRow("U+2B11") << char16_t(0x2B11);
    QTest::newRow("U+2B19") << char16_t(0x2B19);
    QTest::newRow("U+2B1D") << char16_t(0x2B1D);
}

void TestStartup::typedCharacters_leaveAboutBoxShut()
{
    QFETCH(char16_t, character);
    TMainForm& form = m_window->shell->form();
    showAndActivate(&form);
    int showings = 0;
    CloseAboutBoxWhenShown(form, &showings);
    const QString text(QChar{character});
    // The key code is the code point itself, so these characters arrive with codes inside the
    // menu's range.
    const auto code = static_cast<Qt::Key>(character);

    // Typed on the keyboard: through the window system to the control with the focus, and from there to the window.
    Child<QPushButton>(form, "StatusButton")->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Child<QPushButton>(form, "StatusButton"));
    // Sent through the window's handle, as the window system delivers a typed key, to the focused
    // Status button.
    QTest::sendKeyEvent(QTest::Click, form.windowHandle(), code, text, Qt::NoModifier);
    QCOMPARE(showings, 0);
    // Never opened, so never made either.
    QVERIFY(!form.findChild<TAboutBox*>());

    // Nor is the character swallowed: the window's normal key handling sees it and has no use for it.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    // Sent straight to the focused control this time, with the same text.
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(showings, 0);
}

void TestStartup::appEvent_onlyWillTerminateDisconnectsAndSaves_data()
{
    QTest::addColumn<int>("event");
    // Each value from 0 to 8 is one row.
    for (int event = 0; event <= 8; ++event)
        QTest::addRow("event %d", event) << event;
}

void TestStartup::appEvent_onlyWillTerminateDisconnectsAndSaves()
{
    QFETCH(int, event);
    // Only event 5 is expected to disconnect and save.
    const bool terminating = event == 5;
    FakeServer server;
    server.enqueue(FakeServer::Reply::Body(QByteArray("[Brevant]\r\nStatus=Ready\r\n")));
    // The window goes before the server, so that the server need not wait for a kept-alive connection to end.
    const auto windowFirst = qScopeGuard([this] { m_window.reset(); });
    MainWindowShell& shell = *m_window->shell;
    TMainForm& form = shell.form();
    // Settings go to the test folder, and the path needs its trailing slash.
    form.session().setUserFilesPath(TestSettingsFolder::path() + u'/');
    ChooseMask(form, m_window->prompt, QStringLiteral("*.NC"));
    const QString settingsFile = form.session().SettingsFileName();
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(server.address());
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(server.port()));
    // A status request, answered by the one queued reply, leaves the session connected.
    QVERIFY(form.session().SendRequest(CommandType::Status));
    QVERIFY(SessionProbe::connected(form.session()));

    shell.HandleAppEvent(static_cast<TApplicationEvent>(event), nullptr);

    // Only the terminating event disconnects.
    QCOMPARE(SessionProbe::connected(form.session()), !terminating);
    // Typing the address has written the address history already; only the three current values are new.
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromLatin1(file.readAll());
    for (const QString& entry : {QStringLiteral("IPAddress=127.0.0.1"), QStringLiteral("Port=%1").arg(server.port()),
                                 QStringLiteral("FileMask=*.NC")})
        QVERIFY2(written.contains(entry) == terminating, qPrintable(written));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
