/*
 * Tests the workshop model without HTTP, through Workshop::handle on parsed request targets, and
 * also tests the helpers for parsing, text encoding, machine files and received programs. init
 * builds a fresh folder tree and a Workshop before each slot and cleanup drops both, so no state
 * carries over from one slot to the next. The workshop's clock setting reads m_now, so transfer
 * progress moves only when a test adds to it. ask turns a query into a reply, and keys parses that
 * reply into key/value pairs, logging any reply that is not a 200 or not well formed. Tests that
 * need other settings replace m_workshop partway through.
 */
#include "ReplyKeys.h"

#include "sim/AnswerGet.h"
#include "sim/Machine.h"
#include "sim/ReceivedProgram.h"
#include "sim/SimReply.h"
#include "sim/SimRequest.h"
#include "sim/Workshop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// The workshop model without HTTP, on a fresh folder for every test and with a clock the test moves by hand:
//   root/MILL/O1000.NC (1200 characters), O1001.NC, SETUP.TXT, FIXTURES/   root/LATHE/O2000.MIN   root/ARCHIVE/
//   root/OUT -> a folder outside the workshop, root/BROKEN -> nowhere
class TestSimWorkshop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusNamesTheMachines();
    void notifyCarriesOnlyStatusAndMode();
    void listingOfTheHomeFolder();
    void foldersComeInNameOrder();
    void listingHidesLinksThatLeadOut();
    void atMostHundredFiles();
    void searchAppliesTheMask_data();
    void searchAppliesTheMask();
    void machineMovesToItsHomeFolder();
    void unknownMachineIsRefused();
    void queryWithoutCommandListsLikeFolders();
    void uplevelStopsAtTheTop();
    void downlevelRefusesEscapes_data();
    void downlevelRefusesEscapes();
    void viewReplyLayout();
    void viewSendsAtMostFiftyThousandCharacters();
    void viewSendsWholeFilesWhenTold();
    void viewRefusesEscapes();
    void sendFollowsTheBaudRate();
    void speedFactorShortensTransfers();
    void receiveWaitsThenWritesTheProgram();
    void resetCancelsTheTransfer();
    void secondTransferIsRefused();
    void sendOfMissingFileIsCanceled();
    void receiveRefusesEscapes_data();
    void receiveRefusesEscapes();
    void unknownCommandIsBadRequest();
    void lineDropCancelsTheTransfer();
    void noMachineUntilOnePicked();
    void refusedMoveChangesNothing_data();
    void refusedMoveChangesNothing();
    void answerGetServesTheClientsPages_data();
    void answerGetServesTheClientsPages();
    void manyThreadsAtOnce();

    void decodeQueryValue_data();
    void decodeQueryValue();
    void parseRequestTarget();
    void replyTextEncoding();
    void machinesFile();
    void receivedProgramShape();

private:
    sim::Workshop::Settings settings(double speed = 1.0, bool wholeFiles = false);
    // Builds the Workshop from settings(); tests call it again to swap in one with a different
    // speed or with whole files.
    std::unique_ptr<sim::Workshop> makeWorkshop(double speed = 1.0, bool wholeFiles = false)
    {
        return std::make_unique<sim::Workshop>(settings(speed, wholeFiles));
    }
    sim::SimReply ask(const QString& query);
    QMap<QString, QString> keys(const QString& query);
    QString root() const { return m_dir->path() + QStringLiteral("/root"); }
    QString outside() const { return m_dir->path() + QStringLiteral("/outside"); }
    static void writeFile(const QString& path, const QByteArray& bytes);

    // Kept in a pointer so init can make a new temporary folder for each test and cleanup can
    // delete it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Fake time in milliseconds, set back to 1000 by each init; the Workshop sees it through the
    // clock setting.
    std::atomic<qint64> m_now{1000};
    std::unique_ptr<sim::Workshop> m_workshop;
};

void TestSimWorkshop::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Three machines: VMC-500 has a home folder relative to the root, LATHE-2 has one written as a
// client path, and ROUTER has ..\outside, which leads out of the root and is refused when the
// workshop is set up. Their baud rates of 4800, 2400 and 9600 set how long each transfer takes.
sim::Workshop::Settings TestSimWorkshop::settings(double speed, bool wholeFiles)
{
    const QList<sim::Machine> machines{
        {QStringLiteral("VMC-500"), QStringLiteral("MILL"), QStringLiteral(".NC"), QStringLiteral("*.NC"), 4800},
        {QStringLiteral("LATHE-2"), QStringLiteral("C:\\NC\\LATHE"), QStringLiteral(".MIN"), QStringLiteral("*.MIN"),
         2400},
        {QStringLiteral("ROUTER"), QStringLiteral("..\\outside"), QStringLiteral(".TAP"), QStringLiteral("*"), 9600},
    };
    sim::Workshop::Settings settings;
    settings.rootDir = root();
    settings.machines = machines;
    settings.speed = speed;
    settings.wholeFiles = wholeFiles;
    // The pause before a receive starts at speed 1; the speed factor divides it, as
    // speedFactorShortensTransfers shows.
    settings.receiveWaitMs = 3000;
    settings.clock = [this] { return m_now.load(); };
    return settings;
}

sim::SimReply TestSimWorkshop::ask(const QString& query)
{
    // Prefixes "/?" so the query parses as a request target; callers pass queries that are already
    // percent-encoded.
    return m_workshop->handle(sim::ParseRequestTarget(QByteArray("/?") + query.toUtf8()));
}

QMap<QString, QString> TestSimWorkshop::keys(const QString& query)
{
    const sim::SimReply reply = ask(query);
    bool wellFormed = false;
    const QMap<QString, QString> result = ReplyKeys(reply.body, &wellFormed);
    // Only logs, so a test can still compare the keys of an odd reply; the warning shows up in the
    // test output.
    if (reply.httpStatus != 200 || !wellFormed)
        qWarning() << "odd reply to" << query << reply.httpStatus << reply.body;
    return result;
}

