#pragma once

#include "session/CommandType.h"
#include "session/Failure.h"
#include "session/Listing.h"
#include "session/ListRows.h"
#include "session/ServerExchange.h"
#include "session/ServerSettings.h"
#include "session/SessionTimings.h"
#include "session/TransferWatch.h"
#include "state/ProgramText.h"
#include "state/WorkingState.h"

#include <QByteArrayView>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class EventPump;
class Prompt;
struct CommandRequest;
struct CommandRow;
enum class ReplyKind;

// The outcome of the settings page's connection check.
struct ConnectionCheck {
    Failure failure;
    // The server's status text, when it answered.
    QString status;

    bool connected() const { return failure.ok(); }
};

// One conversation with Brevant, without any window: the working state and the reply document, the HTTP client,
// the server address, port and address history, the machines and the selected one, the listing rows, the last
// status, and the procedures that act on them. What happens is told as the signals below, each emitted where it
// happens and taken up at once (direct connections), so a driver sees the events in the order they happened and
// connects to those it shows; the drivers (the window, farolin-cli) tell the session what the operator did through
// the methods below, and read what it holds. Modal questions go to the Prompt the driver gives. Everything runs on
// the thread that owns the session. A request runs on a thread of its own while this one goes on handling its
// events, so the procedures read as one sequence but events (the drivers' controls, timers) can run at every request;
// one request at a time is kept here, not by a frozen thread.
class Session : public QObject
{
    Q_OBJECT

public:
    // The pump, when given, lets pending events run at the steps where what was told is to be painted before the next
    // one; without one nothing waits to run.
    explicit Session(Prompt& prompt, const SessionTimings& timings = SessionTimings(), EventPump* pump = nullptr);
    ~Session();

    // --- What the operator did ---

    // A command control was used (Status, Send, Receive, Filter, View File, the machine drop-down): stops the
    // transfer watch, and gives false while a command holds the session, when the click is refused.
    bool TakeCommandClick();
    // Runs the command of a click that was taken.
    void MyCommand(CommandType command);
    // The request of a command and its reply alone, as the command sends and takes them, without its before- and
    // after-steps and without a lock of its own: a failure is shown, and unlocks, as in the command. False when the
    // request failed or its reply was empty.
    bool SendRequest(CommandType command);
    // Both: a click, and its command when it was taken.
    void CommandClick(CommandType command);
    // A button of the folder page (Refresh, Up, Home): runs its command even while another holds the session, and
    // unlocks the buttons after.
    void FolderPageClick(CommandType command);
    // The Reset button: renews the client after the two error texts, then resets. PrepareReset is the first part,
    // before the click is taken.
    void ResetClick();
    void PrepareReset();

    // The file-name prompt's answer, with the machine's default extension when it has none.
    void ChooseFileName(const QString& name);
    // A file named by its whole path on the server PC.
    void ChooseFilePath(const QString& path);
    // The folder the DownLevel command goes into, named as a listing row names it.
    void ChooseFolder(const QString& name) { m_state.DownFolder = name; }
    // A tap on a list row. A folder row's command is left to the caller to run a moment later (OpenTappedFolder), so
    // that the list is not rebuilt inside its own tap; a file row becomes the chosen file.
    enum class TappedRow { None, Folder, File };
    TappedRow RowTapped(int row);
    // The deferred command of a folder-row tap. A tap still pending when another command has started is dropped:
    // that command's steps let pending events run, and a folder command inside its listing would mix two replies'
    // rows in one list.
    void OpenTappedFolder();
    // The machine selection changed.
    void MachinePicked(int index);
    // A pick made while a command held the session was refused: the selection goes back to the machine the server
    // named last, whose position this gives.
    int RevertMachinePick();

