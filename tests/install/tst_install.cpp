// Installs the build into a fresh prefix, as "cmake --install" does for a user, and runs the programs from there,
// away from the source and build folders.

#include "ReplyKeys.h"

#include <httplib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

// Returns an empty array when the file cannot be opened, so a missing installed file shows up as a
// failed parse or comparison in the caller.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists every file below the folder, hidden ones included, as paths relative to it; a file at
// folder/a/b gives "a/b". Folders are not listed themselves, and sorting makes the result
// comparable with a fixed list whatever order the iterator yields.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Every slot checks the tree that initTestCase installed into m_prefix. The launched programs
// write their logs, working files and settings to m_scratch, so nothing is added to the prefix
// while it is being checked.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bin_holdsOnlyThePrograms();
    void shareFiles_installed_data();
    void shareFiles_installed();
    void desktopEntry_namesInstalledProgramAndIcon();
    void metainfo_namesInstalledDesktopEntryAndPrograms();
    void icon_isSquareSvg();
    void installedSim_servesTheDemoWorkshop();
    void installedFarolin_staysUp();
    void installedCli_runs();

private:
    // Lets every check name a file relative to the prefix, as "bin/farolin".
    QString installed(const QString& path) const { return m_prefix.path() + u'/' + path; }

    // Removed together with the test object, so each run installs into a new, empty prefix.
    QTemporaryDir m_prefix;
    QTemporaryDir m_scratch;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(m_scratch.isValid());
    // The install runs once for all slots; QtTest skips the remaining slots when initTestCase
    // fails.
    QProcess install;
    // Merged channels put cmake's errors into the same output that the failure message shows.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(
        QStringLiteral(FAROLIN_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(FAROLIN_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    // On a timeout the output may be incomplete, so the message is the process error instead.
    QVERIFY2(install.waitForFinished(120000), qPrintable(install.errorString()));
    const QByteArray output = install.readAll();
    // A crash and a non-zero exit both fail, with cmake's combined output as the message.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, output.constData());
}

// Test programs, benchmarks and static libraries stay in the build folder.
void TestInstall::bin_holdsOnlyThePrograms()
{
    // An exact list, so any extra file in bin fails too. It relies on FilesBelow's sort; the
    // expected names are already in that order.
    QCOMPARE(FilesBelow(installed(QStringLiteral("bin"))), QStringList({"brevant-sim", "farolin", "farolin-cli"}));
    for (const QString& program :
         {QStringLiteral("bin/farolin"), QStringLiteral("bin/farolin-cli"), QStringLiteral("bin/brevant-sim")})
        QVERIFY2(QFileInfo(installed(program)).isExecutable(), qPrintable(program));
    // No static libraries or headers may be installed.
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("lib"))));
    QVERIFY(!QFileInfo::exists(installed(QStringLiteral("include"))));
}

// shareFiles_installed runs once for each row.
void TestInstall::shareFiles_installed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("desktop entry") << "share/applications/farolin.desktop";
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/farolin.svg";
    QTest::newRow("metainfo") << "share/metainfo/example.kelvarn.Farolin.metainfo.xml";
    QTest::newRow("German texts") << "share/farolin/translations/farolin_de.qm";
    QTest::newRow("Chinese texts") << "share/farolin/translations/farolin_zh_CN.qm";
    QTest::newRow("farolin-cli manual page") << "share/man/man1/farolin-cli.1.gz";
    QTest::newRow("demo machines") << "share/farolin/demo/machines.ini";
    QTest::newRow("demo program") << "share/farolin/demo/workshop/MILL/O1000.NC";
    QTest::newRow("demo subfolder") << "share/farolin/demo/workshop/ARCHIVE/2023/O0999.NC";
}

void TestInstall::shareFiles_installed()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    // Catches a file that was created but left empty.
    QVERIFY(QFileInfo(installed(path)).size() > 0);
}