// Builds the tree drawn above the class: three folders under the root, a folder outside it with
// secret.txt, a link OUT to that folder, and a link BROKEN to a path that is never made. Time goes
// back to 1000 and a fresh Workshop is made with the default settings.
void TestSimWorkshop::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(root() + QStringLiteral("/MILL/FIXTURES")));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("/LATHE")));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("/ARCHIVE")));
    QVERIFY(QDir().mkpath(outside()));
    // 1200 characters, the figure the baud-rate arithmetic in the transfer tests starts from.
    writeFile(root() + QStringLiteral("/MILL/O1000.NC"), QByteArray(1200, 'G'));
    writeFile(root() + QStringLiteral("/MILL/O1001.NC"), "%\r\nO1001\r\nM30\r\n%\r\n");
    writeFile(root() + QStringLiteral("/MILL/SETUP.TXT"), "notes");
    writeFile(root() + QStringLiteral("/LATHE/O2000.MIN"), "%\r\nO2000\r\nM30\r\n%\r\n");
    writeFile(outside() + QStringLiteral("/secret.txt"), "secret");
    QVERIFY(QFile::link(outside(), root() + QStringLiteral("/OUT")));
    QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/nowhere"), root() + QStringLiteral("/BROKEN")));
    m_now = 1000;
    m_workshop = makeWorkshop();
    QVERIFY(m_workshop->isValid());
}

// The workshop goes first, so it is gone before its folders are deleted.
void TestSimWorkshop::cleanup()
{
    m_workshop.reset();
    m_dir.reset();
}

void TestSimWorkshop::statusNamesTheMachines()
{
    const auto k = keys(QStringLiteral("command=status&version=1&machine=&mask=&filename="));
    QCOMPARE(k.value("Status"), QStringLiteral("Ready"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    QCOMPARE(k.value("MachineCount"), QStringLiteral("3"));
    QCOMPARE(k.value("Machine0"), QStringLiteral("VMC-500"));
    QCOMPARE(k.value("Machine1"), QStringLiteral("LATHE-2"));
    QCOMPARE(k.value("Machine2"), QStringLiteral("ROUTER"));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("VMC-500"));
    QCOMPARE(k.value("DefaultExt"), QStringLiteral(".NC"));
    // The home folder that points outside was refused when the workshop was set up.
    QCOMPARE(m_workshop->warnings().size(), 1);
    QVERIFY(m_workshop->warnings().first().contains(QStringLiteral("ROUTER")));
}

// QMap sorts its keys, so exactly the two keys come back as Mode then Status.
void TestSimWorkshop::notifyCarriesOnlyStatusAndMode()
{
    const auto k = keys(QStringLiteral("command=notify&version=1&machine=VMC-500&mask=&filename="));
    QCOMPARE(k.keys(), (QStringList{QStringLiteral("Mode"), QStringLiteral("Status")}));
    QCOMPARE(k.value("Status"), QStringLiteral("Ready"));
}

// Only two files show because the *.NC mask hides SETUP.TXT, and FIXTURES is the only folder.
void TestSimWorkshop::listingOfTheHomeFolder()
{
    const auto k = keys(QStringLiteral("command=folders&version=1&machine=VMC-500&mask=&filename="));
    QCOMPARE(k.value("Status"), QStringLiteral("Ready"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC\\MILL"));
    QCOMPARE(k.value("FolderCount"), QStringLiteral("1"));
    QCOMPARE(k.value("Folder0"), QStringLiteral("FIXTURES"));
    QCOMPARE(k.value("Mask"), QStringLiteral("*.NC"));
    QCOMPARE(k.value("FileCount"), QStringLiteral("2"));
    const QRegularExpression detail(
        QStringLiteral("^O1000\\.NC;\\(1200\\) \\d{1,2}/\\d{1,2}/\\d\\d; \\d{1,2}:\\d\\d$"));
    QVERIFY2(detail.match(k.value("File0")).hasMatch(), qPrintable(k.value("File0")));
    QVERIFY(k.value("File1").startsWith(QStringLiteral("O1001.NC;(")));
    QCOMPARE(k.value("Version"), QStringLiteral("1"));

    // The detail tells the file's time as m/d/yy; h:mm.
    QFile file(root() + QStringLiteral("/MILL/O1001.NC"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5)), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(keys(QStringLiteral("command=folders")).value("File1"), QStringLiteral("O1001.NC;(18) 3/7/24; 9:05"));
}

// The names are compared without regard to case: "a2" comes before "ARCHIVE" because '2' sorts
// before 'r'. The OUT and BROKEN links are missing from the list.
void TestSimWorkshop::foldersComeInNameOrder()
{
    for (const char* name : {"b", "A", "c", "Z9", "a2"})
        QVERIFY(QDir().mkpath(root() + u'/' + QLatin1String(name)));
    const auto k = keys(QStringLiteral("command=uplevel"));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC"));
    QStringList folders;
    for (int i = 0; i < k.value("FolderCount").toInt(); ++i)
        folders << k.value(QStringLiteral("Folder%1").arg(i));
    QCOMPARE(folders, (QStringList{"A", "a2", "ARCHIVE", "b", "c", "LATHE", "MILL", "Z9"}));
}

// A link whose target lies inside the root is listed and can be entered, and its path uses the
// link's own name; the links that lead out or to nothing are hidden.
void TestSimWorkshop::listingHidesLinksThatLeadOut()
{
    QVERIFY(QFile::link(root() + QStringLiteral("/MILL"), root() + QStringLiteral("/INSIDE")));
    const auto k = keys(QStringLiteral("command=uplevel"));
    const QString folders = QStringList(k.values()).join(u'|');
    QVERIFY(k.values().contains(QStringLiteral("INSIDE")));
    QVERIFY2(!k.values().contains(QStringLiteral("OUT")), qPrintable(folders));
    QVERIFY2(!k.values().contains(QStringLiteral("BROKEN")), qPrintable(folders));
    QCOMPARE(keys(QStringLiteral("command=downlevel&downfolder=INSIDE")).value("Path"),
             QStringLiteral("C:\\NC\\INSIDE"));
}

// Writes 150 programs from P149 down to P000, so any order in the listing comes from sorting and
// not from the order the files were made. With *.NC, 150 files match and the listing shows 100.
// P1* matches P100 to P149, which is 50. The mask * matches 151 files: A.TXT first, then P000 to
// P098 as File1 to File99.
void TestSimWorkshop::atMostHundredFiles()
{
    QVERIFY(QDir().mkpath(root() + QStringLiteral("/MANY")));
    for (int i = 149; i >= 0; --i)
        writeFile(root() + QStringLiteral("/MANY/P%1.NC").arg(i, 3, 10, QLatin1Char('0')), "%\r\n");
    writeFile(root() + QStringLiteral("/MANY/A.TXT"), "x");
    // A leading backslash makes the folder path start at the drive's root, not at the current
    // folder.
    QCOMPARE(keys(QStringLiteral("command=downlevel&downfolder=%5CNC%5CMANY")).value("FileCount"),
             QStringLiteral("100"));
    const auto k = keys(QStringLiteral("command=search&mask=P1*"));
    QCOMPARE(k.value("Mask"), QStringLiteral("P1*"));
    QCOMPARE(k.value("FileCount"), QStringLiteral("50"));
    const auto all = keys(QStringLiteral("command=search&mask=*"));
    QCOMPARE(all.value("FileCount"), QStringLiteral("100"));
    QVERIFY(all.value("File0").startsWith(QStringLiteral("A.TXT;")));
    QVERIFY(all.value("File1").startsWith(QStringLiteral("P000.NC;")));
    QVERIFY(all.value("File99").startsWith(QStringLiteral("P098.NC;")));
    QVERIFY(!all.contains(QStringLiteral("File100")));
}

// The first column is the mask as written in the query, and inForce is the mask the reply reports
// after decoding. An empty mask becomes *, and "+" turns into a blank, so "O *" matches none of
// these names.
void TestSimWorkshop::searchAppliesTheMask_data()
{
    QTest::addColumn<QString>("mask"); // as it stands in the query
    QTest::addColumn<QString>("inForce");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("extension") << "*.NC"
                               << "*.NC" << QStringList{"O1000.NC", "O1001.NC"};
    QTest::newRow("extension in lower case") << "*.txt"
                                             << "*.txt" << QStringList{"SETUP.TXT"};
    QTest::newRow("question mark") << "O100%3F.NC"
                                   << "O100?.NC" << QStringList{"O1000.NC", "O1001.NC"};
    QTest::newRow("one name") << "o1001.nc"
                              << "o1001.nc" << QStringList{"O1001.NC"};
    QTest::newRow("everything") << "*"
                                << "*" << QStringList{"O1000.NC", "O1001.NC", "SETUP.TXT"};
    QTest::newRow("empty mask is everything") << ""
                                              << "*" << QStringList{"O1000.NC", "O1001.NC", "SETUP.TXT"};
    QTest::newRow("nothing matches") << "*.MIN"
                                     << "*.MIN" << QStringList{};
    QTest::newRow("plus is a blank") << "O+*"
                                     << "O *" << QStringList{};
}

void TestSimWorkshop::searchAppliesTheMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, inForce);
    QFETCH(QStringList, files);
    // Only the name before the first ';' of each row is compared.
    const auto k = keys(QStringLiteral("command=search&version=1&machine=VMC-500&mask=") + mask + "&filename=");
    QCOMPARE(k.value("Mask"), inForce);
    QStringList names;
    for (int i = 0; i < k.value("FileCount").toInt(); ++i)
        names << k.value(QStringLiteral("File%1").arg(i)).section(u';', 0, 0);
    QCOMPARE(names, files);
    // The filter stays in force for the next listing.
    QCOMPARE(keys(QStringLiteral("command=folders&mask=*.XYZ")).value("Mask"), inForce);
}

// The machine name is matched without regard to case. Switching moves to the machine's home folder
// and swaps in its mask, replacing the * set by the earlier search.
void TestSimWorkshop::machineMovesToItsHomeFolder()
{
    keys(QStringLiteral("command=search&mask=*"));
    auto k = keys(QStringLiteral("command=machine&version=1&machine=lathe-2&mask=&filename="));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("LATHE-2"));
    QCOMPARE(k.value("DefaultExt"), QStringLiteral(".MIN"));
    QCOMPARE(k.value("MachineCount"), QStringLiteral("3"));
    k = keys(QStringLiteral("command=folders"));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC\\LATHE"));
    QCOMPARE(k.value("Mask"), QStringLiteral("*.MIN"));
    QCOMPARE(k.value("File0").section(u';', 0, 0), QStringLiteral("O2000.MIN"));
    keys(QStringLiteral("command=uplevel"));
    QCOMPARE(keys(QStringLiteral("command=homefolder")).value("Path"), QStringLiteral("C:\\NC\\LATHE"));
    // The machine whose home folder was refused starts at the top folder.
    keys(QStringLiteral("command=machine&machine=ROUTER"));
    QCOMPARE(keys(QStringLiteral("command=homefolder")).value("Path"), QStringLiteral("C:\\NC"));
}

