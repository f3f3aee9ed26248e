/*
 * Connects the session's parts: prompts, event pumping, the server exchange and the transfer
 * watch, whose ticks and ends are turned into signals. ServerSettings' signals are passed on as
 * the session's own signals. Each label setter emits its change and then lets pending events run,
 * so the label can repaint during long work.
 */
#include "session/Session.h"

#include "link/FarolinError.h"
#include "link/ServerNames.h"
#include "session/EventPump.h"
#include "session/Prompt.h"

Session::Session(Prompt& prompt, const SessionTimings& timings, EventPump* pump)
    : m_prompt(prompt), m_pump(pump), m_timings(timings),
      m_exchange(m_timings.http, [this](bool waiting) { emit waitingChanged(waiting); }),
      m_watch(
          m_timings.notifyIntervalMs, m_timings.notifyPollLimit,
          [this] {
              // An error escaping a tick is shown, and the program goes on.
              try {
                  NotificationTimerTimer();
              } catch (const std::exception& error) {
                  m_prompt.ShowMessage(ErrorMessage(error));
              }
          },
          [this](TransferEnd end) { emit transferEnded(end, m_lastStatus); }),
      m_lastStatus(QStringLiteral("---"))
{
    connect(&m_settings, &ServerSettings::addressTold, this, &Session::addressChanged);
    connect(&m_settings, &ServerSettings::historyTold, this, &Session::addressHistoryChanged);
    connect(&m_settings, &ServerSettings::pickTold, this, &Session::addressPickChanged);
    connect(&m_settings, &ServerSettings::portTold, this, &Session::portChanged);
}

Session::~Session() = default;

void Session::disable_buttons()
{
    // Busy is set before listeners hear of it, and on unlock cleared only after, so both signals
    // see Busy true.
    m_state.Busy = true;
    emit busyChanged(true);
}

void Session::enable_buttons()
{
    // Every unlock ends a transfer's watch.
    StopNotifyPolling();
    emit busyChanged(false);
    m_state.Busy = false;
}

void Session::SetStatus(const QString& text)
{
    m_lastStatus = text;
    emit statusChanged(text, m_state.ServerMode);
    letEventsRun();
}

void Session::SetPathLabel(const QString& text)
{
    emit pathChanged(text);
    letEventsRun();
}

void Session::SetViewLabel(const QString& text)
{
    emit viewLabelChanged(text);
    letEventsRun();
}

void Session::letEventsRun()
{
    // Without a pump, no events run here.
    if (m_pump)
        m_pump->letEventsRun();
}
