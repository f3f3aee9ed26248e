#pragma once

#include "link/ReplyDocument.h"
#include "session/Session.h"

// A test's way to read a session's private part, and the few steps of the session's own that a test drives one at a
// time: the listing's steps without the command around them.
class SessionProbe
{
public:
    static const WorkingState& state(const Session& session) { return session.m_state; }
    // The bench shows a listing without a server: the reply is put where a folder command's would be.
    static void loadReply(Session& session, const QByteArray& body)
    {
        LoadReplyDocument(session.m_state.ReplyDocument, body);
    }
    static const ServerSettings& settings(const Session& session) { return session.m_settings; }
    static bool requestUnderWay(const Session& session) { return session.m_exchange.requestUnderWay(); }
    static bool connected(const Session& session) { return session.m_exchange.connected(); }
    static void loadFolderList(Session& session) { session.LoadFolderList(); }
    static void loadFileList(Session& session) { session.LoadFileList(); }
    static void clearFileList(Session& session) { session.ClearFileList(); }
    static void refreshPathLabel(Session& session) { session.RefreshPathLabel(); }
    static void setPathLabel(Session& session, const QString& text) { session.SetPathLabel(text); }
};
