#pragma once

#include <QByteArrayView>
#include <QString>

class TMainForm;

// Fills the view page from a view reply: the program lines in the memo, the file's path in the view label.
void ShowViewReply(TMainForm& form, QByteArrayView body);
void ShowFileText(TMainForm& form, const QString& text);