// The status names the unknown machine, and neither it nor an empty name changes the current
// machine or its folder.
void TestSimWorkshop::unknownMachineIsRefused()
{
    auto k = keys(QStringLiteral("command=machine&machine=NOSUCH"));
    QVERIFY(k.value("Status").contains(QStringLiteral("NOSUCH")));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("VMC-500"));
    k = keys(QStringLiteral("command=machine&machine="));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("VMC-500"));
    QCOMPARE(keys(QStringLiteral("command=folders")).value("Path"), QStringLiteral("C:\\NC\\MILL"));
}

// Each query below is compared with the whole folders reply, Path included: one with no command,
// one with an empty command, a downlevel with an empty folder, and an empty query all list the
// current folder.
void TestSimWorkshop::queryWithoutCommandListsLikeFolders()
{
    keys(QStringLiteral("command=downlevel&downfolder=FIXTURES"));
    const auto folders = keys(QStringLiteral("command=folders&version=1&machine=VMC-500&mask=&filename="));
    QCOMPARE(folders.value("Path"), QStringLiteral("C:\\NC\\MILL\\FIXTURES"));
    QCOMPARE(keys(QStringLiteral("&version=1&machine=VMC-500&mask=&filename=")), folders);
    QCOMPARE(keys(QStringLiteral("command=&version=1")), folders);
    QCOMPARE(keys(QStringLiteral("command=downlevel&downfolder=&version=1")), folders);
    QCOMPARE(keys(QString()), folders);
}

// At C:\NC a further uplevel stays where it is and still reports Ready, not a refusal.
void TestSimWorkshop::uplevelStopsAtTheTop()
{
    QCOMPARE(keys(QStringLiteral("command=uplevel")).value("Path"), QStringLiteral("C:\\NC"));
    const auto k = keys(QStringLiteral("command=uplevel"));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC"));
    QCOMPARE(k.value("Status"), QStringLiteral("Ready"));
}

