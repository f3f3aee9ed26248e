#pragma once

#include "session/Session.h"
#include "session/SessionView.h"
#include "state/WorkingState.h"
#include "ui/Timings.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class FileListModel;
class FindBar;
class FileRowsView;
class ProgramView;
class Prompt;
class SlidingTabControl;
class TextPictureSplit;
class ToolpathPanel;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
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
    // The settings file is read from userFilesPath (ending with "/") while the window is made.
    explicit TMainForm(const QString& userFilesPath, Prompt* prompt = nullptr, const Timings& timings = Timings(),
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    Session& session() { return *m_session; }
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

    // View page: the toolpath picture shown or hidden, made and read the first time it is shown.
    void ViewPathButtonClick(bool shown);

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
    // Shows the program's toolpath beside or in place of its text.
    QPushButton* ViewPathButton = nullptr;
    TextPictureSplit* ViewArea = nullptr;
    // Made the first time Path is pressed.
    ToolpathPanel* ViewPath = nullptr;

    const QTimer* NotificationTimer = nullptr;
    QTimer* FolderTimer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate(const QString& userFilesPath);
    void FormDestroy();
    void FormResize();
    void FormKeyUp(QKeyEvent* event);

    void buildMainTab();
    void buildHelpTab();
    void buildSettingsTab();
    void buildFolderTab();
    void buildViewTab();
    void buildViewTools(QWidget* page);
    void connectViewPath();
    void buildActions();
    void connectHandlers();
    void setKeyboardOrder();
    void setAccessibleNames();
    // Draws the folder pictures again for the window's current pixel ratio, so that they stay sharp on every screen.
    void refreshPictures();

    // Runs an event handler so that an error escaping it is shown and the program goes on.
    void runGuarded(const std::function<void()>& handler);
    std::function<void()> guarded(void (TMainForm::*handler)());

    Timings m_timings;
    std::unique_ptr<Prompt> m_ownPrompt;
    Prompt* m_prompt = nullptr;
    std::unique_ptr<Session> m_session;
    // Nothing of the help page's column exists until the page is first shown: its paragraphs take longer to lay out
    // than the rest of the window together.
    QWidget* m_helpContent = nullptr;
    // The help labels fitted to their text at every resize, with their extra line spacing.
    QList<std::pair<QLabel*, int>> m_helpFitted;
    // Label9, the help page's last line, and the text start-up wrote for it.
    QLabel* m_helpVersionLine = nullptr;
    QString m_versionLine;
    qreal m_pictureRatio = 0;
    CommandInputGuard* m_commandInput = nullptr;
    DesktopNotifier* m_notifier = nullptr;
};

// The tag of a command control: the number of its command.
int TagOf(const QObject* control);
