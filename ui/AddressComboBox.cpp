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
    emit popupClosed();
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

void AddressComboBox::commit()
{
    const QString text = currentText();
    if (text == m_committed)
        return;
    m_committed = text;
    emit addressChanged();
}
