#pragma once

#include "ui/ProgramSearch.h"
#include "ui/Theme.h"

#include <QPointer>
#include <QTimer>

class ProgramView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The view page's find bar: a field whose text is looked for in the program as it is typed, the count of the hits
// with the one shown ("3 of 17"), and buttons to the previous and the next hit, which wrap around at the ends. The
// hit shown is highlighted in the program view and scrolled into sight. Enter or F3 goes to the next hit, Shift with
// either to the previous one, and Esc closes the bar. The bar is hidden until it is opened.
//
// A query is looked for from the hit shown, or else from the top of the view, so that typing on narrows the search
// where the operator is reading. Hits are counted in slices of a few milliseconds on the window's thread: a program
// of some megabytes is counted within the keystroke, and a larger one leaves the window answering while its count
// goes on. A new program drops the hits; while the bar is open, the query is then looked for in the new program.
class FindBar : public PictureBar
{
    Q_OBJECT

public:
    explicit FindBar(ProgramView* view, QWidget* parent = nullptr);

    // Shows the bar with the keyboard in its field and the field's text selected, so that typing replaces it.
    void open();
    // Hides the bar and its hit, and gives the keyboard back to the control that had it when the bar opened.
    void dismiss();
    void findNext();
    void findPrevious();
    // F3, Shift+F3 and Esc, which act wherever the keyboard is on the page while the bar is open; returns whether
    // the key was one of them and was acted on.
    bool takeKey(const QKeyEvent& event);

    // The program line (0-based) of the hit shown, or -1.
    qsizetype hitLine() const { return m_line; }
    // Whether hits are still being counted, and how many are counted so far.
    bool counting() const { return !m_search.finished(); }
    qsizetype hitCount() const { return m_search.count(); }

    QLineEdit* field() const { return m_field; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

signals:
    // The hit shown moved to another program line (0-based), for whatever shows the program beside its text; -1
    // when no hit is shown any more.
    void hitLineChanged(qsizetype line);
    // The bar opened or closed.
    void openChanged(bool open);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the next hits counted decide: none, the first hit at or after the anchor, or the last hit.
    enum class Seek { None, AtOrAfter, Last };

    void restart(qsizetype anchor);
    void seek(Seek seek, qsizetype anchor);
    void scanSlice();
    void settleSeek();
    // Shows the hit of that index among the hits counted; -1 shows none.
    void showHit(qsizetype index);
    void showCount();
    void programChanged();
    // The first character of the top line in sight.
    qsizetype topOfView() const;

    ProgramView* m_view;
    QLineEdit* m_field;
    QLabel* m_count;
    QPushButton* m_previous;
    QPushButton* m_next;
    ProgramSearch m_search;
    QTimer m_scanTimer;
    // The hit shown: its index among the hits, and where it starts in the text.
    qsizetype m_current = -1;
    qsizetype m_offset = 0;
    Seek m_seek = Seek::None;
    qsizetype m_anchor = 0;
    qsizetype m_line = -1;
    QPointer<QWidget> m_focusBack;
};
