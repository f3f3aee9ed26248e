#include "ui/MainForm.h"

#include "link/FarolinError.h"
#include "session/CommandTable.h"
#include "state/WorkingState.h"
#include "ui/CommandInputGuard.h"
#include "ui/CommandTag.h"
#include "ui/DesktopNotifier.h"
#include "ui/FolderPage.h"
#include "ui/HelpPage.h"
#include "ui/MainPage.h"
#include "ui/PageParts.h"
#include "ui/Prompt.h"
#include "ui/SettingsPage.h"
#include "ui/SlidingTabControl.h"
#include "ui/Theme.h"
#include "ui/ViewPage.h"

#include <QAction>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 397;
constexpr int kClientHeight = 596;
// The size of every text whose size is not given by its control.
constexpr int kPlainFontSize = 15;

// The buttons a running command locks besides the command buttons, which their tags name. The Back buttons of the
// help, folder and view pages, Home, the machine drop-down and Check Connection stay usable.
const char* const kCommandLockedButtons[] = {
    "SettingsButton", "HelpButton", "FolderButton", "FileNameButton", "SettingsBackButton",
};

// The connection label's text for a check's outcome.
QString ConnectionReport(const ConnectionCheck& check, const QString& address)
{
    const QString lineBreak = QStringLiteral("\r\n");
    switch (check.failure.kind) {
    case FailureKind::None:
        return lineBreak + TMainForm::tr("Connected to %1").arg(address) + lineBreak +
               TMainForm::tr("Status: %1").arg(check.status);
    case FailureKind::NoAddress:
        // The session has asked for the address and port already.
        return QString();
    case FailureKind::Cancelled:
        return lineBreak + u'*' + check.failure.message;
    default:
        return lineBreak + TMainForm::tr("Error: %1").arg(check.failure.message) + lineBreak +
               TMainForm::tr("Cannot Connect to Brevant");
    }
}

void SetLocked(const QList<QPushButton*>& buttons, bool locked)
{
    for (QPushButton* button : buttons)
        button->setEnabled(!locked);
    for (QPushButton* button : buttons)
        button->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
}

} // namespace

TMainForm::TMainForm(const QString& userFilesPath, Prompt* prompt, const Timings& timings, QWidget* parent)
    : QMainWindow(parent), m_timings(timings), m_prompt(prompt),
      m_session(std::make_unique<Session>(*this, timings, this))
{
    if (!m_prompt) {
        m_ownPrompt = std::make_unique<DialogPrompt>(this);
        m_prompt = m_ownPrompt.get();
    }
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Farolin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(Theme::StyleSheet());
    // Children take this size unless they are given their own; dialogs and menus, being windows, keep theirs.
    setFont(PixelFont(kPlainFontSize));

    buildPages();
    buildActions();
    findLockedButtons();

    m_folderTimer = new QTimer(this);
    m_folderTimer->setObjectName(QStringLiteral("FolderTimer"));
    m_folderTimer->setInterval(m_timings.folderTimerMs);

    m_commandInput = new CommandInputGuard(
        this,
        [this](const QWidget* control) {
            // Check Connection is never locked, but refuses a click while a request holds the window.
            return control->isEnabled() && !(control == m_connectionButton && m_session->busy());
        },
        [this] { m_session->CancelRequest(); });
    m_notifier = new DesktopNotifier(this);

    connectSession();
    connectHandlers();
    setFixedSize(kClientWidth, kClientHeight);
    FormCreate(userFilesPath);
}

void TMainForm::FormCreate(const QString& userFilesPath)
{
    m_session->setUserFilesPath(userFilesPath);
    // The session made its HTTP client when it was made.
    setPageIndex(0);
    m_session->LoadSettings();
    m_session->ClearReply();
}

TMainForm::~TMainForm()
{
    // The list reads the session's rows, and the session goes before the list's model does.
    m_folderPage->clearRows();
    // The session also goes before the controls: a window destroyed while shown hides them afterwards, and the box
    // that loses the focus then would hand its text to a session that is gone.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
    FormDestroy();
}

void TMainForm::FormDestroy()
{
    m_session->ClearReply();
}

