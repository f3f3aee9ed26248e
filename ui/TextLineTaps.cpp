/*
 * Watches the view's viewport for left-button releases and turns the release's height into a
 * 1-based line number. The top line is taken from the vertical scroll bar's value. The line height
 * is the height of that line's first drawn character.
 */
#include "ui/TextLineTaps.h"

#include "ui/ProgramView.h"

#include <QMouseEvent>
#include <QScrollBar>

TextLineTaps::TextLineTaps(ProgramView* view) : QObject(view), m_view(view), m_viewport(view->viewport())
{
    m_viewport->installEventFilter(this);
}

bool TextLineTaps::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || watched != m_viewport)
        return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    const ProgramText& program = m_view->program();
    if (release->button() != Qt::LeftButton || program.isEmpty())
        return false;
    const int top = m_view->verticalScrollBar()->value();
    const int height = m_view->characterRect(program.lineStart(top)).height();
    const qsizetype line = height > 0 ? top + int(release->position().y()) / height : -1;
    if (line >= 0 && line < program.lineCount())
        emit lineTapped(quint32(line) + 1);
    // The event is never consumed, so the view still sees every click.
    return false;
}
