#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

// Keeps the operator's input in step with a running command. The command's requests leave the window painting and
// answering its desktop, but the command itself waits for them; input that arrives meanwhile is held until the next
// point where the command lets pending events run (each label it shows, and its end), as input queues up behind a
// window that is busy. Each input is judged by the control it was aimed at when it came:
// - a control that was locked then, or would have refused it then, drops it, even if it is usable again by the time
//   the input would be handled: a second click on Send never sends twice;
// - a control that was usable (Home, a page's Back) gets it, in the order it came, at that next point.
// Keys are aimed at the control that had the keyboard when the command began: locking that control moved the focus on
// where the operator did not see it, and the command gives it back. Esc is acted on at once: it gives the command up.
class CommandInputGuard : public QObject
{
    Q_OBJECT

public:
    // takesInput tells whether a control acts on input at this moment.
    CommandInputGuard(QWidget* window, std::function<bool(const QWidget*)> takesInput, std::function<void()> giveUp);
    ~CommandInputGuard() override;

    // One command, from its first step to its last; a command run inside another is part of the outer one.
    class Scope
    {
    public:
        explicit Scope(CommandInputGuard& guard) : m_guard(guard) { m_guard.begin(); }
        ~Scope() { m_guard.end(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CommandInputGuard& m_guard;
    };

    // The command waits for a request, or has its answer.
    void setWaiting(bool waiting);
    // The command lets pending events run: what was held comes first, in its order.
    void letEventsRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held;

    void begin();
    void end();
    void deliverHeld();
    void deliver(QWidget* target, QEvent* event);
    void restoreFocus();
    // The control a key was aimed at: the one that had the keyboard when the command began, while it is shown.
    QWidget* keyTarget(QWidget* receiver) const;

    QWidget* m_window;
    std::function<bool(const QWidget*)> m_takesInput;
    std::function<void()> m_giveUp;
    int m_depth = 0;
    bool m_waiting = false;
    QPointer<QWidget> m_focus;
    std::vector<Held> m_held;
    // The events handed on by the guard itself, which it lets through; more than one when a handed-on click runs a
    // command of its own.
    std::vector<const QEvent*> m_delivering;
};
