#pragma once

#include "session/Session.h"

// A test's way to read a session's private part, and the few steps of the session's own that a test drives one at a
// time: a tick of the watch, and the listing's steps without the command around them.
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
    static void setPathLabel(Session& session, const QString& text) { session.SetPathLabel(text); }
    // Starts a tick's poll; its step runs when the reply has come, from the event loop.
    static void notificationTick(Session& session) { session.NotificationTimerTimer(); }
};
