#pragma once

#include <QObject>

class ProgramView;

// Tells which line of the program text the operator tapped or clicked: the text takes no keyboard focus and keeps no
// cursor, so a tap is the way to choose a line there.
class TextLineTaps : public QObject
{
    Q_OBJECT

public:
    explicit TextLineTaps(ProgramView* view);

signals:
    // The line, 1-based.
    void lineTapped(quint32 line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramView* m_view = nullptr;
    // Kept apart from the view: the filter still sees the viewport's last events while the view is torn down, when
    // the view may no longer be asked for anything.
    QObject* m_viewport = nullptr;
};
