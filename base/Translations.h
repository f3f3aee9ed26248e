#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own in the operator's language, for as long as the object lives. The language is the
// one asked for with --lang, or else the first of the desktop's languages (LANGUAGE, LANG) that the program has texts
// for; English is the code's own texts and loads nothing. Numbers that are shown to people follow the language the
// texts came in (numberLocale), so that a German window writes "12,5" and an English one "12.5" whatever the desktop.
class Translations
{
public:
    // asked: a language code such as "de" or "zh_CN"; empty for the desktop's.
    explicit Translations(const QString& asked = QString());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose texts were loaded, as its file names it ("de", "zh_CN"); empty for English.
    QString language() const { return m_language; }

    // The locale of the numbers shown to people, without group separators: the desktop's own when the program speaks
    // its language, the loaded language's otherwise, and plain "C" (a decimal point) while no translations are loaded.
    static QLocale numberLocale();

    // The folder that holds the program's .qm files: beside the installed program, or else the build's.
    static QString folder();
    // The codes that the program has texts for, from the files in folder().
    static QStringList available();
    // The language given by "--lang CODE" or "--lang=CODE" among a program's arguments; empty when none is given.
    static QString askedIn(const QStringList& arguments);

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
};
