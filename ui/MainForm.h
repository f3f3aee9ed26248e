#pragma once

#include "session/Session.h"
#include "session/SessionView.h"
#include "settings/ProductInfo.h"
#include "ui/Timings.h"
#include "state/WorkingState.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class FileListModel;
class FindBar;
class FileRowsView;
class ProgramView;
class Prompt;
class RunningCopyMarker;
class TAboutBox;
enum class TApplicationEvent;
class SlidingTabControl;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class AddressComboBox;
class CommandInputGuard;
class DesktopNotifier;

// The one window: five pages without a tab strip, the command buttons and their lock, the status labels, and the
// handlers of every page. The handlers hand their events to the session, which runs the conversation with the server
// and tells the window what to show. Everything runs on the user-interface thread; the server exchange blocks it.
class TMainForm : public QMainWindow, public SessionView
{
    Q_OBJECT

public:
    explicit TMainForm(Prompt* prompt = nullptr, const Timings& timings = Timings(), QWidget* parent = nullptr);
    ~TMainForm() override;

    Session& session() { return *m_session; }
    // The product values read at start-up, for the About box.
    const ProductInfo& productInfo() const { return m_productInfo; }
    // The About box, made the first time it is asked for.
    TAboutBox* aboutBox();
    // The help page's scrolling column and its last line, built the first time the page is shown or either is
    // asked for.
    QWidget* helpContent();
    QLabel* helpVersionLine();
    const Timings& timings() const { return m_timings; }
    Prompt& prompt() { return *m_prompt; }

    void disable_file_buttons();
    void arrainge_text();
    // The buttons a running command locks, and those its end unlocks: the same and Home.
    QList<QPushButton*> lockSet() const;
    QList<QPushButton*> unlockSet() const;

    void ConnectionButtonClick();
    // The connection label's text for a check's outcome.
    static QString ConnectionReport(const ConnectionCheck& check, const QString& address);

    // Main page and folder page actions.
    void StatusButtonClick(QObject* sender);
    void ResetButtonClick();
    void FileNameButtonClick();
    void ViewFileButtonClick(QObject* sender);
    void FileListViewItemClick(int row);
    void FolderTimerTimer();
    void UpLevelButtonClick();
    void HomeFolderButtonClick();
    void RefreshFoldersButtonClick();
    // The operator picked a machine from the drop-down, after its change event has been handled.
    void MachineComboBoxActivated();

    // Settings page.
    void IPAddressComboClosePopup();
    void IPAddressComboChange();
    void PortNumberChange();
    void SettingsBackButtonClick();

    // What the session tells.
    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void statusChanged(const QString& text, int serverMode) override;
    void pathChanged(const QString& text) override;
    void viewLabelChanged(const QString& text) override;
    void programCleared() override;
    void programReady(ProgramText program) override;
    void viewReady() override;
    void busyChanged(bool busy) override;
    void paintNow() override;
    void waitingChanged(bool waiting) override;
    void transferEnded(TransferEnd end, const QString& status) override;
    void rowsCleared() override;
    void rowsAppended(const ListRows& rows, int first) override;
    void listingDone() override;
    void machinesChanged(const QStringList& machines, int selected) override;
    void addressChanged(const QString& text) override;
    void addressHistoryChanged(const QStringList& history) override;
    void addressPickChanged(int index) override;
    void portChanged(const QString& port) override;
    // The command buttons: the lock set disabled, the unlock set enabled.
    void lockButtons();
    void unlockButtons();

    int pageIndex() const;
    // Shows the page at once, without the slide.
    void setPageIndex(int index);

    // Shows a message of an error that no handler caught; the program goes on.
    void HandleException(const QString& message);

    // Application shell: the system menu's "About..." item and the application's life-cycle events.
    // A picked system-menu item reaches KeyDown as a key code raised by this amount.
    static constexpr int MenuCommandKeyOffset = 9999;
    static constexpr int AboutItemId = 1025;
    void AddSystemMenuItems();
    // The platform's routing of a picked system-menu item into KeyDown.
    void SystemMenuCommand(int id);
    // Whether a key code is one that only that routing produces.
    static bool IsMenuRouteKeyCode(int key);
    // Claims the key codes of the system-menu items 1025 to 1034 and leaves every other code unchanged for the
    // window's normal key handling.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void HandleAppEvent(TApplicationEvent event, QObject* context);
    const RunningCopyMarker& runningCopyMarker() const { return *m_runningCopyMarker; }

