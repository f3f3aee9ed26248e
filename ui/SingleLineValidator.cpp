#include "ui/SingleLineValidator.h"

#include <QLineEdit>

namespace {

bool BreaksTheLine(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar(0);
}

} // namespace

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    // The cursor stays after the text that was pasted, less the characters dropped before it.
    int kept = 0;
    int cursor = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (BreaksTheLine(input.at(i))) {
            if (i < pos)
                --cursor;
            continue;
        }
        input[kept++] = input.at(i);
    }
    input.truncate(kept);
    pos = cursor;
    return Acceptable;
}

void SingleLineValidator::install(QLineEdit* box)
{
    box->setValidator(new SingleLineValidator(box));
}
