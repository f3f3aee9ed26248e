#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Keeps the operator's input out of a running command. The exchange blocks the window, and the label setters let
// queued events through between the steps so that the window paints; a click or key aimed at the window in that
// time would reach a control that the command has just unlocked and start a second command. While a command runs,
// such input is let through and dropped, and what is still queued when the command ends is dropped the same way.
// The command also leaves the keyboard focus where the operator had it: locking the pressed button moved it on. Esc
// is the one key acted on while a command runs: it gives the command up.
class CommandInputGuard : public QObject
{
    Q_OBJECT

public:
    CommandInputGuard(QWidget* window, std::function<void()> giveUp);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    void restoreFocus();

    QWidget* m_window;
    std::function<void()> m_giveUp;
    int m_depth = 0;
    QPointer<QWidget> m_focus;
};
