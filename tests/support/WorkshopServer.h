#pragma once

#include "sim/Workshop.h"
#include "support/FakeServer.h"

#include <QList>

#include <atomic>
#include <mutex>

// The simulator's workshop behind the tests' HTTP server: every request reaches sim::Workshop the way it does in
// brevant-sim. The workshop's clock moves only when a notify comes, by steps the test sets, so that a transfer goes
// through the same statuses on every run, however fast the client polls. The one failure the workshop cannot make
// itself, an HTTP error in the middle of a watch, is a knob here.
class WorkshopServer
{
public:
    // The workshop runs on this server's clock, whatever settings.clock says.
    explicit WorkshopServer(sim::Workshop::Settings settings);

    FakeServer& server() { return m_server; }
    const FakeServer& server() const { return m_server; }
    sim::Workshop& workshop() { return m_workshop; }

    // Before each notify from now on is answered, the clock moves by the next of these milliseconds; the last one
    // repeats. With none it stands still, and a transfer stays where it is.
    void setLineSteps(const QList<qint64>& steps);
    // From this notify on, counting from 0 at the server's start, the server answers HTTP 400; -1: never.
    void failNotifiesFrom(int index);

    // What the server answers to a request target. A test that needs more than the knobs (a slow reply, input while
    // the server answers) sets a responder of its own on server() that calls this.
    FakeServer::Reply answer(const QString& target);

private:
    std::mutex m_mutex;
    QList<qint64> m_steps;
    qsizetype m_nextStep = 0;
    int m_notifies = 0;
    int m_failNotifiesFrom = -1;
    std::atomic<qint64> m_now{0}; // read by the workshop while it answers
    sim::Workshop m_workshop;
    FakeServer m_server; // stops answering before the workshop goes
};
