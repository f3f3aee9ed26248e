#include "ui/AddressComboBox.h"

#include <QLineEdit>

AddressComboBox::AddressComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &AddressComboBox::commit);
    connect(this, &QComboBox::textActivated, this, &AddressComboBox::commit);
}

void AddressComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list hides before it hands over the picked item, so the report waits until the pick has landed.
    QMetaObject::invokeMethod(this, &AddressComboBox::popupClosed, Qt::QueuedConnection);
}

void AddressComboBox::setAddressText(const QString& text)
{
    setEditText(text);
    commit();
}

void AddressComboBox::setAddressIndex(int index)
{
    setCurrentIndex(index);
    commit();
}

int AddressComboBox::IndexOf(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void AddressComboBox::commit()
{
    const QString text = currentText();
    if (text == m_committed)
        return;
    m_committed = text;
    emit addressChanged();
}
