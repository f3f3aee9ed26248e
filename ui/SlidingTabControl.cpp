/*
 * Changes the shown page of a stack either at once or by animating both pages' positions side by
 * side. During a slide the stack's current index is set only when the slide ends. m_animation is
 * the one slide under way. While it exists, slideTo ignores new requests and the currentChanged
 * handler holds back pageShown. showPage deletes it and puts every page back at the origin before
 * it switches.
 */
#include "ui/SlidingTabControl.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingTabControl::SlidingTabControl(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) {
        // pageShown is held back during a slide. The finished handler and showPage both clear
        // m_animation before setting the index, so their changes are reported.
        if (!m_animation)
            emit pageShown(index);
    });
}

void SlidingTabControl::showPage(int index)
{
    if (m_animation) {
        delete m_animation;
        m_animation = nullptr;
        // The slide moved the two pages and showed the incoming one beside the page the stack still holds.
        for (int i = 0; i < count(); ++i) {
            widget(i)->move(0, 0);
            // Every page returns to the origin, and all but the stack's current page are hidden
            // again.
            if (i != currentIndex())
                widget(i)->hide();
        }
    }
    if (index != currentIndex())
        emit pageAboutToShow(index);
    setCurrentIndex(index);
}

void SlidingTabControl::slideTo(int index)
{
    // A slide while one runs, the page already shown, or an index outside the stack is ignored,
    // and pageAboutToShow is not sent.
    if (m_animation || index == currentIndex() || index < 0 || index >= count())
        return;
    emit pageAboutToShow(index);
    // With no duration, or while the control is hidden, the page changes at once.
    if (m_durationMs <= 0 || !isVisible()) {
        setCurrentIndex(index);
        return;
    }
    QWidget* from = currentWidget();
    QWidget* to = widget(index);
    // Example: width 400, going right: the incoming page moves from x 400 to 0 while the outgoing
    // page moves from 0 to -400.
    const int width = frameRect().width();
    // Going to a page further right slides in from the right, as a tab change in the normal direction does.
    const int direction = index > currentIndex() ? 1 : -1;
    to->setGeometry(0, 0, width, frameRect().height());
    to->move(direction * width, 0);
    to->show();
    to->raise();

    m_animation = new QParallelAnimationGroup(this);
    auto* outgoing = new QPropertyAnimation(from, "pos");
    outgoing->setDuration(m_durationMs);
    outgoing->setStartValue(QPoint(0, 0));
    outgoing->setEndValue(QPoint(-direction * width, 0));
    outgoing->setEasingCurve(QEasingCurve::OutCubic);
    auto* incoming = new QPropertyAnimation(to, "pos");
    incoming->setDuration(m_durationMs);
    incoming->setStartValue(QPoint(direction * width, 0));
    incoming->setEndValue(QPoint(0, 0));
    incoming->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->addAnimation(outgoing);
    m_animation->addAnimation(incoming);
    // deleteLater, because the group is still emitting finished. The outgoing page goes back to
    // the origin, so it sits in place when shown again.
    connect(m_animation, &QParallelAnimationGroup::finished, this, [this, from, index] {
        m_animation->deleteLater();
        m_animation = nullptr;
        setCurrentIndex(index);
        from->move(0, 0);
    });
    m_animation->start();
}
