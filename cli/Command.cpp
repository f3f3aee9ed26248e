/*
 * Builds a verb's one-line synopsis and its help page from the verb's name, argument name,
 * description and own options.
 */
#include "cli/Command.h"

#include <QCoreApplication>

namespace {

// "--mask MASK" or "--wait".
QString OptionText(const QCommandLineOption& option)
{
    // Only the option's first name is used, so any other names it has never appear in the help.
    QString text = QStringLiteral("--") + option.names().constFirst();
    // An option without a value name is a flag, shown as "--wait" with nothing after it.
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

} // namespace

QString Command::synopsis() const
{
    QString text = name();
    if (!argumentName().isEmpty())
        text += u' ' + argumentName();
    for (const QCommandLineOption& option : options())
        text += QStringLiteral(" [") + OptionText(option) + u']';
    return text;
}

QString Command::help(const QString& usagePrefix, const QString& commonOptions) const
{
    QString text = usagePrefix + u' ' + synopsis() + QStringLiteral("\n\n") + description() + u'\n';
    const QList<QCommandLineOption> own = options();
    if (!own.isEmpty()) {
        //: The heading of a verb's own options; %1 is the verb.
        text += u'\n' + QCoreApplication::translate("Command", "Options of %1:").arg(name()) + u'\n';
        for (const QCommandLineOption& option : own)
            text += QStringLiteral("  %1 %2\n").arg(OptionText(option), -26).arg(option.description());
    }
    // The common options always close the page, after a blank line, even when the verb has none of
    // its own.
    return text + u'\n' + commonOptions;
}
