/*
 * Answers --help and --version before any window exists: the arguments are first scanned as plain
 * bytes, and only when one of these is present is a core application object made, the translations
 * for the asked language loaded and the text printed to standard output. Any other command line
 * gives no value, and the caller goes on to start the window.
 */
#include "app/CommandLine.h"

#include "base/Translations.h"
#include "settings/ProductInfo.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Assembled from separately translated pieces, so the command and option names stay untranslated.
QString Usage()
{
    return QCoreApplication::translate("CommandLine", "Usage: %1").arg(QStringLiteral("farolin [--lang CODE]")) +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("CommandLine", "Remote control for the Brevant NC file-transfer server.") +
           QStringLiteral("\n\n") + QStringLiteral("  --lang CODE    ") +
           QCoreApplication::translate("CommandLine",
                                       "Show the window in this language (de, fr, it, es, pt_BR, pl, cs, tr, zh_CN, "
                                       "ja; en for English)") +
           QStringLiteral("\n  --help         ") +
           QCoreApplication::translate("CommandLine", "Print this help and end") +
           QStringLiteral("\n  --version      ") +
           QCoreApplication::translate("CommandLine", "Print the version and end") + QStringLiteral("\n\n") +
           QCoreApplication::translate("CommandLine", "Qt's own options, such as -platform, are taken as well.") +
           u'\n';
}

} // namespace

std::optional<int> AnswerWithoutWindow(int& argc, char** argv)
{
    bool help = false;
    bool version = false;
    // Starts at 1 to skip the program's name; a help flag anywhere wins over --version.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        help = help || argument == "--help" || argument == "-h";
        version = version || argument == "--version";
    }
    if (!help && !version)
        return std::nullopt;
    // Texts in the operator's language need the application object, which, unlike the window's, needs no display.
    QCoreApplication core(argc, argv);
    // The translations stay installed until return, covering the texts built below.
    const Translations translations(Translations::askedIn(QCoreApplication::arguments()));
    QTextStream out(stdout);
    if (help)
        out << Usage();
    else
        out << QStringLiteral("farolin ") << GetExeVersion() << u'\n';
    return 0;
}
