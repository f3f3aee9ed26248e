#pragma once

#include <QMargins>
#include <QPushButton>

// A small button at the edge of a bar that a finger can still press when it lands just beside it: the widget covers
// the face plus a reach on each side, draws its face inside, and takes a press anywhere in the whole area.
class TouchButton : public QPushButton
{
    Q_OBJECT

public:
    TouchButton(const QString& text, const QSize& face, const QMargins& reach, QWidget* parent = nullptr);

    // Where the face is drawn, in the button's own coordinates.
    QRect faceRect() const { return rect().marginsRemoved(m_reach); }
    QMargins reach() const { return m_reach; }

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins m_reach;
};
