#pragma once

#include "session/CommandType.h"
#include "session/ListRows.h"
#include "state/Timings.h"
#include "state/WorkingState.h"

#include <QStringList>
#include <QTimer>
#include <QVector>

#include <exception>
#include <memory>
#include <optional>

class HttpClient;
class SessionView;

// What an exchange that went wrong was, for a caller that must tell a refusal from an unreachable server.
enum class FailureKind {
    None,
    NoAddress,   // no server address to send to
    Unreachable, // no connection, a time-out, an error status of the server
    BadReply,    // a reply that could not be decoded
    EmptyReply,  // a reply without a byte
    Cancelled,   // the operator gave the request up
};

// One conversation with Brevant, without any window: the working state and the reply document, the HTTP client,
// the server address, port and address history, the machines and the selected one, the listing rows, the last
// status, and the procedures that act on them. What is to be shown goes to the view; the view's controls come back
// through the handlers below. Everything runs on the thread that owns the session. A request runs on a thread of its
// own while this one goes on handling its events, so the procedures read as one sequence but events (the view's
// controls, timers) can run at every request; one request at a time is kept here, not by a frozen thread.
class Session
{
public:
    explicit Session(SessionView& view, const Timings& timings = Timings());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    WorkingState& state() { return m_state; }
    const WorkingState& state() const { return m_state; }
    const Timings& timings() const { return m_timings; }
    HttpClient& httpClient() { return *m_httpClient; }
    SessionView& view() { return m_view; }
    // The transfer watch's timer; its tick polls the server once.
    QTimer& notificationTimer() { return m_notificationTimer; }

    // The server address and port as they are now, and the address history of the settings page.
    const QString& address() const { return m_address; }
    const QString& port() const { return m_port; }
    const QStringList& addressHistory() const { return m_addressHistory; }
    // The text of the status label, as last shown.
    const QString& lastStatus() const { return m_lastStatus; }
    // What went wrong in the last exchange that failed since the last successful one; None after a success.
    FailureKind lastFailure() const { return m_lastFailure; }

    const QStringList& machines() const { return m_machines; }
    int selectedMachineIndex() const { return m_selectedMachine; }
    QString GetSelectedMachine() const;
    // Replaces the machine list and its selection (-1 for none) with Busy held, so that the view's change events
    // send no machine command.
    void setMachines(const QStringList& machines, int selected);
    const ListRows& rows() const { return m_rows; }

    // Button lock and label setters.
    void disable_buttons();
    void enable_buttons();
    void SetStatus(const QString& text);
    void SetPathLabel(const QString& text);
    void SetViewLabel(const QString& text);

    // Server exchange and connection check.
    bool http_get(const QString& command);
    // Gives up the request under way, if any: the operator's Esc, or the window closing. A command's request fails
    // with "Cancelled by the operator" and its after-steps do not run.
    void CancelRequest();
    bool requestUnderWay() const { return m_inFlight != nullptr; }
    QString CheckConnection();
    void CreateHttpClient();
    void DisconnectHttpClient();

    // Command dispatcher.
    void MyCommand(CommandType command_type);
    bool RunServerCommand(CommandType command_type, const QString& command);

    // Listings and machine list.
    void ClearFileList();
    void LoadFolderList();
    void LoadFileList();
    void RefreshPathLabel();
    // The caller holds Busy while this runs, so that the selection it makes sends no machine command.
    void LoadMachineList();

    // Transfer watch. WatchTransfer polls once at once and then on every tick of the notification timer, until a
    // status holds an end word or the poll limit is passed; the timer is inactive once the watch has ended.
    void WatchTransfer();
    void StartNotifyPolling();
    void StopNotifyPolling();
    // One poll step on the reply the document holds; true while the watch goes on.
    bool PollNotification();
    void NotificationTimerTimer();

    // File viewer.
    void ShowViewReply(QByteArrayView body);
    // Takes the text over: the view keeps the program in the text's own buffer.
    void ShowFileText(QString text);

