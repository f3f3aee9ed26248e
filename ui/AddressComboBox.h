#pragma once

#include <QComboBox>

// The editable address box: reports when its list closes, and when its text changes by a commit (Enter, leaving
// the box, a pick from the list) or from code, rather than at every keystroke. Typed text is committed exactly as
// typed, never completed from the list.
class AddressComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit AddressComboBox(QWidget* parent = nullptr);

    void hidePopup() override;
    // Sets the text from code; a different text counts as a change.
    void setAddressText(const QString& text);
    // Selects an item from code; a different text counts as a change.
    void setAddressIndex(int index);
    // The position of the first item with this text, letter case ignored, or -1.
    int IndexOf(const QString& text) const;

signals:
    void popupClosed();
    void addressChanged();

private:
    void commit();

    QString m_committed;
};