void TMainForm::buildPages()
{
    auto* background = new TiledBackground(this);
    setCentralWidget(background);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new SlidingTabControl(background);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_tabs->setSlideDuration(m_timings.slideMs);
    backgroundLayout->addWidget(m_tabs);

    m_mainPage = new MainPage;
    m_tabs->addWidget(m_mainPage);
    m_helpPage = new HelpPage;
    m_tabs->addWidget(m_helpPage);
    m_settingsPage = new SettingsPage(m_session->addressHistory());
    m_tabs->addWidget(m_settingsPage);
    m_folderPage = new FolderPage;
    m_tabs->addWidget(m_folderPage);
    refreshPictures();
    m_viewPage = new ViewPage;
    m_tabs->addWidget(m_viewPage);

    connect(m_tabs, &SlidingTabControl::pageAboutToShow, this, [this](int index) {
        if (m_tabs->widget(index) == m_helpPage)
            m_helpPage->buildContent();
    });
    // Each page takes the keyboard at its first control, so Tab walks the page that is shown from its top.
    const QList<QWidget*> firstControls{m_mainPage->firstControl(), m_helpPage->firstControl(),
                                        m_settingsPage->firstControl(), m_folderPage->firstControl(),
                                        m_viewPage->firstControl()};
    connect(m_tabs, &SlidingTabControl::pageShown, this, [this, firstControls](int index) {
        if (index >= 0 && index < firstControls.size() && isActiveWindow())
            firstControls.at(index)->setFocus(Qt::OtherFocusReason);
    });
}

void TMainForm::buildActions()
{
    const std::pair<QAction**, std::pair<const char*, QWidget*>> actions[] = {
        {&m_mainTabAction, {"MainTabAction", m_mainPage}},
        {&m_helpTabAction, {"HelpTabAction", m_helpPage}},
        {&m_settingsTabAction, {"SettingsTabAction", m_settingsPage}},
        {&m_folderTabAction, {"FolderTabAction", m_folderPage}},
        {&m_viewTabAction, {"ViewTabAction", m_viewPage}},
    };
    for (const auto& [slot, binding] : actions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(binding.first));
        action->setProperty("Category", QStringLiteral("Tab"));
        QWidget* page = binding.second;
        connect(action, &QAction::triggered, this, [this, page] {
            if (m_tabs->currentWidget() != page && !m_tabs->isSliding())
                m_tabs->slideTo(m_tabs->indexOf(page));
        });
        *slot = action;
    }
    auto refresh = [this, actions] {
        // Each action is usable while no slide runs and its page is not the one shown.
        const bool sliding = m_tabs->isSliding();
        for (const auto& [slot, binding] : actions)
            (*slot)->setEnabled(!sliding && m_tabs->currentWidget() != binding.second);
    };
    connect(m_tabs, &QStackedWidget::currentChanged, this, refresh);
    refresh();
}

void TMainForm::findLockedButtons()
{
    const auto button = [this](const char* name) {
        auto* found = findChild<QPushButton*>(QLatin1String(name));
        Q_ASSERT_X(found, "TMainForm", name);
        return found;
    };
    m_homeButton = button("HomeFolderButton");
    m_connectionButton = button("ConnectionButton");
    // Every command button is locked while a command runs, but Home: it takes the operator out of a listing that
    // hangs, so it is judged when it comes.
    for (QPushButton* control : findChildren<QPushButton*>()) {
        if (TagOf(control) != 0 && control != m_homeButton)
            m_lockSet.append(control);
    }
    for (const char* name : kCommandLockedButtons)
        m_lockSet.append(button(name));
    // The folder page's command buttons, which a folder command locks before it starts.
    for (const CommandRow& row : kCommandTable) {
        if (row.folderPageButton)
            m_fileButtons.append(button(row.control.data()));
    }
}

void TMainForm::runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FarolinError& error) {
        HandleException(error.message());
    } catch (const std::exception& error) {
        HandleException(QString::fromLocal8Bit(error.what()));
    }
}

std::function<void()> TMainForm::guarded(void (TMainForm::*handler)())
{
    return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
}

void TMainForm::HandleException(const QString& message)
{
    m_prompt->ShowMessage(message);
}

