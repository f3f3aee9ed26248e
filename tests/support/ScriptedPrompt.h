#pragma once

#include "session/Prompt.h"

#include <QQueue>
#include <QStringList>

// Answers the window's dialogs from a script and records what they showed.
class ScriptedPrompt : public Prompt
{
public:
    struct Answer {
        bool ok = true;
        QString text;
    };

    void ShowMessage(const QString& text) override { messages.append(text); }

    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        queries.append(caption + u'|' + prompt + u'|' + value);
        if (answers.isEmpty())
            return false;
        const Answer answer = answers.dequeue();
        if (answer.ok)
            value = answer.text;
        return answer.ok;
    }

    QStringList messages;
    QStringList queries; // caption|prompt|preset
    QQueue<Answer> answers;
};
