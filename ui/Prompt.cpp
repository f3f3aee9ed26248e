#include "ui/Prompt.h"

#include "ui/SingleLineValidator.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

void DialogPrompt::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Farolin"), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogPrompt::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // A file name or a mask is one line; a pasted line break would end up in a request or the settings file.
    SingleLineValidator::install(dialog.findChild<QLineEdit*>());
    dialog.setTextValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
