// The handlers of the settings page.
#include "ui/MainForm.h"

#include "ui/AddressComboBox.h"

#include <QAction>

void TMainForm::IPAddressComboClosePopup()
{
    m_state.PickedAddressIndex = IPAddressCombo->currentIndex();
}

void TMainForm::IPAddressComboChange()
{
    if (m_state.LoadingSettings)
        return;
    m_state.AddressChanged = true;
    const QString text = IPAddressCombo->currentText();
    if (!text.isEmpty()) {
        if (IPAddressCombo->IndexOf(text) >= 0)
            return;
        IPAddressCombo->addItem(text);
        SaveAddressHistory();
        IPAddressCombo->setAddressText(text);
        return;
    }
    const int picked = m_state.PickedAddressIndex;
    if (picked < 0 || picked >= IPAddressCombo->count())
        return;
    IPAddressCombo->removeItem(picked);
    SaveAddressHistory();
    IPAddressCombo->setCurrentIndex(-1);
    m_state.PickedAddressIndex = -1;
    IPAddressCombo->setAddressText(QString());
}

void TMainForm::PortNumberChange()
{
    m_state.PortChanged = true;
}

void TMainForm::SettingsBackButtonClick()
{
    if (m_state.AddressChanged || m_state.PortChanged || m_state.MaskChanged)
        SaveSettings();
    MainTabAction->trigger();
}