// Each why is a part of the refusal text the reply has to contain. "..+" decodes to ".. " and is
// still refused as the parent folder.
void TestSimWorkshop::downlevelRefusesEscapes_data()
{
    QTest::addColumn<QString>("folder"); // already URL-encoded
    QTest::addColumn<QString>("why");
    QTest::newRow("parent") << ".."
                            << "parent folder";
    QTest::newRow("parent with backslash") << "..%5C"
                                           << "parent folder";
    QTest::newRow("two parents") << "..%5C..%5C.."
                                 << "parent folder";
    QTest::newRow("parent with slash") << "..%2F..%2Foutside"
                                       << "parent folder";
    QTest::newRow("parent spelt with plus and blanks") << "..+"
                                                       << "parent folder";
    QTest::newRow("absolute outside") << "C%3A%5CWindows"
                                      << "only the folder C:\\NC";
    QTest::newRow("host path") << "%2Fetc"
                               << "only the folder C:\\NC";
    QTest::newRow("other drive") << "D%3A%5CNC"
                                 << "drive D:";
    QTest::newRow("network path") << "%5C%5Cserver%5Cshare"
                                  << "network";
    QTest::newRow("link out") << "C%3A%5CNC%5COUT"
                              << "outside the workshop";
    QTest::newRow("link nowhere") << "C%3A%5CNC%5CBROKEN"
                                  << "nowhere";
}

// A refusal leaves the folder at MILL, and its listing still comes with the reply.
void TestSimWorkshop::downlevelRefusesEscapes()
{
    QFETCH(QString, folder);
    QFETCH(QString, why);
    const auto k = keys(QStringLiteral("command=downlevel&downfolder=") + folder + "&version=1&machine=&mask=");
    QVERIFY2(k.value("Status").startsWith(QStringLiteral("Refused")), qPrintable(k.value("Status")));
    QVERIFY2(k.value("Status").contains(why), qPrintable(k.value("Status")));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC\\MILL"));
    QCOMPARE(k.value("Folder0"), QStringLiteral("FIXTURES"));
    // The refusal belongs to that reply only.
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Ready"));
}

// The view reply has the header line, the path with each backslash doubled, and then the 18 bytes
// of O1001.NC as they are.
void TestSimWorkshop::viewReplyLayout()
{
    const sim::SimReply reply = ask(QStringLiteral("command=viewfile&version=1&machine=VMC-500&mask=*.NC&filename=") +
                                    QStringLiteral("C%3A%5CNC%5CMILL%5CO1001.NC"));
    QCOMPARE(reply.httpStatus, 200);
    QCOMPARE(reply.body, QByteArray("[Brevant]\r\nC:\\\\NC\\\\MILL\\\\O1001.NC\r\n%\r\nO1001\r\nM30\r\n%\r\n"));
    // A name without folder is taken from the folder being listed, in any letter case.
    QCOMPARE(ask(QStringLiteral("command=viewfile&filename=o1001.nc")).body, reply.body);
    QCOMPARE(m_workshop->status(), QStringLiteral("Ready"));
}

// A 60000-character file is cut to its first 50000 characters after the two header lines.
void TestSimWorkshop::viewSendsAtMostFiftyThousandCharacters()
{
    writeFile(root() + QStringLiteral("/MILL/BIG.NC"), QByteArray(60000, 'X'));
    const QByteArray head("[Brevant]\r\nC:\\\\NC\\\\MILL\\\\BIG.NC\r\n");
    const sim::SimReply reply = ask(QStringLiteral("command=viewfile&filename=C%3A%5CNC%5CMILL%5CBIG.NC"));
    QCOMPARE(reply.body.size(), head.size() + 50000);
    QVERIFY(reply.body.startsWith(head));
}

// With wholeFiles on, the same kind of file comes back in full, tail included.
void TestSimWorkshop::viewSendsWholeFilesWhenTold()
{
    const QByteArray program = QByteArray(60000, 'X') + "\r\nM30\r\n";
    writeFile(root() + QStringLiteral("/MILL/BIG.NC"), program);
    m_workshop = makeWorkshop(1.0, true);
    const sim::SimReply reply = ask(QStringLiteral("command=viewfile&filename=C%3A%5CNC%5CMILL%5CBIG.NC"));
    QCOMPARE(reply.body, QByteArray("[Brevant]\r\nC:\\\\NC\\\\MILL\\\\BIG.NC\r\n") + program);
}

// Each name tries to reach secret.txt through a parent folder, the OUT link, a host path or
// another drive. Each one gets a 200, the header, and a Status=Refused line, and the file's text
// never appears.
void TestSimWorkshop::viewRefusesEscapes()
{
    for (const QString& name :
         {QStringLiteral("..%5Coutside%5Csecret.txt"), QStringLiteral("..%5C..%5Coutside%5Csecret.txt"),
          QStringLiteral("C%3A%5CNC%5COUT%5Csecret.txt"), QStringLiteral("%2Fetc%2Fpasswd"),
          QStringLiteral("D%3A%5Csecret.txt")}) {
        const sim::SimReply reply = ask(QStringLiteral("command=viewfile&filename=") + name);
        QCOMPARE(reply.httpStatus, 200);
        QVERIFY2(!reply.body.contains("secret\r\n") && !reply.body.endsWith("secret"), reply.body.constData());
        QVERIFY2(reply.body.contains("\r\nStatus=Refused "), reply.body.constData());
        QVERIFY(reply.body.startsWith("[Brevant]\r\n"));
    }
    const sim::SimReply missing = ask(QStringLiteral("command=viewfile&filename=NOPE.NC"));
    // A name with no folder is looked for in MILL, and the reply reports it with its full client
    // path.
    QVERIFY2(missing.body.contains("Status=C:\\NC\\MILL\\NOPE.NC not found"), missing.body.constData());
}

