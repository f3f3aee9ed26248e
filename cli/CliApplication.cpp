#include "cli/CliApplication.h"

#include "cli/CliOutput.h"
#include "cli/CliView.h"
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "cli/SettingsNotice.h"
#include "session/Session.h"
#include "settings/IniStore.h"
#include "settings/ProductInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// The command line as it is typed: the option names and the capital placeholders are not words of a language.
const QString kCommandLine =
    QStringLiteral("farolin-cli [--server HOST[:PORT]] [--machine NAME] [--json] [--lang CODE] COMMAND [ARG]");

QString Usage(const QString& commandLine)
{
    //: %1 is the command line's syntax, typed as shown.
    return QCoreApplication::translate("CliApplication", "Usage: %1").arg(commandLine);
}

// One option of the help, its description in a column of its own.
QString OptionHelp(const QString& option, const QString& description)
{
    return QStringLiteral("  %1 %2\n").arg(option, -26).arg(description);
}

// "A and B and C", the verbs an option goes with.
QString JoinedWithAnd(const QStringList& names)
{
    QString text = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i) {
        //: Joins two verb names (or a list of them and one more): "send and receive".
        text = QCoreApplication::translate("CliApplication", "%1 and %2").arg(text, names.at(i));
    }
    return text;
}

struct Server {
    QString host;
    QString port;
};

// "HOST" or "HOST:PORT"; the port, when given, is a number from 1 to 65535.
bool ParseServer(const QString& text, Server& server)
{
    const qsizetype colon = text.lastIndexOf(u':');
    server.host = colon < 0 ? text : text.left(colon);
    server.port = colon < 0 ? QString() : text.mid(colon + 1);
    if (server.host.isEmpty())
        return false;
    if (colon < 0)
        return true;
    bool ok = false;
    const int port = server.port.toInt(&ok);
    return ok && port >= 1 && port <= 65535 && !server.port.startsWith(u'+');
}

ExitStatus UsageError(CliOutput& output, const QString& reason)
{
    output.message(reason);
    //: %1 is the usage line.
    output.errorLine(QCoreApplication::translate("CliApplication", "%1 (farolin-cli --help lists the commands)")
                         .arg(Usage(kCommandLine)));
    return ExitStatus::Usage;
}

} // namespace

static QString CommonOptionsHelp()
{
    return QCoreApplication::translate("CliApplication", "Options of every command:") + u'\n' +
           OptionHelp(QStringLiteral("--server HOST[:PORT]"),
                      QCoreApplication::translate("CliApplication",
                                                  "Brevant's address (default: the one in Farolin's settings)")) +
           OptionHelp(QStringLiteral("--machine NAME"),
                      QCoreApplication::translate("CliApplication",
                                                  "Pick this machine first, as the window's drop-down does")) +
           OptionHelp(QStringLiteral("--json"),
                      QCoreApplication::translate("CliApplication", "One JSON object per result")) +
           OptionHelp(QStringLiteral("--lang CODE"),
                      QCoreApplication::translate("CliApplication",
                                                  "Messages in this language (de, zh_CN, en...); JSON stays English")) +
           QStringLiteral("  --help, --version\n\n") +
           //: The process's exit statuses: the numbers are what a script sees.
           QCoreApplication::translate("CliApplication",
                                       "Exit status: 0 done, 1 refused, not a Brevant reply, or transfer not finished, "
                                       "2 bad usage, 3 server not reached or an HTTP error, 130 Ctrl+C.") +
           u'\n';
}

QString CliUsage()
{
    QString text = Usage(kCommandLine) + QStringLiteral("\n\n") +
                   //: The heading of the list of verbs.
                   QCoreApplication::translate("CliApplication", "Commands:") + u'\n';
    for (const auto& command : AllCommands())
        text += QStringLiteral("  %1 %2\n").arg(command->synopsis(), -26).arg(command->description());
    return text + u'\n' +
           QCoreApplication::translate("CliApplication", "farolin-cli COMMAND --help tells more of one command.") +
           QStringLiteral("\n\n") + CommonOptionsHelp();
}

