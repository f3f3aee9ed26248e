#pragma once

#include "session/Prompt.h"

class QWidget;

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
