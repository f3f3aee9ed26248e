#pragma once

#include <QStackedWidget>

class QParallelAnimationGroup;

// A page stack without a tab strip whose page changes slide the new page in over the old one.
class SlidingTabControl : public QStackedWidget
{
    Q_OBJECT

public:
    explicit SlidingTabControl(QWidget* parent = nullptr);

    void setSlideDuration(int ms) { m_durationMs = ms; }
    bool isSliding() const { return m_animation != nullptr; }
    // Slides to the page; a duration of 0, or the page already shown, changes at once.
    void slideTo(int index);
    // Shows the page at once. A slide under way is dropped where it stands, so that it cannot put its own page
    // back when it would have ended.
    void showPage(int index);

signals:
    // Comes before a page is shown at once or starts to slide in, so that whoever owns it can finish building it.
    void pageAboutToShow(int index);
    void pageShown(int index);

private:
    int m_durationMs = 250;
    QParallelAnimationGroup* m_animation = nullptr;
};
