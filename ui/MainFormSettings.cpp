// The handlers of the settings page.
#include "ui/MainForm.h"

#include <QAction>

void TMainForm::IPAddressComboClosePopup()
{
}

void TMainForm::IPAddressComboChange()
{
}

void TMainForm::PortNumberChange()
{
}

void TMainForm::SettingsBackButtonClick()
{
    MainTabAction->trigger();
}