    // Widgets by the names the whole program uses.
    SlidingTabControl* TabControl1 = nullptr;
    QWidget* MainTab = nullptr;
    QWidget* HelpTab = nullptr;
    QWidget* SettingsTab = nullptr;
    QWidget* FolderTab = nullptr;
    QWidget* ViewTab = nullptr;
    QAction* MainTabAction = nullptr;
    QAction* HelpTabAction = nullptr;
    QAction* SettingsTabAction = nullptr;
    QAction* FolderTabAction = nullptr;
    QAction* ViewTabAction = nullptr;

    QLabel* Text1 = nullptr;
    QPushButton* StatusButton = nullptr;
    QPushButton* SendButton = nullptr;
    QPushButton* ReceiveButton = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StatusLabel = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* MachineComboBox = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* FilenameLabel = nullptr;
    QPushButton* FolderButton = nullptr;
    QPushButton* ViewFileButton = nullptr;
    QPushButton* FileNameButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* SettingsButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QWidget* Image1 = nullptr;
    QWidget* Image2 = nullptr;

    QPushButton* HelpBackButton = nullptr;
    QLabel* ToolBarLabel1 = nullptr;
    QScrollArea* VertScrollBox1 = nullptr;

    QWidget* MetalImage = nullptr;
    QPushButton* SettingsBackButton = nullptr;
    QLabel* Text2 = nullptr;
    AddressComboBox* IPAddressCombo = nullptr;
    QLabel* Text3 = nullptr;
    QLineEdit* PortNumber = nullptr;
    QPushButton* ConnectionButton = nullptr;
    QLabel* ConnectionLabel = nullptr;

    QPushButton* FolderBackButton = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* FolderSearchButton = nullptr;
    QLabel* PathLabel = nullptr;
    FileRowsView* FileListView = nullptr;
    FileListModel* FileListRows = nullptr;
    QPushButton* UpLevelButton = nullptr;
    QPushButton* HomeFolderButton = nullptr;
    QPushButton* RefreshFoldersButton = nullptr;
    QLabel* FolderImage = nullptr;

    QPushButton* ViewBackButton = nullptr;
    QLabel* Label8 = nullptr;
    // The tool bar's right end, a row of the page's own tools.
    QWidget* ViewTools = nullptr;
    QPushButton* ViewFindButton = nullptr;
    QLabel* ViewLabel = nullptr;
    FindBar* ViewFindBar = nullptr;
    ProgramView* ViewMemo = nullptr;

    const QTimer* NotificationTimer = nullptr;
    QTimer* FolderTimer = nullptr;

    // Linux windows give a program no system menu; this menu, opened from the window's background and title,
    // stands in for it.
    QMenu* SystemMenu = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void FormResize();
    void FormKeyUp(QKeyEvent* event);

    void buildMainTab();
    void buildHelpTab();
    void buildSettingsTab();
    void buildFolderTab();
    void buildViewTab();
    void buildActions();
    void connectHandlers();
    void setKeyboardOrder();
    void setAccessibleNames();
    // Draws the folder pictures again for the window's current pixel ratio, so that they stay sharp on every screen.
    void refreshPictures();

    // Runs an event handler so that an error escaping it is shown and the program goes on.
    void runGuarded(const std::function<void()>& handler);
    std::function<void()> guarded(void (TMainForm::*handler)());

    ProductInfo m_productInfo;
    Timings m_timings;
    std::unique_ptr<Prompt> m_ownPrompt;
    Prompt* m_prompt = nullptr;
    std::unique_ptr<Session> m_session;
    // The start-up code in app/ makes the marker and lets it go; the window only holds it until it closes.
    struct RunningCopyMarkerRelease {
        void operator()(RunningCopyMarker* marker) const;
    };
    std::unique_ptr<RunningCopyMarker, RunningCopyMarkerRelease> m_runningCopyMarker;
    // Nothing of the help page's column exists until the page is first shown: its paragraphs take longer to lay out
    // than the rest of the window together.
    QWidget* m_helpContent = nullptr;
    // The help labels fitted to their text at every resize, with their extra line spacing.
    QList<std::pair<QLabel*, int>> m_helpFitted;
    // Label9, the help page's last line, and the text start-up wrote for it.
    QLabel* m_helpVersionLine = nullptr;
    QString m_versionLine;
    TAboutBox* m_aboutBox = nullptr;
    bool m_activated = false;
    qreal m_pictureRatio = 0;
    CommandInputGuard* m_commandInput = nullptr;
    DesktopNotifier* m_notifier = nullptr;
};

// The tag of a command control: the number of its command.
int TagOf(const QObject* control);