void TestInstall::desktopEntry_namesInstalledProgramAndIcon()
{
    // The desktop entry's group and key=value lines are read with the INI reader.
    QSettings entry(installed(QStringLiteral("share/applications/farolin.desktop")), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    const QString exec = entry.value(QStringLiteral("Exec")).toString();
    // Exec is taken as a bare program name under bin, so an Exec with arguments or a full path
    // fails this check.
    QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + exec)).isExecutable(), qPrintable(exec));
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    // Icon is taken as a name without extension and looked for as a scalable SVG in the hicolor
    // theme.
    QVERIFY2(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))),
             qPrintable(icon));
}

// A software centre finds the program's entry and commands by these names: a renamed desktop entry or program
// leaves the metainfo pointing at nothing, which no validator of the metainfo file alone notices.
void TestInstall::metainfo_namesInstalledDesktopEntryAndPrograms()
{
    QXmlStreamReader metainfo(
        ReadAll(installed(QStringLiteral("share/metainfo/example.kelvarn.Farolin.metainfo.xml"))));
    QStringList launchables;
    QStringList binaries;
    while (!metainfo.atEnd()) {
        // Collects the text of every launchable and binary element wherever it sits;
        // readElementText leaves the reader past the element's end.
        if (metainfo.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (metainfo.name() == u"launchable")
            launchables << metainfo.readElementText();
        else if (metainfo.name() == u"binary")
            binaries << metainfo.readElementText();
    }
    // A parse error ends the loop with partial lists; checking it first reports the error itself
    // instead of a puzzling comparison.
    QVERIFY2(!metainfo.hasError(), qPrintable(metainfo.errorString()));
    QCOMPARE(launchables, QStringList({"farolin.desktop"}));
    QVERIFY(QFileInfo(installed(QStringLiteral("share/applications/") + launchables.first())).isFile());
    // Compared in the order the file lists them.
    QCOMPARE(binaries, QStringList({"farolin", "farolin-cli"}));
    for (const QString& binary : binaries)
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + binary)).isExecutable(), qPrintable(binary));
}

void TestInstall::icon_isSquareSvg()
{
    QXmlStreamReader svg(ReadAll(installed(QStringLiteral("share/icons/hicolor/scalable/apps/farolin.svg"))));
    // Reads up to the root element, which must be svg.
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    // Split on single spaces: "0 0 64 64" gives four parts with equal width and height, while
    // commas or doubled spaces fail the size check.
    const QStringList viewBox = svg.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
    QCOMPARE(viewBox.size(), 4);
    QCOMPARE(viewBox[2], viewBox[3]);
    // Reads the rest of the document so that an error anywhere in it is reported, not only one in
    // the root element.
    while (!svg.atEnd())
        svg.readNext();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
}

