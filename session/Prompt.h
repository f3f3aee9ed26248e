#pragma once

#include <QString>

// Every modal message box and input query goes through this, so that tests can answer them.
class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual void ShowMessage(const QString& text) = 0;
    // Returns true when the operator confirmed with OK; value holds the preset on entry and the answer on return.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
};