void TMainForm::connectSession()
{
    const Session* session = m_session.get();
    connect(session, &Session::statusChanged, this, &TMainForm::statusChanged);
    connect(session, &Session::pathChanged, this, &TMainForm::pathChanged);
    connect(session, &Session::viewLabelChanged, this, &TMainForm::viewLabelChanged);
    connect(session, &Session::programCleared, this, &TMainForm::programCleared);
    connect(session, &Session::programReady, this, &TMainForm::programReady);
    connect(session, &Session::viewReady, this, &TMainForm::viewReady);
    connect(session, &Session::busyChanged, this, &TMainForm::busyChanged);
    connect(session, &Session::waitingChanged, this, &TMainForm::waitingChanged);
    connect(session, &Session::transferEnded, this, &TMainForm::transferEnded);
    connect(session, &Session::rowsCleared, this, &TMainForm::rowsCleared);
    connect(session, &Session::rowsAppended, this, &TMainForm::rowsAppended);
    connect(session, &Session::listingDone, this, &TMainForm::listingDone);
    connect(session, &Session::machinesChanged, this, &TMainForm::machinesChanged);
    connect(session, &Session::addressChanged, this, &TMainForm::addressChanged);
    connect(session, &Session::addressHistoryChanged, this, &TMainForm::addressHistoryChanged);
    connect(session, &Session::addressPickChanged, this, &TMainForm::addressPickChanged);
    connect(session, &Session::portChanged, this, &TMainForm::portChanged);
}

void TMainForm::connectHandlers()
{
    connectMainPage();
    connectFolderPage();
    connectSettingsPage();
    connect(m_helpPage, &HelpPage::backClicked, m_mainTabAction, &QAction::trigger);
    connect(m_viewPage, &ViewPage::backClicked, m_mainTabAction, &QAction::trigger);
    connect(m_viewPage, &ViewPage::pathToggled, this,
            [this](bool shown) { runGuarded([this, shown] { m_viewPage->showPath(shown); }); });
    connect(m_folderTimer, &QTimer::timeout, this, guarded(&TMainForm::FolderTimerTimer));
}

void TMainForm::connectMainPage()
{
    connect(m_mainPage, &MainPage::commandClicked, this,
            [this](QObject* control) { runGuarded([this, control] { StatusButtonClick(control); }); });
    connect(m_mainPage, &MainPage::machinePicked, this, [this](QObject* control, int index) {
        runGuarded([this, control, index] {
            m_session->MachinePicked(index);
            StatusButtonClick(control);
        });
    });
    connect(m_mainPage, &MainPage::machineActivated, this, guarded(&TMainForm::MachineComboBoxActivated));
    connect(m_mainPage, &MainPage::viewFileClicked, this,
            [this](QObject* control) { runGuarded([this, control] { ViewFileButtonClick(control); }); });
    connect(m_mainPage, &MainPage::resetClicked, this, guarded(&TMainForm::ResetButtonClick));
    connect(m_mainPage, &MainPage::fileNameClicked, this, guarded(&TMainForm::FileNameButtonClick));
    connect(m_mainPage, &MainPage::folderClicked, m_folderTabAction, &QAction::trigger);
    connect(m_mainPage, &MainPage::settingsClicked, m_settingsTabAction, &QAction::trigger);
    connect(m_mainPage, &MainPage::helpClicked, m_helpTabAction, &QAction::trigger);
}

void TMainForm::connectFolderPage()
{
    connect(m_folderPage, &FolderPage::backClicked, m_mainTabAction, &QAction::trigger);
    connect(m_folderPage, &FolderPage::commandClicked, this,
            [this](QObject* control) { runGuarded([this, control] { StatusButtonClick(control); }); });
    connect(m_folderPage, &FolderPage::rowTapped, this,
            [this](int row) { runGuarded([this, row] { FileListViewItemClick(row); }); });
    connect(m_folderPage, &FolderPage::upLevelClicked, this, guarded(&TMainForm::UpLevelButtonClick));
    connect(m_folderPage, &FolderPage::homeClicked, this, guarded(&TMainForm::HomeFolderButtonClick));
    connect(m_folderPage, &FolderPage::refreshClicked, this, guarded(&TMainForm::RefreshFoldersButtonClick));
}