    // Settings file.
    QString SettingsFileName() const;
    void LoadSettings();
    void SaveSettings();
    void SaveAddressHistory();

    // The decisions behind the controls' events.
    // A button or the drop-down asked for a command: stops the watch, and sends nothing while Busy.
    void CommandClick(CommandType command_type);
    // The first part of that: stops the watch, and gives false while Busy, when the command is refused.
    bool TakeCommandClick();
    // The Reset button: renews the client after the two error texts, then resets.
    void ResetClick();
    // The first part of that, before the click is taken.
    void PrepareReset();
    // The file-name prompt's answer, with the machine's default extension when it has none.
    void ChooseFileName(const QString& name);
    // A tap on a list row. A folder row's command is left to the caller to run a moment later (OpenTappedFolder), so
    // that the list is not rebuilt inside its own tap; a file row becomes the chosen file.
    enum class TappedRow { None, Folder, File };
    TappedRow RowTapped(int row);
    // The deferred command of a folder-row tap. A tap still pending when another command has started is dropped:
    // that command's steps let pending events run, and a folder command inside its listing would mix two replies'
    // rows in one list.
    void OpenTappedFolder();
    // The view's machine selection changed.
    void MachinePicked(int index);
    // A pick made while a command held the session was refused: the selection goes back to the machine the server
    // named last, whose position this gives.
    int RevertMachinePick();
    // The address text as it stands, at every change. The list of earlier addresses is the session's own; the view
    // only shows it.
    void AddressEdited(const QString& text) { m_address = text; }
    // The address text was committed; keeps the history.
    void AddressCommitted(const QString& text);
    void AddressPicked(int index);
    void PortEdited(const QString& port);
    // Leaving the settings page: writes the settings file when something changed.
    void LeaveSettings();

    // Sets the address and port without the settings page's history rules, for a caller without one.
    void setServer(const QString& address, const QString& port);

private:
    // Who waits for a request: the operator (a command, or the first poll of the watch a command starts), or nobody
    // (a poll of the watch's timer). A poll may be given up for another request, since the next tick polls again.
    enum class RequestKind { Command, Poll, BackgroundPoll };
    enum class Exchange { Done, Failed, Abandoned };
    struct InFlight;
    // http_get for a request of this kind; a poll given up for another request is Abandoned and has shown nothing.
    Exchange exchange(const QString& command, RequestKind kind);
    // Runs one request while this thread's events go on; nothing when the request was given up for another one.
    std::optional<QByteArray> fetch(const QString& url, RequestKind kind);
    // Gives up the poll under way, if there is one: any poll, or only the timer's (BackgroundPoll).
    void AbandonPoll(RequestKind which);
    // Tells the view that the watched transfer has ended, once a watch.
    void ReportTransferEnd();

    // The start of every request URL: the demonstration host over TLS when the address names the server word (the
    // host is then written back into the address), else the address and port.
    QString BaseUrl();
    static FailureKind FailureKindOf(const std::exception& error);
    void SetFailure(FailureKind kind) { m_lastFailure = kind; }
    int IndexOfAddress(const QString& address) const;

    SessionView& m_view;
    WorkingState m_state;
    Timings m_timings;
    std::unique_ptr<HttpClient> m_httpClient;
    QTimer m_notificationTimer;

    QString m_address;
    QString m_port;
    QStringList m_addressHistory;
    QStringList m_machines;
    int m_selectedMachine = -1;
    // The position of the machine the server named last.
    int m_serverMachine = -1;
    ListRows m_rows;
    // Commands running now: one, or more while a command's steps let another start.
    int m_commandsRunning = 0;
    bool m_transferEndReported = false;
    // The request under way, on the stack of the call that waits for it.
    InFlight* m_inFlight = nullptr;
    QString m_lastStatus;
    FailureKind m_lastFailure = FailureKind::None;
};