// Without --root the simulator serves its own copy of the demo; it must be the workshop installed beside it.
void TestInstall::installedSim_servesTheDemoWorkshop()
{
    const QString logPath = m_scratch.filePath(QStringLiteral("sim.log"));
    QProcess sim;
    // Keeps the simulator's own files out of the prefix and away from the source and build
    // folders.
    sim.setWorkingDirectory(m_scratch.path());
    sim.setStandardOutputFile(logPath);
    sim.start(installed(QStringLiteral("bin/brevant-sim")), {QStringLiteral("--port"), QStringLiteral("0")});
    QVERIFY2(sim.waitForStarted(5000), qPrintable(sim.errorString()));
    // Waits up to ten seconds for a whole first line. The second condition ends the wait early if
    // the simulator stops, and the check below then shows its error output.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(logPath).contains('\n') || sim.state() != QProcess::Running, 10000);
    const QByteArray log = ReadAll(logPath);
    // Without a newline, indexOf gives -1 and left(-1) keeps the whole log.
    const QByteArray firstLine = log.left(log.indexOf('\n'));
    QVERIFY2(firstLine.startsWith("listening on 127.0.0.1:"), sim.readAllStandardError().constData());
    const int port = firstLine.mid(firstLine.lastIndexOf(':') + 1).toInt();

    httplib::Client client("127.0.0.1", port);
    // The query is sent as written, so characters such as * in the mask are not encoded.
    client.set_url_encode(false);
    client.set_read_timeout(5, 0);
    // No reply or a status other than 200 gives an empty map, so the comparisons below fail
    // instead of reading a missing body.
    const auto get = [&client](const std::string& query) {
        const auto result = client.Get("/?" + query);
        return result && result->status == 200 ? ReplyKeys(QByteArray::fromStdString(result->body))
                                               : QMap<QString, QString>();
    };

    const QMap<QString, QString> status = get("command=status&version=1&machine=&mask=&filename=");
    QSettings machinesFile(installed(QStringLiteral("share/farolin/demo/machines.ini")), QSettings::IniFormat);
    QStringList served;
    // A missing MachineCount reads as 0, which leaves the list empty and fails the next check.
    for (int i = 0; i < status.value(QStringLiteral("MachineCount")).toInt(); ++i)
        served << status.value(QStringLiteral("Machine%1").arg(i));
    served.sort();
    QVERIFY(!served.isEmpty());
    QCOMPARE(served, machinesFile.childGroups());

    // Folder0 is compared with the first subfolder, by name, of the installed MILL; an empty list
    // gives an empty string on both sides only if both have none. FileCount must equal the number
    // of *.NC files directly in MILL.
    const QMap<QString, QString> mill = get("command=folders&version=1&machine=VMC-500&mask=*.NC&filename=");
    const QDir installedMill(installed(QStringLiteral("share/farolin/demo/workshop/MILL")));
    QCOMPARE(mill.value(QStringLiteral("Folder0")),
             installedMill.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0));
    QCOMPARE(mill.value(QStringLiteral("FileCount")).toInt(),
             installedMill.entryList({QStringLiteral("*.NC")}, QDir::Files).size());

    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));
    // The simulator has to end with exit code 0 after terminate.
    QCOMPARE(sim.exitCode(), 0);
}

// Farolin takes no arguments and has no way to quit by itself: it is up when it is still running after a few
// seconds, having found its platform plugin and libraries and built its window.
void TestInstall::installedFarolin_staysUp()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window be built without a display, and the scratch config
    // folder keeps the user's settings untouched.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_scratch.filePath(QStringLiteral("config")));
    QProcess farolin;
    farolin.setProcessEnvironment(environment);
    farolin.setWorkingDirectory(m_scratch.path());
    farolin.start(installed(QStringLiteral("bin/farolin")), {});
    QVERIFY2(farolin.waitForStarted(5000), qPrintable(farolin.errorString()));

    // Passing means the program is still running after three seconds; if it ended earlier, its
    // error output becomes the message.
    QVERIFY2(!farolin.waitForFinished(3000), farolin.readAllStandardError().constData());
    // It cannot quit by itself, so it is killed, and the wait makes sure it is gone before the
    // next slot.
    farolin.kill();
    QVERIFY(farolin.waitForFinished(5000));
}

// The command-line program finds its libraries from the prefix and answers without a server.
void TestInstall::installedCli_runs()
{
    QProcess cli;
    cli.start(installed(QStringLiteral("bin/farolin-cli")), {QStringLiteral("--version")});
    QVERIFY2(cli.waitForFinished(10000), qPrintable(cli.errorString()));
    QCOMPARE(cli.exitCode(), 0);
    // Also requires major version 1.
    QVERIFY(cli.readAllStandardOutput().startsWith("farolin-cli 1."));

    // In the language asked for, from the translations installed beside it.
    QProcess german;
    german.start(installed(QStringLiteral("bin/farolin-cli")),
                 {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--help")});
    QVERIFY2(german.waitForFinished(10000), qPrintable(german.errorString()));
    QCOMPARE(german.exitCode(), 0);
    const QByteArray help = german.readAllStandardOutput();
    // "Aufruf:" is the German for "Usage:", so this shows that the translation installed under
    // share/farolin/translations was loaded. The first 80 bytes are the failure message.
    QVERIFY2(help.startsWith("Aufruf: farolin-cli"), help.left(80).constData());
}

// Needs no GUI application object; farolin runs as a separate process.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
