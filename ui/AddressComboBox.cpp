#include "ui/AddressComboBox.h"

#include "ui/SingleLineValidator.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// The rows of the address list are 19 px high, whatever the font and style would make of them.
class AddressRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

    static constexpr int kRowHeight = 19;
};

} // namespace

AddressComboBox::AddressComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // An editable box completes typed text from its list in place, so "192.168.1.2" and Return would commit the
    // listed "192.168.1.20", and an address in other letter case would be swapped for the listed spelling. The
    // operator's own text is what counts; the list stays open to a pick.
    setCompleter(nullptr);
    SingleLineValidator::install(lineEdit());
    setItemDelegate(new AddressRowDelegate(this));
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
