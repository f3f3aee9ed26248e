#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

// The view page's read-only program text. It keeps the lines as they are and paints only those in sight, one fixed
// line height apart, so that showing a program of millions of characters costs no more than splitting it into lines:
// a text document would lay out a block for every line first. No wrapping, no editing, no links, no keyboard focus;
// both scroll bars are always shown.
class ProgramView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ProgramView(QWidget* parent = nullptr);

    void setLines(QStringList lines);
    const QStringList& lines() const { return m_lines; }
    QString toPlainText() const { return m_lines.join(u'\n'); }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int lineHeight() const;
    int textWidth() const;
    void updateScrollBars();

    QStringList m_lines;
    // The line with the most characters; in a monospace font it is the widest one.
    qsizetype m_longestLine = -1;
    mutable int m_textWidth = -1;
};
