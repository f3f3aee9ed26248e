#include "session/Session.h"

#include "link/FarolinError.h"
#include "link/ServerNames.h"
#include "session/SessionView.h"

Session::Session(SessionView& view, const SessionTimings& timings)
    : m_view(view), m_timings(timings),
      m_exchange(m_timings.http, [this](bool waiting) { m_view.waitingChanged(waiting); }), m_settings(view),
      m_watch(
          m_timings.notifyIntervalMs, m_timings.notifyPollLimit,
          [this] {
              // An error escaping a tick is shown, and the program goes on.
              try {
                  NotificationTimerTimer();
              } catch (const std::exception& error) {
                  m_view.ShowMessage(ErrorMessage(error));
              }
          },
          [this](TransferEnd end) { m_view.transferEnded(end, m_lastStatus); }),
      m_lastStatus(QStringLiteral("---"))
{
}

Session::~Session() = default;

void Session::disable_buttons()
{
    m_state.Busy = true;
    m_view.busyChanged(true);
}

void Session::enable_buttons()
{
    // Every unlock ends a transfer's watch.
    StopNotifyPolling();
    m_view.busyChanged(false);
    m_state.Busy = false;
}

void Session::SetStatus(const QString& text)
{
    m_lastStatus = text;
    m_view.statusChanged(text, m_state.ServerMode);
    m_view.paintNow();
}

void Session::SetPathLabel(const QString& text)
{
    m_view.pathChanged(text);
    m_view.paintNow();
}

void Session::SetViewLabel(const QString& text)
{
    m_view.viewLabelChanged(text);
    m_view.paintNow();
}
