#pragma once

#include <QByteArrayView>
#include <QString>

class TMainForm;

// Fills the view page from a view reply: the program lines in the memo, the file's path in the view label.
void ShowViewReply(TMainForm& form, QByteArrayView body);
// Takes the text over: the memo keeps the program in the text's own buffer.
void ShowFileText(TMainForm& form, QString text);