ExitStatus RunCli(const QStringList& arguments, CliOutput& output, const SessionTimings& timings)
{
    const auto commands = AllCommands();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption serverOption(QStringLiteral("server"), QString(), QStringLiteral("HOST[:PORT]"));
    const QCommandLineOption machineOption(QStringLiteral("machine"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    const QCommandLineOption helpOption(QStringLiteral("help"));
    const QCommandLineOption versionOption(QStringLiteral("version"));
    // Read by main before anything is printed, so that every message comes in that language.
    const QCommandLineOption langOption(QStringLiteral("lang"), QString(), QStringLiteral("CODE"));
    parser.addOptions({serverOption, machineOption, jsonOption, langOption, helpOption, versionOption});
    // Every verb's own options are known to the one parser, so that an option before the verb is read with its value;
    // an option of another verb is refused below by name.
    QStringList verbOptionNames;
    for (const auto& command : commands) {
        for (const QCommandLineOption& option : command->options()) {
            if (!verbOptionNames.contains(option.names().constFirst())) {
                verbOptionNames.append(option.names().constFirst());
                parser.addOption(option);
            }
        }
    }
    if (!parser.parse(arguments))
        return UsageError(output, parser.errorText());
    output.setJson(parser.isSet(jsonOption));
    if (parser.isSet(versionOption)) {
        output.line(QStringLiteral("farolin-cli ") + GetExeVersion());
        return ExitStatus::Done;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() && parser.isSet(helpOption)) {
        output.line(CliUsage().trimmed());
        return ExitStatus::Done;
    }
    if (positional.isEmpty())
        return UsageError(output, QCoreApplication::translate("CliApplication", "no command given"));
    const Command* command = nullptr;
    for (const auto& candidate : commands) {
        if (candidate->name() == positional.first())
            command = candidate.get();
    }
    if (!command)
        return UsageError(
            output, QCoreApplication::translate("CliApplication", "unknown command \"%1\"").arg(positional.first()));
    if (parser.isSet(helpOption)) {
        output.line(command->help(Usage(QStringLiteral("farolin-cli [options]")), CommonOptionsHelp()).trimmed());
        return ExitStatus::Done;
    }
    for (const QString& name : verbOptionNames) {
        if (!parser.isSet(name))
            continue;
        bool own = false;
        QStringList takers;
        for (const auto& candidate : commands) {
            for (const QCommandLineOption& option : candidate->options()) {
                if (option.names().contains(name)) {
                    takers.append(candidate->name());
                    own = own || candidate.get() == command;
                }
            }
        }
        if (!own) {
            //: %1 is an option's name, %2 the verbs it belongs to.
            return UsageError(output, QCoreApplication::translate("CliApplication", "--%1 goes with %2 only")
                                          .arg(name, JoinedWithAnd(takers)));
        }
    }
    const bool takesArgument = !command->argumentName().isEmpty();
    const bool needsArgument = command->needsArgument(parser);
    if (needsArgument && (positional.size() < 2 || positional.at(1).isEmpty())) {
        //: %1 is a verb, %2 the placeholder of its argument (PATH, FOLDER).
        return UsageError(
            output,
            QCoreApplication::translate("CliApplication", "%1 needs %2").arg(command->name(), command->argumentName()));
    }
    if (positional.size() > (needsArgument ? 2 : 1)) {
        //: %1 is a verb, %2 how it is typed.
        const QString oneArgument = QCoreApplication::translate("CliApplication", "%1 takes one argument: %2")
                                        .arg(command->name(), command->synopsis());
        const QString noArgument =
            QCoreApplication::translate("CliApplication", "%1 takes no argument").arg(command->name());
        return UsageError(output, needsArgument ? oneArgument : noArgument);
    }
    const QString optionsProblem = command->checkOptions(parser);
    if (!optionsProblem.isEmpty())
        return UsageError(output, optionsProblem);
    if (parser.isSet(machineOption) && parser.value(machineOption).isEmpty())
        return UsageError(output, QCoreApplication::translate("CliApplication", "--machine needs a machine name"));
    Server server;
    if (parser.isSet(serverOption) && !ParseServer(parser.value(serverOption), server))
        return UsageError(output,
                          QCoreApplication::translate("CliApplication",
                                                      "--server needs HOST or HOST:PORT with a port from 1 to 65535"));

    CommandOptions options;
    options.argument = takesArgument ? positional.value(1) : QString();
    options.machine = parser.value(machineOption);

    CliView view(output);
    Session session(view, timings);
    view.attach(session);
    CommandRun run(session, view, output, options);
    if (!command->needsServer(parser))
        return command->execute(run, parser);
    // The mask the window would send comes from the settings file too, so that the requests are the same; the
    // settings file is only read, never written.
    ProductInfo info;
    session.setUserFilesPath(ReadProductInfo(info));
    const bool haveSettings = IniStore(session.SettingsFileName()).exists();
    if (haveSettings)
        session.LoadSettings();
    if (parser.isSet(serverOption)) {
        session.setServer(server.host, server.port.isEmpty() ? QStringLiteral("80") : server.port);
    } else if (!haveSettings || session.address().isEmpty()) {
        //: %1 is the settings file's name.
        return UsageError(output, QCoreApplication::translate("CliApplication",
                                                              "no server address: give --server HOST[:PORT], or set "
                                                              "one on Farolin's settings page (%1)")
                                      .arg(session.SettingsFileName()));
    }
    const QString notice = SettingsNotice(IniStore(session.SettingsFileName()), session);
    if (!notice.isEmpty())
        output.message(notice);

    return command->execute(run, parser);
}
