#pragma once

#include "link/ReplyDocument.h"
#include "session/Session.h"

// A test's way to read what a session holds and does not show: a test reads it, and never writes it.
class SessionProbe
{
public:
    static const WorkingState& state(const Session& session) { return session.m_state; }
    static const ServerSettings& settings(const Session& session) { return session.m_settings; }
    static bool requestUnderWay(const Session& session) { return session.m_exchange.requestUnderWay(); }
    static bool connected(const Session& session) { return session.m_exchange.connected(); }
};
