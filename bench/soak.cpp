// Runs thousands of commands through the window against a running brevant-sim and prints the resident memory as it
// goes, so that anything the window keeps per command shows as growth. Started by scripts/soak.sh.
//
//   soak PORT [COMMANDS]   (offscreen: QT_QPA_PLATFORM=offscreen)
//
// The commands go round status, folders, down into FIXTURES, up again and a view of O1000.NC, the walk an operator
// makes in the demo workshop's MILL folder, the home of its first machine.
#include "app/MainWindowShell.h"
#include "support/Child.h"
#include "ui/AddressComboBox.h"
#include "ui/MainForm.h"
#include "ui/ProgramView.h"
#include "ui/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>

namespace {

class SilentPrompt : public Prompt
{
public:
    void ShowMessage(const QString&) override {}
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
};

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct Step {
    CommandType command;
    const char* name;
};

constexpr std::array<Step, 5> kRound{{{CommandType::Status, "status"},
                                      {CommandType::Folders, "folders"},
                                      {CommandType::DownLevel, "downlevel"},
                                      {CommandType::UpLevel, "uplevel"},
                                      {CommandType::ViewFile, "view"}}};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    bool portOk = false;
    const int port = args.value(1).toInt(&portOk);
    const int total = args.size() > 2 ? args.at(2).toInt() : 10000;
    if (!portOk || total <= 0) {
        std::fprintf(stderr, "usage: soak PORT [COMMANDS]\n");
        return 2;
    }

    // A private settings folder, so that the run neither reads nor writes the operator's settings.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    SilentPrompt prompt;
    MainWindowShell shell(&prompt);
    TMainForm& form = shell.form();
    Child<AddressComboBox>(form, "IPAddressCombo")->setAddressText(QStringLiteral("127.0.0.1"));
    Child<QLineEdit>(form, "PortNumber")->setText(QString::number(port));
    const QLabel* statusLabel = Child<QLabel>(form, "StatusLabel");
    ProgramView* programText = Child<ProgramView>(form, "ViewMemo");

    // Failed exchanges by command, and every status line seen, for the summary.
    QMap<QString, int> failures;
    QMap<QString, int> statuses;
    int done = 0;
    QElapsedTimer clock;
    QElapsedTimer lap;
    std::printf("%8s %10s %8s\n", "commands", "VmRSS KiB", "lap ms");
    std::printf("%8d %10ld %8s\n", 0, ResidentKiB(), "-");
    std::fflush(stdout);
    clock.start();
    lap.start();

    // One command per turn of the event loop, as clicks arrive, so that whatever the window posts or deletes later
    // is handled between commands.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &form, [&] {
        const Step& step = kRound.at(static_cast<size_t>(done) % kRound.size());
        if (step.command == CommandType::DownLevel) {
            // The operator's tap on the folder's row names the folder to go down into.
            const ListRows& rows = form.session().rows();
            for (int row = 0; row < rows.size(); ++row) {
                if (rows.isFolder(row) && rows.text(row) == QLatin1String("FIXTURES"))
                    form.session().RowTapped(row);
            }
        }
        if (step.command == CommandType::ViewFile)
            form.session().ChooseFilePath(QStringLiteral("C:\\NC\\MILL\\O1000.NC"));
        form.session().MyCommand(step.command);
        const QString status = statusLabel->text();
        bool failed = status.startsWith(u'*');
        if (step.command == CommandType::ViewFile) {
            // The view page shows the program from its first line, "%"; a refused view leaves the page empty.
            failed = failed || !programText->toPlainText().startsWith(u'%');
            programText->clear();
        }
        if (failed)
            ++failures[QString::fromLatin1(step.name)];
        ++statuses[status];
        ++done;
        if (done % 1000 == 0 || done == total) {
            std::printf("%8d %10ld %8lld\n", done, ResidentKiB(), lap.restart());
            std::fflush(stdout);
        }
        if (done == total)
            QApplication::quit();
    });
    driver.start(0);
    QApplication::exec();

    std::printf("%d commands in %.1f s, machine %s\n", done, static_cast<double>(clock.elapsed()) / 1000.0,
                qPrintable(Child<QComboBox>(form, "MachineComboBox")->currentText()));
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
        std::printf("  status \"%s\": %d\n", qPrintable(it.key()), it.value());
    int failed = 0;
    for (auto it = failures.cbegin(); it != failures.cend(); ++it) {
        std::printf("  failed %s: %d\n", qPrintable(it.key()), it.value());
        failed += it.value();
    }
    return failed == 0 ? 0 : 1;
}
