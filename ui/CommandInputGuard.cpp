#include "ui/CommandInputGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>

namespace {

bool IsOperatorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool IsKeyInput(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

} // namespace

struct CommandInputGuard::Held {
    QPointer<QWidget> target;
    std::unique_ptr<QEvent> event;
};

CommandInputGuard::CommandInputGuard(QWidget* window, std::function<bool(const QWidget*)> takesInput,
                                     std::function<void()> giveUp)
    : QObject(window), m_window(window), m_takesInput(std::move(takesInput)), m_giveUp(std::move(giveUp))
{
}

CommandInputGuard::~CommandInputGuard() = default;

void CommandInputGuard::begin()
{
    if (m_depth++ > 0)
        return;
    m_focus = m_window->focusWidget();
    QCoreApplication::instance()->installEventFilter(this);
}

void CommandInputGuard::end()
{
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // The command's end is the last point where held input is handled as part of it.
    deliverHeld();
    m_depth = 0;
    QCoreApplication::instance()->removeEventFilter(this);
    restoreFocus();
}

void CommandInputGuard::setWaiting(bool waiting)
{
    m_waiting = waiting;
}

void CommandInputGuard::letEventsRun()
{
    deliverHeld();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CommandInputGuard::deliverHeld()
{
    // A held click may start a command of its own, whose steps come back here for the rest, in order.
    while (!m_waiting && !m_held.empty()) {
        Held held = std::move(m_held.front());
        m_held.erase(m_held.begin());
        if (held.target)
            deliver(held.target, held.event.get());
    }
}

void CommandInputGuard::deliver(QWidget* target, QEvent* event)
{
    if (IsKeyInput(event->type()))
        restoreFocus();
    m_delivering.push_back(event);
    const auto delivered = qScopeGuard([this] { m_delivering.pop_back(); });
    QCoreApplication::sendEvent(target, event);
}

void CommandInputGuard::restoreFocus()
{
    QWidget* focus = m_focus;
    // A control that the command hid, by changing the page, keeps the focus the new page gave.
    if (focus && focus->isVisible() && focus->isEnabled() && m_window->focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

QWidget* CommandInputGuard::keyTarget(QWidget* receiver) const
{
    return m_focus && m_focus->isVisible() ? m_focus.data() : receiver;
}

bool CommandInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's own controls: a dialog or an open drop-down list is a window of its own and keeps working.
    if (!IsOperatorInput(event->type()) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    if (std::find(m_delivering.begin(), m_delivering.end(), event) != m_delivering.end())
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_giveUp();
        return true;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    QWidget* target = IsKeyInput(event->type()) ? keyTarget(receiver) : receiver;
    if (!m_takesInput(target))
        return true;
    if (m_waiting) {
        m_held.push_back({target, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    if (target == receiver)
        return false;
    deliver(target, event);
    return true;
}