// 1200 characters of 10 bits at 4800 baud take 2500 ms. After 1250 ms the status shows 50%. At
// 2499 ms it shows 99%, since 99.96 is cut down, and at 2500 the send is finished and Mode is back
// to 2. A folders reply also shows Mode 1 while the send runs. The finished status then stays,
// even 60 seconds later.
void TestSimWorkshop::sendFollowsTheBaudRate()
{
    // 1200 characters of 10 bits at 4800 baud: 2.5 seconds.
    auto k = keys(QStringLiteral("command=send&version=1&machine=VMC-500&mask=&filename=C%3A%5CNC%5CMILL%5CO1000.NC"));
    QCOMPARE(k.value("Status"), QStringLiteral("Sending O1000.NC 0%"));
    QCOMPARE(k.value("Mode"), QStringLiteral("1"));
    m_now += 1250;
    k = keys(QStringLiteral("command=notify"));
    QCOMPARE(k.value("Status"), QStringLiteral("Sending O1000.NC 50%"));
    QCOMPARE(k.value("Mode"), QStringLiteral("1"));
    QCOMPARE(keys(QStringLiteral("command=folders")).value("Mode"), QStringLiteral("1"));
    m_now += 1249;
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Sending O1000.NC 99%"));
    m_now += 1;
    k = keys(QStringLiteral("command=notify"));
    QCOMPARE(k.value("Status"), QStringLiteral("Finished Sending"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    m_now += 60000;
    QCOMPARE(keys(QStringLiteral("command=status")).value("Status"), QStringLiteral("Finished Sending"));
}

// At speed 10 the 2500 ms send takes 250 ms: it is still running at 249 and done at 250.
void TestSimWorkshop::speedFactorShortensTransfers()
{
    m_workshop = makeWorkshop(10.0);
    keys(QStringLiteral("command=send&machine=VMC-500&filename=O1000.NC"));
    m_now += 249;
    QVERIFY(m_workshop->transferRunning());
    m_now += 1;
    QVERIFY(!m_workshop->transferRunning());
    QCOMPARE(m_workshop->status(), QStringLiteral("Finished Sending"));
    // The receive's wait shrinks the same way: 300 ms instead of 3 s.
    keys(QStringLiteral("command=receive&machine=VMC-500&filename=NEW.NC"));
    m_now += 299;
    QCOMPARE(m_workshop->status(), QStringLiteral("Waiting for VMC-500..."));
    m_now += 1;
    QVERIFY(m_workshop->status().startsWith(QStringLiteral("Receiving NEW.NC ")));
}

// LATHE-2 receives into MILL through a full path. After the 3000 ms wait the status shows 0%, but
// the file is only written when the transfer ends. Here tick ends it without a request. The file's
// size in the listing equals the bytes read back.
void TestSimWorkshop::receiveWaitsThenWritesTheProgram()
{
    const QString target = root() + QStringLiteral("/MILL/O7777.NC");
    auto k =
        keys(QStringLiteral("command=receive&version=1&machine=LATHE-2&mask=&filename=C%3A%5CNC%5CMILL%5CO7777.NC"));
    QCOMPARE(k.value("Status"), QStringLiteral("Waiting for LATHE-2..."));
    QCOMPARE(k.value("Mode"), QStringLiteral("1"));
    m_now += 2999;
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Waiting for LATHE-2..."));
    m_now += 1;
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Receiving O7777.NC 0%"));
    QVERIFY(!QFile::exists(target));
    m_now += 60000;
    m_workshop->tick();
    QVERIFY(QFile::exists(target));
    k = keys(QStringLiteral("command=notify"));
    QCOMPARE(k.value("Status"), QStringLiteral("Finished Receiving"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray program = file.readAll();
    QVERIFY(program.startsWith("%\r\nO7777 (RECEIVED FROM LATHE-2)\r\n"));
    QVERIFY(program.endsWith("M30\r\n%\r\n"));
    // The file lists on the next folder listing, with its size.
    keys(QStringLiteral("command=search&mask=*.NC"));
    const auto listing = keys(QStringLiteral("command=folders"));
    QVERIFY(QStringList(listing.values()).contains(QStringLiteral("FIXTURES")));
    QCOMPARE(listing.value("File2").section(u';', 0, 0), QStringLiteral("O7777.NC"));
    QVERIFY(listing.value("File2").contains(QStringLiteral("(%1)").arg(program.size())));
}

// A reset during a send answers Canceled together with the machine keys, and the next status is
// Ready again.
void TestSimWorkshop::resetCancelsTheTransfer()
{
    keys(QStringLiteral("command=send&machine=VMC-500&filename=O1000.NC"));
    m_now += 100;
    auto k = keys(QStringLiteral("command=reset&version=1&machine=VMC-500&mask=&filename="));
    QCOMPARE(k.value("Status"), QStringLiteral("Canceled"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    QCOMPARE(k.value("MachineCount"), QStringLiteral("3"));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("VMC-500"));
    k = keys(QStringLiteral("command=status"));
    QCOMPARE(k.value("Status"), QStringLiteral("Ready"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));

    // A canceled receive writes nothing.
    keys(QStringLiteral("command=receive&machine=VMC-500&filename=GONE.NC"));
    // 3100 ms is past the 3000 ms wait, so the receive is already under way when it is reset; even
    // after time runs on and tick is called, no file appears.
    m_now += 3100;
    QCOMPARE(keys(QStringLiteral("command=reset")).value("Status"), QStringLiteral("Canceled"));
    m_now += 60000;
    m_workshop->tick();
    QVERIFY(!QFile::exists(root() + QStringLiteral("/MILL/GONE.NC")));
    // Reset with nothing running just says ready.
    QCOMPARE(keys(QStringLiteral("command=reset")).value("Status"), QStringLiteral("Ready"));
}

// 500 ms of the 2500 ms send is 20%. While it runs, both a receive and a send on another machine
// are refused with Mode still 1, and the refused receive writes nothing.
void TestSimWorkshop::secondTransferIsRefused()
{
    keys(QStringLiteral("command=send&machine=VMC-500&filename=O1000.NC"));
    m_now += 500;
    auto k = keys(QStringLiteral("command=receive&machine=VMC-500&filename=OTHER.NC"));
    QVERIFY2(k.value("Status").startsWith(QStringLiteral("Refused: the line is busy")), qPrintable(k.value("Status")));
    QCOMPARE(k.value("Mode"), QStringLiteral("1"));
    k = keys(QStringLiteral("command=send&machine=LATHE-2&filename=O1001.NC"));
    QVERIFY(k.value("Status").startsWith(QStringLiteral("Refused: the line is busy")));
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Sending O1000.NC 20%"));
    m_now += 60000;
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Finished Sending"));
    QVERIFY(!QFile::exists(root() + QStringLiteral("/MILL/OTHER.NC")));
}

// Each failed send or receive ends at once with Mode 2 and a reason that starts with "Send
// Canceled" or "Receive Canceled": a missing file, no file name, an unknown machine, a folder
// given as the file, or a target folder that does not exist.
void TestSimWorkshop::sendOfMissingFileIsCanceled()
{
    auto k = keys(QStringLiteral("command=send&machine=VMC-500&filename=C%3A%5CNC%5CMILL%5CNOPE.NC"));
    QCOMPARE(k.value("Status"), QStringLiteral("Send Canceled: C:\\NC\\MILL\\NOPE.NC not found"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    // The reason stays as the status line, so the client's watch shows it and stops.
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), k.value("Status"));
    QCOMPARE(keys(QStringLiteral("command=send&machine=VMC-500&filename=")).value("Status"),
             QStringLiteral("Send Canceled: no file name"));
    QVERIFY(keys(QStringLiteral("command=send&machine=LASER&filename=O1000.NC"))
                .value("Status")
                .startsWith(QStringLiteral("Send Canceled: unknown machine")));
    QCOMPARE(keys(QStringLiteral("command=send&machine=VMC-500&filename=FIXTURES")).value("Status"),
             QStringLiteral("Send Canceled: C:\\NC\\MILL\\FIXTURES is a folder"));
    QCOMPARE(
        keys(QStringLiteral("command=receive&machine=VMC-500&filename=C%3A%5CNC%5CNOFOLDER%5CX.NC")).value("Status"),
        QStringLiteral("Receive Canceled: folder C:\\NC\\NOFOLDER not found"));
    QCOMPARE(keys(QStringLiteral("command=reset")).value("Status"), QStringLiteral("Ready"));
}

// "@outside@" is a mark that the test turns into the percent-encoded host path of the outside
// folder.
void TestSimWorkshop::receiveRefusesEscapes_data()
{
    QTest::addColumn<QString>("fileName"); // already URL-encoded
    QTest::newRow("parent") << "..%5C..%5Coutside%5Cevil.NC";
    QTest::newRow("parent in full path") << "C%3A%5CNC%5C..%5Coutside%5Cevil.NC";
    QTest::newRow("parent with slashes") << "..%2F..%2Foutside%2Fevil.NC";
    QTest::newRow("link to a folder outside") << "C%3A%5CNC%5COUT%5Cevil.NC";
    QTest::newRow("link that leads nowhere") << "C%3A%5CNC%5CBROKEN";
    QTest::newRow("host path") << "@outside@%2Fevil.NC"; // the folder outside, as the host spells it
    QTest::newRow("other drive") << "D%3A%5Cevil.NC";
    QTest::newRow("other folder of the drive") << "C%3A%5CTemp%5Cevil.NC";
}

// After the refusal, time runs on by 600 seconds and tick is called, to show that no write was
// left waiting. The outside folder still holds only secret.txt, and the temporary folder only
// outside and root.
void TestSimWorkshop::receiveRefusesEscapes()
{
    QFETCH(QString, fileName);
    fileName.replace(QStringLiteral("@outside@"), QString::fromLatin1(QUrl::toPercentEncoding(outside())));
    const auto k = keys(QStringLiteral("command=receive&machine=VMC-500&filename=") + fileName);
    QVERIFY2(k.value("Status").startsWith(QStringLiteral("Receive Canceled: Refused ")), qPrintable(k.value("Status")));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    m_now += 600000;
    m_workshop->tick();
    QCOMPARE(QDir(outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"secret.txt"});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"outside", "root"}));
}

void TestSimWorkshop::unknownCommandIsBadRequest()
{
    const sim::SimReply reply = ask(QStringLiteral("command=format&version=1&machine=&mask=&filename="));
    QCOMPARE(reply.httpStatus, 400);
    QCOMPARE(reply.body, QByteArray("Bad Request"));
}

void TestSimWorkshop::lineDropCancelsTheTransfer()
{
    // With the drop at 40%, a 2500 ms send stops after 1000 ms: at 999 ms it shows 39%, and at
    // 1000 ms it is canceled and stays canceled.
    sim::Workshop::Settings dropping = settings();
    dropping.lineDropsAtPercent = 40;
    m_workshop = std::make_unique<sim::Workshop>(dropping);
    // 1200 characters at 4800 baud take 2.5 seconds; 40% of the way is 1 second in.
    keys(QStringLiteral("command=send&machine=VMC-500&filename=O1000.NC"));
    m_now += 999;
    QCOMPARE(keys(QStringLiteral("command=notify")).value("Status"), QStringLiteral("Sending O1000.NC 39%"));
    m_now += 1;
    auto k = keys(QStringLiteral("command=notify"));
    QCOMPARE(k.value("Status"), QStringLiteral("Send Canceled: the line dropped at 40%"));
    QCOMPARE(k.value("Mode"), QStringLiteral("2"));
    m_now += 60000;
    QCOMPARE(m_workshop->status(), QStringLiteral("Send Canceled: the line dropped at 40%"));

    // A receive drops once the machine has started sending, and writes nothing.
    keys(QStringLiteral("command=receive&machine=VMC-500&filename=DROPPED.NC"));
    m_now += 3000;
    QVERIFY(m_workshop->status().startsWith(QStringLiteral("Receiving DROPPED.NC ")));
    m_now += 60000;
    m_workshop->tick();
    QCOMPARE(m_workshop->status(), QStringLiteral("Receive Canceled: the line dropped at 40%"));
    QVERIFY(!QFile::exists(root() + QStringLiteral("/MILL/DROPPED.NC")));
}

// With firstMachine -1 no machine is current. The status has an empty CurrentMachine and no
// DefaultExt, the listing is at the top with mask *, and a send is canceled. Picking a machine
// later moves to its home folder as usual.
void TestSimWorkshop::noMachineUntilOnePicked()
{
    sim::Workshop::Settings unpicked = settings();
    unpicked.firstMachine = -1;
    m_workshop = std::make_unique<sim::Workshop>(unpicked);
    auto k = keys(QStringLiteral("command=status"));
    QCOMPARE(k.value("MachineCount"), QStringLiteral("3"));
    QCOMPARE(k.value("CurrentMachine"), QString());
    QVERIFY(!k.contains(QStringLiteral("DefaultExt")));
    k = keys(QStringLiteral("command=folders"));
    QCOMPARE(k.value("Path"), QStringLiteral("C:\\NC"));
    QCOMPARE(k.value("Mask"), QStringLiteral("*"));
    QCOMPARE(keys(QStringLiteral("command=send&filename=C%3A%5CNC%5CMILL%5CO1000.NC")).value("Status"),
             QStringLiteral("Send Canceled: no machine"));

    k = keys(QStringLiteral("command=machine&machine=LATHE-2"));
    QCOMPARE(k.value("CurrentMachine"), QStringLiteral("LATHE-2"));
    QCOMPARE(keys(QStringLiteral("command=folders")).value("Path"), QStringLiteral("C:\\NC\\LATHE"));
}

// The refusal callback answers "Locked" to every request, but only machine switches and folder
// moves are asked, so a listing and a filter still report Ready.
void TestSimWorkshop::refusedMoveChangesNothing_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("status");
    QTest::newRow("machine switch") << "command=machine&machine=LATHE-2"
                                    << "Locked";
    QTest::newRow("down a level") << "command=downlevel&downfolder=FIXTURES"
                                  << "Locked";
    QTest::newRow("up a level") << "command=uplevel"
                                << "Locked";
    // Only moves are asked about.
    QTest::newRow("listing") << "command=folders"
                             << "Ready";
    QTest::newRow("filter") << "command=search&mask=*.TXT"
                            << "Ready";
}

// After a refusal the machine and folder are as before: VMC-500 in C:\NC\MILL.
void TestSimWorkshop::refusedMoveChangesNothing()
{
    QFETCH(QString, query);
    QFETCH(QString, status);

    sim::Workshop::Settings locked = settings();
    locked.refusal = [](const sim::SimRequest&) { return QStringLiteral("Locked"); };
    m_workshop = std::make_unique<sim::Workshop>(locked);
    QCOMPARE(keys(query).value("Status"), status);
    const auto machine = keys(QStringLiteral("command=status"));
    QCOMPARE(machine.value("Status"), QStringLiteral("Ready"));
    QCOMPARE(machine.value("CurrentMachine"), QStringLiteral("VMC-500"));
    QCOMPARE(keys(QStringLiteral("command=folders")).value("Path"), QStringLiteral("C:\\NC\\MILL"));
}

// Only "/" and "/remote2.php" are served, with or without a query. A path below them, another
// page, or a '#' before the '?' gives a 404.
void TestSimWorkshop::answerGetServesTheClientsPages_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("httpStatus");
    QTest::newRow("top") << QByteArray("/?command=status") << 200;
    QTest::newRow("top without query") << QByteArray("/") << 200;
    QTest::newRow("demonstration host's page") << QByteArray("/remote2.php?command=status") << 200;
    QTest::newRow("other page") << QByteArray("/index.html?command=status") << 404;
    QTest::newRow("page below the top") << QByteArray("/remote2.php/x?command=status") << 404;
    QTest::newRow("fragment on another page") << QByteArray("/x#?command=status") << 404;
}