void TMainForm::connectSettingsPage()
{
    connect(m_settingsPage, &SettingsPage::backClicked, this, guarded(&TMainForm::SettingsBackButtonClick));
    connect(m_settingsPage, &SettingsPage::addressEdited, this,
            [this](const QString& text) { m_session->AddressEdited(text); });
    connect(m_settingsPage, &SettingsPage::addressCommitted, this,
            [this](const QString& text) { runGuarded([this, text] { IPAddressComboChange(text); }); });
    connect(m_settingsPage, &SettingsPage::addressPicked, this,
            [this](int index) { runGuarded([this, index] { IPAddressComboClosePopup(index); }); });
    connect(m_settingsPage, &SettingsPage::portEdited, this,
            [this](const QString& port) { runGuarded([this, port] { PortNumberChange(port); }); });
    connect(m_settingsPage, &SettingsPage::connectionClicked, this, guarded(&TMainForm::ConnectionButtonClick));
}

QList<QPushButton*> TMainForm::unlockSet() const
{
    return m_lockSet + QList<QPushButton*>{m_homeButton};
}

void TMainForm::lockButtons()
{
    SetLocked(m_lockSet, true);
}

void TMainForm::unlockButtons()
{
    SetLocked(unlockSet(), false);
}

void TMainForm::disable_file_buttons()
{
    SetLocked(m_fileButtons, true);
}

// --- The handlers ---

void TMainForm::StatusButtonClick(QObject* sender)
{
    runCommand(static_cast<CommandType>(TagOf(sender)));
}

void TMainForm::runCommand(CommandType command)
{
    if (!m_session->TakeCommandClick())
        return;
    const CommandInputGuard::Scope scope(*m_commandInput);
    m_session->MyCommand(command);
}

void TMainForm::MachineComboBoxActivated()
{
    // The change was refused while a command held the window; the server still has its machine, and so the box
    // shows it again. The box's own change event would only be refused once more.
    if (!m_session->busy())
        return;
    m_mainPage->revertMachine(m_session->RevertMachinePick());
}

void TMainForm::ResetButtonClick()
{
    m_session->PrepareReset();
    runCommand(CommandType::Reset);
}

void TMainForm::FileNameButtonClick()
{
    QString name;
    if (!m_prompt->InputQuery(tr("Filename"), tr("Filename to use in current path"), name))
        return;
    m_session->ChooseFileName(name);
    m_mainPage->setFileName(PathForDisplay(m_session->fileName()));
}

void TMainForm::ViewFileButtonClick(QObject* sender)
{
    if (m_session->fileName().isEmpty())
        return;
    StatusButtonClick(sender);
}

void TMainForm::FileListViewItemClick(int row)
{
    switch (m_session->RowTapped(row)) {
    case Session::TappedRow::None:
        return;
    case Session::TappedRow::Folder:
        // The command clears and refills this very list, so it runs after the tap event has returned.
        m_folderTimer->start();
        return;
    case Session::TappedRow::File:
        m_mainPage->setFileName(PathForDisplay(m_session->fileName()));
        m_mainTabAction->trigger();
        return;
    }
}

void TMainForm::FolderTimerTimer()
{
    m_folderTimer->stop();
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->OpenTappedFolder();
}

void TMainForm::UpLevelButtonClick()
{
    // The command starts here: locking the folder buttons already moves the keyboard focus.
    const CommandInputGuard::Scope command(*m_commandInput);
    disable_file_buttons();
    m_session->FolderPageClick(CommandType::UpLevel);
}

void TMainForm::HomeFolderButtonClick()
{
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->FolderPageClick(CommandType::HomeFolder);
}

void TMainForm::RefreshFoldersButtonClick()
{
    const CommandInputGuard::Scope command(*m_commandInput);
    m_session->FolderPageClick(CommandType::Folders);
}

void TMainForm::IPAddressComboClosePopup(int index)
{
    m_session->AddressPicked(index);
}

void TMainForm::IPAddressComboChange(const QString& text)
{
    m_session->AddressCommitted(text);
}

void TMainForm::PortNumberChange(const QString& port)
{
    m_session->PortEdited(port);
}

void TMainForm::SettingsBackButtonClick()
{
    m_session->LeaveSettings();
    m_mainTabAction->trigger();
}

void TMainForm::ConnectionButtonClick()
{
    // Guarded as a command is: the pause below lets a double click's second click through, which would check twice.
    if (m_session->busy())
        return;
    const CommandInputGuard::Scope command(*m_commandInput);
    m_settingsPage->setConnectionText(QStringLiteral("\r\n") + tr("Checking for Brevant....."));
    m_commandInput->letEventsRun();
    m_settingsPage->setConnectionText(ConnectionReport(m_session->CheckConnection(), m_session->address()));
}

