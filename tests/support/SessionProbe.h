#pragma once

#include "session/Session.h"

// A test's way into a session's private part, for setting up a state that would take a server conversation to
// reach, and for the steps a test drives one at a time.
class SessionProbe
{
public:
    static WorkingState& state(Session& session) { return session.m_state; }
    static const ServerSettings& settings(const Session& session) { return session.m_settings; }
    static void stopWatchTimer(Session& session) { session.m_watch.stopTimer(); }
    static bool requestUnderWay(const Session& session) { return session.m_exchange.requestUnderWay(); }
    static bool connected(const Session& session) { return session.m_exchange.connected(); }
    static void loadFolderList(Session& session) { session.LoadFolderList(); }
    static void loadFileList(Session& session) { session.LoadFileList(); }
    static void clearFileList(Session& session) { session.ClearFileList(); }
    static void refreshPathLabel(Session& session) { session.RefreshPathLabel(); }
    static void lockButtons(Session& session) { session.disable_buttons(); }
    static void unlockButtons(Session& session) { session.enable_buttons(); }
    static void setStatus(Session& session, const QString& text) { session.SetStatus(text); }
    static void setPathLabel(Session& session, const QString& text) { session.SetPathLabel(text); }
    static void setViewLabel(Session& session, const QString& text) { session.SetViewLabel(text); }
    // Starts a tick's poll; its step runs when the reply has come, from the event loop.
    static void notificationTick(Session& session) { session.NotificationTimerTimer(); }
};
