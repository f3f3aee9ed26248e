#pragma once

#include <QString>
#include <QTimer>

#include <functional>

// Where a watched transfer stands, by its status text.
enum class TransferEnd {
    Running,    // no end word yet
    Done,       // "Finished", "Ready" or "Saved"
    Cancelled,  // "Canceled"
    Unfinished, // the watch ended before any end word came: at the poll limit, or stopped for another command
};

// The end a status text reports; the words match with their exact letter case, and a cancel outweighs the others.
TransferEnd TransferEndOf(const QString& status);

// The watch on a transfer the server runs: its timer, its polls counted against the limit, and how it ended, told
// once a watch. The owner polls at each tick and hands every poll's outcome to a step, which decides whether the watch
// goes on; a stop inside a step leaves the end to the step.
class TransferWatch
{
public:
    // tick runs at every tick of the timer; ended is told the end of each watch, once.
    TransferWatch(int intervalMs, int pollLimit, std::function<void()> tick, std::function<void(TransferEnd)> ended);
    TransferWatch(const TransferWatch&) = delete;
    TransferWatch& operator=(const TransferWatch&) = delete;

    // The timer; it runs while a watch goes on.
    const QTimer& timer() const { return m_timer; }
    bool running() const { return m_running; }
    // How the last watch ended; Running while one goes on, or before the first.
    TransferEnd end() const { return m_end; }

    // A watch starts: its polls are counted from none, and the timer runs.
    void start();
    // The timer stops; the watch ends unfinished unless a step is under way.
    void stopTimer() { m_timer.stop(); }
    void endUnlessInStep();
    // One more poll; false once the polls are past the limit.
    bool countPoll();

    // A poll's outcome is being handled; a tick meanwhile sends no poll, and a stop leaves the end to the step.
    class Step
    {
    public:
        explicit Step(TransferWatch& watch) : m_watch(watch) { ++m_watch.m_steps; }
        ~Step() { --m_watch.m_steps; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        TransferWatch& m_watch;
    };
    bool inStep() const { return m_steps > 0; }
    // The step's decision: a running transfer is polled again a full interval after this poll was handled; any other
    // end ends the watch.
    void stepDone(TransferEnd end);
    // The watch ends for this reason, told once.
    void finish(TransferEnd end);

private:
    int m_pollLimit;
    std::function<void(TransferEnd)> m_ended;
    QTimer m_timer;
    int m_polls = 0;
    TransferEnd m_end = TransferEnd::Running;
    // From the start of a watch to its end, told once.
    bool m_running = false;
    // Steps under way (one, or more when a step's painting let another run).
    int m_steps = 0;
};
