#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a one-line box on one line: line breaks and NULs in pasted or dropped text are dropped, so a copied address
// with a trailing line break just works and no text can carry a line of its own into the settings file. Every other
// character is accepted as typed.
class SingleLineValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    // Gives the box a validator of this kind, owned by the box.
    static void install(QLineEdit* box);
};