    // The settings page: the address text as it stands at every change, the address committed (kept in the
    // history), an item of the history picked, the port edited, and the page left (the settings file is written when
    // something changed).
    void AddressEdited(const QString& text) { m_settings.addressEdited(text); }
    void AddressCommitted(const QString& text) { m_settings.addressCommitted(text); }
    void AddressPicked(int index) { m_settings.addressPicked(index); }
    void PortEdited(const QString& port) { m_settings.portEdited(port); }
    void LeaveSettings();
    // Sets the address and port without the settings page's history rules, for a driver without one.
    void setServer(const QString& address, const QString& port) { m_settings.setServer(address, port); }
    ConnectionCheck CheckConnection();

    // Follows the transfer the server runs now, as a send or receive command does after starting one.
    void WatchTransfer();
    void StopNotifyPolling();
    // Gives up the request under way, if any: the operator's Esc, or the window closing. A command's request fails
    // with "Cancelled by the operator" and its after-steps do not run.
    void CancelRequest();

    // The folder of the user's files, where the settings file lives; the settings file itself.
    void setUserFilesPath(const QString& path) { m_settings.setUserFilesPath(path); }
    QString SettingsFileName() const { return m_settings.fileName(); }
    void LoadSettings();
    void SaveSettings();
    // Writes the address history again, as a new address does.
    void SaveAddressHistory() { m_settings.saveHistory(); }
    // Forgets the last reply, as a freshly started program has none.
    void ClearReply() { m_state.ReplyDocument.clear(); }
    // A folder reply that came without a request of this session's (a saved listing, a measurement): it becomes the
    // last reply and is listed as a folder command lists its reply.
    void ShowFolderReply(QByteArrayView body);
    // The application ends: the connection to the server is closed.
    void DisconnectHttpClient();

    // --- What the session holds ---

    const SessionTimings& timings() const { return m_timings; }
    // A command holds the session: the command controls do nothing.
    bool busy() const { return m_state.Busy; }
    // The transfer watch's timer; it runs while a watch goes on.
    const QTimer& notificationTimer() const { return m_watch.timer(); }
    bool watching() const { return m_watch.running(); }
    // How the last watch ended; Running while one goes on, or before the first.
    TransferEnd transferEnd() const { return m_watch.end(); }

    // The status text last told, and the mode of the reply it came with.
    const QString& lastStatus() const { return m_lastStatus; }
    int serverMode() const { return m_state.ServerMode; }
    // What went wrong in the last exchange that failed since the last successful one; None after a success.
    const Failure& lastFailure() const { return m_exchange.lastFailure(); }

    const QString& address() const { return m_settings.address(); }
    const QString& port() const { return m_settings.port(); }
    const QStringList& addressHistory() const { return m_settings.history(); }
    const QStringList& machines() const { return m_listing.machines(); }
    int selectedMachineIndex() const { return m_listing.selectedMachineIndex(); }
    QString GetSelectedMachine() const { return m_listing.selectedMachine(); }
    const ListRows& rows() const { return m_listing.rows(); }
    // The folder on the server PC, with its trailing backslash; the chosen file's whole path; the file mask.
    const QString& currentPath() const { return m_state.GetCurrentPath(); }
    const QString& fileName() const { return m_state.GetFileName(); }
    const QString& fileMask() const { return m_state.GetFileMask(); }

signals:
    // The server's status text, and the mode of the reply it came with (0 none, 1 idle, 2 a transfer).
    void statusChanged(const QString& text, int serverMode);
    // The folder path and mask, or a command's progress on the folder page.
    void pathChanged(const QString& text);
    // The file the view page shows, or the view command's progress.
    void viewLabelChanged(const QString& text);
    // The program of the view page: the old one let go, a new one arrived.
    void programCleared();
    void programReady(const ProgramText& program);
    // The view command has its program: the operator reads it now.
    void viewReady();

    // A command holds the session, or has let it go: the command controls do nothing meanwhile.
    void busyChanged(bool busy);
    // The operator waits for a request: from its start to its end. A poll of the transfer watch's timer is not waited
    // for.
    void waitingChanged(bool waiting);
    // A watched transfer has ended: the server reported its end, or the watch gave up polling. The status is the last
    // one told.
    void transferEnded(TransferEnd end, const QString& status);

