#include "ui/MainForm.h"

void TMainForm::arrainge_text()
{
}