// On a 404 the body is "Not Found" and the reply's status text says why, apart from the body.
void TestSimWorkshop::answerGetServesTheClientsPages()
{
    QFETCH(QByteArray, target);
    QFETCH(int, httpStatus);

    const sim::SimReply reply = sim::AnswerGet(*m_workshop, target);
    QCOMPARE(reply.httpStatus, httpStatus);
    if (httpStatus == 200) {
        QVERIFY(reply.body.startsWith("[Brevant]\r\nStatus=Ready\r\n"));
    } else {
        QCOMPARE(reply.body, QByteArray("Not Found"));
        QCOMPARE(reply.status, QStringLiteral("no such page"));
    }
}

// Uses its own Workshop with no clock setting, a speed of 1000 and a 10 ms receive wait, so
// transfers can start and end while the threads run. Eight threads call handle 150 times each,
// starting at offsets t * 7 in the 13 queries, and every tenth call also calls tick.
void TestSimWorkshop::manyThreadsAtOnce()
{
    sim::Workshop::Settings settings;
    settings.rootDir = root();
    settings.machines = {
        {QStringLiteral("VMC-500"), QStringLiteral("MILL"), QStringLiteral(".NC"), QStringLiteral("*.NC"), 4800}};
    settings.speed = 1000;
    settings.receiveWaitMs = 10;
    sim::Workshop workshop(settings);
    const QList<QByteArray> queries{"/?command=status",
                                    "/?command=folders",
                                    "/?command=uplevel",
                                    "/?command=downlevel&downfolder=MILL",
                                    "/?command=notify",
                                    "/?command=search&mask=*.NC",
                                    "/?command=send&filename=C%3A%5CNC%5CMILL%5CO1000.NC",
                                    "/?command=receive&filename=C%3A%5CNC%5CMILL%5CR.NC",
                                    "/?command=reset",
                                    "/?command=viewfile&filename=C%3A%5CNC%5CMILL%5CO1001.NC",
                                    "/?command=downlevel&downfolder=..%5C..",
                                    "/?command=machine&machine=VMC-500",
                                    "/?command=homefolder"};
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 150; ++i) {
                const QByteArray& query = queries[(t * 7 + i) % queries.size()];
                const sim::SimReply reply = workshop.handle(sim::ParseRequestTarget(query));
                // viewfile replies carry program text, not key lines, so they count as well formed
                // and only their status and header are checked.
                bool wellFormed = query.contains("viewfile");
                if (!wellFormed)
                    ReplyKeys(reply.body, &wellFormed);
                if (reply.httpStatus != 200 || !wellFormed || !reply.body.startsWith("[Brevant]\r\n"))
                    ++bad;
                if (i % 10 == 0)
                    workshop.tick();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(bad.load(), 0);
}

