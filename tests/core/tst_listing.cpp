// What the server listed, on its own: rows read from listing replies, what a reply promises and does not hold, and the
// machines with the operator's pick and the server's machine.
#include "link/IniDocument.h"
#include "session/Listing.h"
#include "session/Listings.h"

#include <QtTest>

namespace {

IniDocument Reply(const QString& text)
{
    IniDocument reply;
    reply.loadText(text);
    return reply;
}

QStringList Texts(const ListRows& rows)
{
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i)
        texts.append(rows.text(i));
    return texts;
}

} // namespace

class TestListing : public QObject
{
    Q_OBJECT

private slots:
    void rowsReadTheTextTheyCameFrom();
    void promisedMoreThanHeld_data();
    void promisedMoreThanHeld();
    void machines_data();
    void machines();
    void pickRevertsToTheServersMachine();
};

void TestListing::rowsReadTheTextTheyCameFrom()
{
    // Rows are positions in the text they came from: the placeholder row in its own, the files in their reply's,
    // which the rows keep after the next reply has replaced it in the document.
    Listing listing;
    IniDocument reply = Reply(QStringLiteral("[Brevant]\nFolderCount=0\n"));
    QCOMPARE(listing.appendFolders(reply).kind, FailureKind::None);
    reply.loadText(QStringLiteral("[Brevant]\nFileCount=2\nFile0=O1.NC;(1) a\nFile1=LONGER.NC\n"));
    QCOMPARE(listing.appendFiles(reply).kind, FailureKind::None);
    reply.loadText(QStringLiteral("[Brevant]\nStatus=Ready\n"));

    QCOMPARE(Texts(listing.rows()), (QStringList{kNoSubfolders, "O1.NC", "LONGER.NC"}));
    QVERIFY(listing.rows().isFolder(0));
    QVERIFY(!listing.rows().isFolder(1));
    QCOMPARE(listing.rows().detail(1), QStringLiteral("(1) a"));
    QCOMPARE(listing.rows().detail(2), QStringLiteral("LONGER.NC"));

    listing.clear();
    QVERIFY(listing.rows().isEmpty());
}

void TestListing::promisedMoreThanHeld_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("failure");
    // What is held is shown, and no row is made past the last key.
    QTest::newRow("folders cut short") << "[Brevant]\nFolderCount=3\nFolder0=A\nFolder1=B\n"
                                       << QStringList{"A", "B"}
                                       << "the reply was cut short: it promises 3 folders and holds 2";
    QTest::newRow("one file promised, none held")
        << "[Brevant]\nFolderCount=1\nFolder0=A\nFileCount=1\n"
        << QStringList{"A"} << "the reply was cut short: it promises 1 file and holds 0";
    // A key missing between two that are there still gives its row, and is not held.
    QTest::newRow("a key missing between two")
        << "[Brevant]\nFolderCount=3\nFolder0=A\nFolder2=C\n"
        << QStringList{"A", "", "C"} << "the reply was cut short: it promises 3 folders and holds 2";
    // A count past any real listing is not believed, so it promises nothing.
    QTest::newRow("count beyond belief") << "[Brevant]\nFolderCount=1\nFolder0=A\nFileCount=2147483647\nFile0=F.NC\n"
                                         << QStringList{"A", "F.NC"} << QString();
    QTest::newRow("all held") << "[Brevant]\nFolderCount=1\nFolder0=A\nFileCount=1\nFile0=F.NC\n"
                              << QStringList{"A", "F.NC"} << QString();
}

void TestListing::promisedMoreThanHeld()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(QString, failure);
    Listing listing;
    const IniDocument reply = Reply(text);

    const Failure folders = listing.appendFolders(reply);
    const Failure files = listing.appendFiles(reply);

    QCOMPARE(Texts(listing.rows()), rows);
    const Failure& cut = folders.ok() ? files : folders;
    QCOMPARE(cut.kind, failure.isEmpty() ? FailureKind::None : FailureKind::CutShort);
    QCOMPARE(cut.message, failure);
}

void TestListing::machines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("machines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("read");
    // The current machine is found without regard to the case of A to Z only.
    QTest::newRow("current in another case") << "MachineCount=2\nMachine0=LATHE\nMachine1=MILL1\nCurrentMachine=mill1\n"
                                             << QStringList{"LATHE", "MILL1"} << 1 << true;
    QTest::newRow("no current") << "MachineCount=1\nMachine0=LATHE\n" << QStringList{"LATHE"} << -1 << true;
    QTest::newRow("current not listed") << "MachineCount=1\nMachine0=LATHE\nCurrentMachine=MILL1\n"
                                        << QStringList{"LATHE"} << -1 << true;
    // A reply without machines leaves the list as it was.
    QTest::newRow("no machines") << "Status=Ready\n" << QStringList{"OLD"} << 0 << false;
}

void TestListing::machines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, machines);
    QFETCH(int, selected);
    QFETCH(bool, read);
    Listing listing;
    QVERIFY(
        listing.readMachines(Reply(QStringLiteral("[Brevant]\nMachineCount=1\nMachine0=OLD\nCurrentMachine=OLD\n"))));

    const std::optional<Failure> failure = listing.readMachines(Reply(QStringLiteral("[Brevant]\n") + text));

    QCOMPARE(failure.has_value(), read);
    QCOMPARE(listing.machines(), machines);
    QCOMPARE(listing.selectedMachineIndex(), selected);
    QCOMPARE(listing.selectedMachine(), selected >= 0 ? machines.at(selected) : QString());
}

void TestListing::pickRevertsToTheServersMachine()
{
    Listing listing;
    listing.readMachines(Reply(QStringLiteral("[Brevant]\nMachineCount=2\nMachine0=LATHE\nMachine1=MILL1\n"
                                              "CurrentMachine=MILL1\n")));
    listing.takeSelectedAsServers();

    listing.pickMachine(0);
    QCOMPARE(listing.selectedMachine(), QStringLiteral("LATHE"));
    listing.pickMachine(2);
    QCOMPARE(listing.selectedMachineIndex(), -1);
    QCOMPARE(listing.selectedMachine(), QString());

    // Back to the machine the server named last, not to the last pick.
    QCOMPARE(listing.revertMachinePick(), 1);
    QCOMPARE(listing.selectedMachine(), QStringLiteral("MILL1"));
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"