    // The folder listing: emptied, rows added, complete.
    void rowsCleared();
    // Rows from first to the end of rows are new; rows is the session's own list and outlives the receiver's use of it.
    void rowsAppended(const ListRows& rows, int first);
    void listingDone();
    // The machines the server offers and the selected one (-1 for none). Showing them is no pick of the operator's: a
    // driver whose control reports its changes keeps this one to itself.
    void machinesChanged(const QStringList& machines, int selected);

    // The server address, the list of earlier addresses, the picked list item, the port: the server settings' own
    // events, passed on.
    void addressChanged(const QString& text);
    void addressHistoryChanged(const QStringList& history);
    void addressPickChanged(int index);
    void portChanged(const QString& port);

private:
    // Tests reach the working state through this, as Qt's own tests reach a class's private part.
    friend class SessionProbe;
    // The view command's reply is shown through the session's events.
    friend Failure ShowViewReply(Session& session, QByteArrayView body);

    // What the operator waits for: a command, or the first poll of the watch a command starts. A poll may be given up
    // for another request, since the watch polls again. The polls of the watch's timer are not waited for.
    using RequestKind = ServerExchange::Waiter;
    enum class Exchange { Done, Failed, Abandoned };

    // Button lock and the labels.
    void disable_buttons();
    void enable_buttons();
    void SetStatus(const QString& text);
    void SetPathLabel(const QString& text);
    void SetViewLabel(const QString& text);
    // Lets pending events run, so that what was just told is painted before the next step.
    void letEventsRun();

    // The exchange: one request and its reply, Done when the reply arrived and holds something; a poll given up for
    // another request is Abandoned and has shown nothing.
    Exchange exchange(const CommandRequest& request, RequestKind kind);
    // The whole URL of a request; nothing, with the failure shown, when there is no address to send to.
    std::optional<QString> RequestUrl(const CommandRequest& request);
    // The value a request sends under the key of its own.
    QString QueryValue(QLatin1String key) const;
    // What an exchange does with the reply that came, or with the failure of its request.
    Exchange TakeReply(ReplyKind kind, const QByteArray& body);
    Exchange TakeFailure(const std::exception& error);
    void SetFailure(Failure failure) { m_exchange.setFailure(std::move(failure)); }
    void SetFailure(FailureKind kind) { m_exchange.setFailure(Failure{kind, 0, QString()}); }

    // The command's before-step; false when the command is not to be sent.
    bool RunBeforeStep(const CommandRow& row);
    void RunAfterStep(const CommandRow& row);
    bool RunServerCommand(const CommandRow& row);

    // Listings and the machine list.
    void ClearFileList();
    void LoadFolderList();
    void LoadFileList();
    void RefreshPathLabel();
    // The folder reply in the document, listed in place of the rows there are: a folder command's after-step.
    void ListReply();
    void LoadMachineList();

    // The transfer watch. WatchTransfer polls once at once and then on every tick of the notification timer, until a
    // status holds an end word, the poll limit is passed, or the timer is stopped; the timer is inactive once the
    // watch has ended.
    // One poll step on the reply the document holds; Running while the watch goes on, else what ends it.
    TransferEnd PollNotification();
    // A tick starts a poll; the poll step runs when its reply (or failure) is taken up, and decides whether the watch
    // goes on.
    void NotificationTimerTimer();
    void FinishPollStep(const std::function<Exchange()>& reply);

    Prompt& m_prompt;
    EventPump* m_pump = nullptr;
    WorkingState m_state;
    SessionTimings m_timings;
    ServerExchange m_exchange;
    ServerSettings m_settings;
    TransferWatch m_watch;

    Listing m_listing;
    // Commands running now: one, or more while a command's steps let another start.
    int m_commandsRunning = 0;
    QString m_lastStatus;
};