// Rules of value decoding. A plus becomes a blank and hex may be lower case. Bytes are read as
// UTF-8, falling back to the Windows code page when they are not UTF-8. Surrogate halves encoded
// one by one still join into one character. A percent sign without two valid hex digits is kept as
// it is.
void TestSimWorkshop::decodeQueryValue_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("plain") << QByteArray("O1000.NC") << "O1000.NC";
    QTest::newRow("plus is a blank") << QByteArray("O1000+A.NC") << "O1000 A.NC";
    QTest::newRow("escaped plus stays a plus") << QByteArray("A%2BB") << "A+B";
    QTest::newRow("full path") << QByteArray("C%3A%5CNC%5CO1000.NC") << "C:\\NC\\O1000.NC";
    QTest::newRow("lower-case hex") << QByteArray("%3a%5c") << ":\\";
    QTest::newRow("UTF-8") << QByteArray("%C3%84%E2%82%AC") << QStringLiteral("\u00C4\u20AC");
    QTest::newRow("surrogate halves each on its own")
        << QByteArray("%ED%A0%BD%ED%B8%80") << QString::fromUtf16(u"\U0001F600");
    QTest::newRow("not UTF-8 is the Windows code page")
        << QByteArray("%E9t%E9+%80") << QStringLiteral("\u00E9t\u00E9 \u20AC");
    QTest::newRow("percent without hex digits stays") << QByteArray("100%") << "100%";
    QTest::newRow("percent with one hex digit stays") << QByteArray("%4") << "%4";
    QTest::newRow("percent with bad hex stays") << QByteArray("%zz") << "%zz";
    QTest::newRow("escaped percent") << QByteArray("%25") << "%";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestSimWorkshop::decodeQueryValue()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, decoded);
    QCOMPARE(sim::DecodeQueryValue(raw), decoded);
}

