#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

// What an operator would see wrong in the texts of a window or dialog on screen: a text that runs out of its box, a
// character drawn as an empty box because no font has it, and a text of the program's own still in English where
// its language has a translation. Each problem is one line naming the control and the text.
class TextFit
{
public:
    // englishToTranslated: the program's source texts whose translation differs from them, for the language under
    // test; empty for English.
    explicit TextFit(QHash<QString, QString> englishToTranslated = {}) : m_translated(std::move(englishToTranslated)) {}

    // Checks every visible control under root, root included.
    void check(QWidget* root);
    // A text shown where no control's box can be measured (a menu item): the characters and the language alone.
    void checkShownText(const QWidget* where, const QString& text) { checkText(where, text, -1, -1, 0); }
    const QStringList& problems() const { return m_problems; }

    // The source texts of a translation file whose translation differs from them.
    static QHash<QString, QString> TranslatedTexts(const QString& tsFile);

private:
    void checkText(const QWidget* control, const QString& text, int roomWidth, int roomHeight, int flags);
    void report(const QWidget* control, const QString& text, const QString& what);

    QHash<QString, QString> m_translated;
    QStringList m_problems;
};
