#pragma once

#include <QAccessibleWidget>

class ProgramView;

// What a screen reader reads of the program view: its name and description as set on the widget, and the program
// through the text interface, every range taken from the view's one kept text. Nothing here holds a copy of the
// program; a range is copied only when a reader asks for it.
class ProgramViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ProgramViewAccessible(ProgramView* view);

    // The factory installed for ProgramView.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // The view's highlight, a find's hit, is its one selection, and the cursor stands at its start; a reader cannot
    // change either.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using QAccessibleWidget::text;

private:
    ProgramView* view() const;
};