// The path before the '?' is ignored and a target with no '?' is still parsed. Parameter names are
// matched without regard to case, and when a name repeats the first value wins. Unknown names and
// a flag without '=' change nothing.
void TestSimWorkshop::parseRequestTarget()
{
    auto request = sim::ParseRequestTarget(
        "/?command=downlevel&downfolder=MY+PARTS&version=1&machine=VMC%20500&mask=*.NC&filename=C%3A%5CNC%5CX.NC");
    QVERIFY(request.hasCommand);
    QCOMPARE(request.command, QStringLiteral("downlevel"));
    QCOMPARE(request.downFolder, QStringLiteral("MY PARTS"));
    QCOMPARE(request.version, QStringLiteral("1"));
    QCOMPARE(request.machine, QStringLiteral("VMC 500"));
    QCOMPARE(request.mask, QStringLiteral("*.NC"));
    QCOMPARE(request.fileName, QStringLiteral("C:\\NC\\X.NC"));

    request = sim::ParseRequestTarget("/?&version=1&machine=&mask=&filename=");
    QVERIFY(!request.hasCommand);
    QCOMPARE(request.version, QStringLiteral("1"));

    request = sim::ParseRequestTarget("/remote2.php?COMMAND=status&command=reset&Machine=A&x=y&flag");
    QCOMPARE(request.command, QStringLiteral("status"));
    QCOMPARE(request.machine, QStringLiteral("A"));

    request = sim::ParseRequestTarget("/");
    QVERIFY(!request.hasCommand);
    request = sim::ParseRequestTarget("command=notify");
    QCOMPARE(request.command, QStringLiteral("notify"));
}

// Text that fits in single bytes is sent that way and utf8 comes back false. Text that does not
// fit is sent as UTF-8 after a byte-order mark and utf8 comes back true. EncodeSingleByte puts '?'
// in place of each character it cannot hold.
void TestSimWorkshop::replyTextEncoding()
{
    bool utf8 = true;
    QCOMPARE(sim::EncodeReplyText(QStringLiteral("Path=C:\\NC\\\u00C4"), &utf8), QByteArray("Path=C:\\NC\\\xC4"));
    QVERIFY(!utf8);
    QCOMPARE(sim::EncodeReplyText(QStringLiteral("Folder0=\u20AC"), &utf8), QByteArray("\xEF\xBB\xBF"
                                                                                       "Folder0=\xE2\x82\xAC"));
    QVERIFY(utf8);
    QCOMPARE(sim::EncodeSingleByte(QStringLiteral("a\u20ACb\u00E9")), QByteArray("a?b\xE9"));
}

// Comment lines, blank lines and both CRLF and LF endings are accepted, and key names are matched
// without regard to case or surrounding blanks. A baud that is not a number falls back to 9600
// with a warning. A missing Mask becomes *. A machine named a second time, in any case, is
// dropped, with one warning for the name and one for its key line. A missing file gives no
// machines and sets the error.
void TestSimWorkshop::machinesFile()
{
    QStringList warnings;
    const QList<sim::Machine> machines = sim::ParseMachines(QStringLiteral("; comment\r\n"
                                                                           "[VMC-500]\r\n"
                                                                           "Home=MILL\r\n"
                                                                           "defaultext = .NC\r\n"
                                                                           "Mask=*.NC\r\n"
                                                                           "Baud=4800\r\n"
                                                                           "\r\n"
                                                                           "[Lathe 2]\n"
                                                                           "Baud=fast\n"
                                                                           "Color=red\n"
                                                                           "[vmc-500]\n"
                                                                           "Baud=300\n"),
                                                            &warnings);
    QCOMPARE(machines.size(), 2);
    QCOMPARE(machines[0].name, QStringLiteral("VMC-500"));
    QCOMPARE(machines[0].home, QStringLiteral("MILL"));
    QCOMPARE(machines[0].defaultExt, QStringLiteral(".NC"));
    QCOMPARE(machines[0].mask, QStringLiteral("*.NC"));
    QCOMPARE(machines[0].baud, 4800);
    QCOMPARE(machines[1].name, QStringLiteral("Lathe 2"));
    QCOMPARE(machines[1].mask, QStringLiteral("*"));
    QCOMPARE(machines[1].baud, 9600);
    QCOMPARE(warnings.size(), 4); // bad baud, unknown key, machine named twice, its key line
    QString error;
    QVERIFY(sim::LoadMachines(m_dir->path() + QStringLiteral("/none.ini"), &error, nullptr).isEmpty());
    QVERIFY(!error.isEmpty());
}

// The header lines give the program number, the machine name in upper case, the file name and the
// save time. The body ends with M30 and "%", stays between 500 and 3000 bytes, and has no empty
// lines.
void TestSimWorkshop::receivedProgramShape()
{
    const QByteArray program = sim::GenerateReceivedProgram(QStringLiteral("PART.NC"), QStringLiteral("Router 3"),
                                                            QDateTime(QDate(2024, 3, 7), QTime(14, 5)));
    QVERIFY(program.startsWith("%\r\nO9000 (RECEIVED FROM ROUTER 3)\r\n(FILE PART.NC)\r\n(SAVED 3/7/24 14:05)\r\n"));
    QVERIFY(program.endsWith("M30\r\n%\r\n"));
    QVERIFY(program.size() > 500 && program.size() < 3000);
    QVERIFY(!program.contains("\n\n"));
}

QTEST_GUILESS_MAIN(TestSimWorkshop)
#include "tst_simworkshop.moc"
