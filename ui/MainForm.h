#pragma once

#include "session/EventPump.h"
#include "session/Prompt.h"
#include "session/Session.h"
#include "ui/Timings.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class CommandInputGuard;
class DesktopNotifier;
class FolderPage;
class HelpPage;
class MainPage;
class Prompt;
class QAction;
class QPushButton;
class QTimer;
class SettingsPage;
class SlidingTabControl;
class ViewPage;

// The one window: five pages without a tab strip, the actions that move between them, the keys that act across them,
// and which buttons a running command locks. It drives the session: it hands the operator's actions on the pages to
// the session, which runs the conversation with the server and tells the window what to show through its signals;
// the window answers the session's prompts and lets pending events run where the session's steps are to be painted.
// Everything runs on the user-interface thread.
class TMainForm : public QMainWindow, public Prompt, public EventPump
{
    Q_OBJECT

public:
    // The settings file is read from userFilesPath (ending with "/") while the window is made.
    explicit TMainForm(const QString& userFilesPath, Prompt* prompt = nullptr, const Timings& timings = Timings(),
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    Session& session() { return *m_session; }
    const Timings& timings() const { return m_timings; }
    Prompt& prompt() { return *m_prompt; }

    int pageIndex() const;
    // Shows the page at once, without the slide.
    void setPageIndex(int index);

    // The buttons a running command's end unlocks: those it locked, and Home.
    QList<QPushButton*> unlockSet() const;
    // Locks the folder page's buttons alone, as a folder command does before it starts.
    void disable_file_buttons();

    // What the operator's clicks and taps run. A command control runs the command of its tag; a folder row opens
    // its folder a moment later, or becomes the chosen file.
    void StatusButtonClick(QObject* sender);
    void ResetButtonClick();
    void FileNameButtonClick();
    void FileListViewItemClick(int row);
    void ConnectionButtonClick();

    // The session's prompts, and its paint points: input held back meanwhile is taken up there.
    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void letEventsRun() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What the session tells, each connected to the session's signal of the same name.
    void statusChanged(const QString& text, int serverMode);
    void pathChanged(const QString& text);
    void viewLabelChanged(const QString& text);
    void programCleared();
    void programReady(const ProgramText& program);
    void viewReady();
    void busyChanged(bool busy);
    void waitingChanged(bool waiting);
    void transferEnded(TransferEnd end, const QString& status);
    void rowsCleared();
    void rowsAppended(const ListRows& rows, int first);
    void listingDone();
    void machinesChanged(const QStringList& machines, int selected);
    void addressChanged(const QString& text);
    void addressHistoryChanged(const QStringList& history);
    void addressPickChanged(int index);
    void portChanged(const QString& port);

    void FormCreate(const QString& userFilesPath);
    void FormDestroy();
    void FormResize();
    void FormKeyUp(QKeyEvent* event);

    void buildPages();
    void buildActions();
    void connectHandlers();
    void connectSession();
    void connectMainPage();
    void connectFolderPage();
    void connectSettingsPage();
    // The buttons that running commands lock and leave usable, found by their names.
    void findLockedButtons();
    // Draws the folder pictures again for the window's current pixel ratio, so that they stay sharp on every screen.
    void refreshPictures();
    // The lock set disabled, the unlock set enabled.
    void lockButtons();
    void unlockButtons();

    // The handlers of the pages' controls. runCommand runs a command control's command, unless a command holds the
    // session and the click is refused.
    void runCommand(CommandType command);
    void ViewFileButtonClick(QObject* sender);
    void MachineComboBoxActivated();
    void FolderTimerTimer();
    void UpLevelButtonClick();
    void HomeFolderButtonClick();
    void RefreshFoldersButtonClick();
    void IPAddressComboClosePopup(int index);
    void IPAddressComboChange(const QString& text);
    void PortNumberChange(const QString& port);
    void SettingsBackButtonClick();

    // Runs an event handler so that an error escaping it is shown and the program goes on.
    void runGuarded(const std::function<void()>& handler);
    std::function<void()> guarded(void (TMainForm::*handler)());
    // Shows a message of an error that no handler caught; the program goes on.
    void HandleException(const QString& message);

    Timings m_timings;
    std::unique_ptr<Prompt> m_ownPrompt;
    Prompt* m_prompt = nullptr;
    std::unique_ptr<Session> m_session;

    // The pages without a tab strip: "TabControl1".
    SlidingTabControl* m_tabs = nullptr;
    MainPage* m_mainPage = nullptr;
    HelpPage* m_helpPage = nullptr;
    SettingsPage* m_settingsPage = nullptr;
    FolderPage* m_folderPage = nullptr;
    ViewPage* m_viewPage = nullptr;
    QAction* m_mainTabAction = nullptr;
    QAction* m_helpTabAction = nullptr;
    QAction* m_settingsTabAction = nullptr;
    QAction* m_folderTabAction = nullptr;
    QAction* m_viewTabAction = nullptr;
    // "FolderTimer": a tapped folder row's command, run once the tap has returned.
    QTimer* m_folderTimer = nullptr;

    // The buttons a running command locks; the folder page's buttons; Home, which a command leaves usable; and Check
    // Connection, which is never locked but refuses a click while a request holds the window.
    QList<QPushButton*> m_lockSet;
    QList<QPushButton*> m_fileButtons;
    QPushButton* m_homeButton = nullptr;
    QPushButton* m_connectionButton = nullptr;

    qreal m_pictureRatio = 0;
    CommandInputGuard* m_commandInput = nullptr;
    DesktopNotifier* m_notifier = nullptr;
};
