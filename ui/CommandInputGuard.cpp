#include "ui/CommandInputGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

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

} // namespace

CommandInputGuard::CommandInputGuard(QWidget* window, std::function<void()> giveUp)
    : QObject(window), m_window(window), m_giveUp(std::move(giveUp))
{
}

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
    // Input that arrived while the last request blocked the window is still queued; it arrives here and is dropped.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_depth = 0;
    QCoreApplication::instance()->removeEventFilter(this);
    restoreFocus();
}

void CommandInputGuard::restoreFocus()
{
    QWidget* focus = m_focus;
    m_focus = nullptr;
    // A control that the command hid, by changing the page, keeps the focus the new page gave.
    if (focus && focus->isVisible() && focus->isEnabled() && m_window->focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

bool CommandInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window's own controls: a dialog or an open drop-down list is a window of its own and keeps working.
    if (!IsOperatorInput(event->type()) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_giveUp();
    return true;
}