// --- What the session tells ---

void TMainForm::letEventsRun()
{
    m_commandInput->letEventsRun();
}

void TMainForm::transferEnded(TransferEnd, const QString& status)
{
    // An operator who looks at the window sees the end there; one who has turned to another window is told.
    if (isActiveWindow())
        return;
    m_notifier->notify(QStringLiteral("Farolin"), status + u'\n' + m_session->GetSelectedMachine());
}

void TMainForm::waitingChanged(bool waiting)
{
    m_commandInput->setWaiting(waiting);
    if (waiting)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TMainForm::statusChanged(const QString& text, int serverMode)
{
    m_mainPage->setStatus(text, serverMode);
}

void TMainForm::pathChanged(const QString& text)
{
    m_folderPage->setPath(text);
}

void TMainForm::viewLabelChanged(const QString& text)
{
    m_viewPage->setCaption(text);
}

void TMainForm::programCleared()
{
    m_viewPage->clearProgram();
}

void TMainForm::programReady(const ProgramText& program)
{
    m_viewPage->setProgram(program);
}

void TMainForm::viewReady()
{
    setPageIndex(m_tabs->indexOf(m_viewPage));
}

void TMainForm::busyChanged(bool busy)
{
    if (busy)
        lockButtons();
    else
        unlockButtons();
}

void TMainForm::rowsCleared()
{
    m_folderPage->clearRows();
}

void TMainForm::rowsAppended(const ListRows& rows, int first)
{
    m_folderPage->appendRows(rows, first);
}

void TMainForm::listingDone()
{
    m_folderPage->listingDone();
}

void TMainForm::machinesChanged(const QStringList& machines, int selected)
{
    m_mainPage->setMachines(machines, selected);
}

void TMainForm::addressChanged(const QString& text)
{
    m_settingsPage->setAddress(text);
}

void TMainForm::addressHistoryChanged(const QStringList& history)
{
    m_settingsPage->setAddressHistory(history);
}

void TMainForm::addressPickChanged(int index)
{
    m_settingsPage->pickAddress(index);
}

void TMainForm::portChanged(const QString& port)
{
    m_settingsPage->setPort(port);
}

void TMainForm::ShowMessage(const QString& text)
{
    m_prompt->ShowMessage(text);
}

bool TMainForm::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return m_prompt->InputQuery(caption, prompt, value);
}

// --- The pages and the keys ---

int TMainForm::pageIndex() const
{
    return m_tabs->currentIndex();
}

void TMainForm::setPageIndex(int index)
{
    m_tabs->showPage(index);
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // The view page's find: Ctrl+F opens the bar, and its keys work wherever the keyboard is on the page.
    if (m_tabs->currentWidget() == m_viewPage && !m_tabs->isSliding() && m_viewPage->takeKey(*event)) {
        event->accept();
        return;
    }
    // Buttons take Space by themselves; Return and Enter press the focused button too, as on a desktop form.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::keyReleaseEvent(QKeyEvent* event)
{
    FormKeyUp(event);
    if (!event->isAccepted())
        QMainWindow::keyReleaseEvent(event);
}

void TMainForm::FormKeyUp(QKeyEvent* event)
{
    event->ignore();
    if (event->key() != Qt::Key_Back)
        return;
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const bool keyboardVisible = keyboard && keyboard->isVisible();
    if (!keyboardVisible && pageIndex() > 0) {
        m_mainTabAction->trigger();
        event->accept();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    m_helpPage->fitText();
}

bool TMainForm::event(QEvent* event)
{
    // A window closed while a request waits closes at once: the request is given up, and the program ends as soon as
    // the command that waited has unwound.
    if (event->type() == QEvent::Close)
        m_session->CancelRequest();
    // Qt 6.4 has no event of its own for a changed pixel ratio; it comes with showing and with a change of screen.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        refreshPictures();
    return QMainWindow::event(event);
}

void TMainForm::refreshPictures()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_pictureRatio)
        return;
    m_pictureRatio = ratio;
    m_folderPage->setPictureRatio(ratio);
}
