#include "base/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

const QLatin1String kPrefix("farolin_");

QLocale WithoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Set while a Translations object lives: the one place that knows which language the program speaks. Made at first
// use, not at start-up, so that it never depends on the order in which the program's statics are made.
QLocale& NumberLocale()
{
    static QLocale locale = WithoutGroups(QLocale::c());
    return locale;
}

// The desktop's languages in the operator's order (LANGUAGE, then LANG): the first that is English, or that the program
// has texts for, wins; "de_AT" falls back to "de", "zh_Hans_CN" to "zh_CN". Empty for English.
QString FirstLanguageWithTexts(const QStringList& languages, const QString& folder)
{
    const QDir dir(folder);
    for (QString language : languages) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language == QLatin1String("en") ||
            language.startsWith(QLatin1String("en_")))
            return QString();
        QStringList parts = language.split(u'_');
        // A script between language and country ("zh_Hans_CN") names no file of ours.
        if (parts.size() == 3)
            parts.removeAt(1);
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString code = parts.join(u'_');
            if (dir.exists(kPrefix + code + QStringLiteral(".qm")))
                return code;
        }
    }
    return QString();
}

} // namespace

Translations::Translations(const QString& asked)
{
    const QLocale locale = asked.isEmpty() ? QLocale::system() : QLocale(asked);
    m_language = FirstLanguageWithTexts(locale.uiLanguages(), folder());
    if (m_language.isEmpty() || !m_program.load(kPrefix + m_language, folder())) {
        m_language.clear();
        return;
    }
    QCoreApplication::installTranslator(&m_program);
    const QLocale spoken(m_language);
    NumberLocale() = WithoutGroups(QLocale::system().language() == spoken.language() ? QLocale::system() : spoken);
    // Qt's own dialog buttons and context menus, in the language the program's texts came in.
    if (m_qt.load(QLocale(m_language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    NumberLocale() = WithoutGroups(QLocale::c());
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

QLocale Translations::numberLocale()
{
    return NumberLocale();
}

QString Translations::folder()
{
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/farolin/translations");
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(FAROLIN_BUILD_TRANSLATIONS);
}

QStringList Translations::available()
{
    QStringList codes;
    const QStringList files = QDir(folder()).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes.append(QFileInfo(file).completeBaseName().mid(kPrefix.size()));
    return codes;
}

QString Translations::askedIn(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arguments.at(i).startsWith(option + u'='))
            return arguments.at(i).mid(option.size() + 1);
    }
    return QString();
}
