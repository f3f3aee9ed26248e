#pragma once

#include <QString>

class QWidget;

// Every modal message box and input query of the window goes through this, so that tests can answer them.
class Prompt
{
public:
    virtual ~Prompt() = default;
    virtual void ShowMessage(const QString& text) = 0;
    // Returns true when the operator confirmed with OK; value holds the preset on entry and the answer on return.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
};

// The real dialogs, modal over the given window.
class DialogPrompt : public Prompt
{
public:
    explicit DialogPrompt(QWidget* parent) : m_parent(parent) {}
    void ShowMessage(const QString& text) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;

private:
    QWidget* m_parent;
};
