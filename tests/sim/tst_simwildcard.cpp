/*
 * Table-driven checks of sim::WildcardMatch: each row of matches_data gives a mask, a name and the
 * expected answer, and matches makes one call per row. Together the rows fix the rules the matcher
 * keeps. A star stands for any run of characters, including none. A question mark stands for
 * exactly one character, a dot included. Letter case is ignored, also beyond ASCII. Brackets and
 * blanks are plain characters. The mask must cover the whole name, and the empty mask matches only
 * the empty name.
 */
#include "sim/Wildcard.h"

#include <QtTest>

class TestSimWildcard : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
};

// The rows only state mask, name and expected result, so a new rule of the matcher is pinned down
// by adding a row here, not by changing matches().
void TestSimWildcard::matches_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");

    QTest::newRow("star matches any name") << "*"
                                           << "O1000.NC" << true;
    QTest::newRow("star matches the empty name") << "*"
                                                 << "" << true;
    QTest::newRow("extension") << "*.NC"
                               << "O1000.NC" << true;
    QTest::newRow("extension in other letter case") << "*.nc"
                                                    << "O1000.NC" << true;
    QTest::newRow("other extension") << "*.NC"
                                     << "O2000.MIN" << false;
    QTest::newRow("extension must end the name") << "*.NC"
                                                 << "O1000.NCX" << false;
    QTest::newRow("question mark is one character") << "O100?.NC"
                                                    << "O1001.NC" << true;
    QTest::newRow("question mark is not zero characters") << "O100?.NC"
                                                          << "O100.NC" << false;
    QTest::newRow("question mark is not two characters") << "O10?.NC"
                                                         << "O1001.NC" << false;
    QTest::newRow("question mark matches a dot") << "O1000?NC"
                                                 << "O1000.NC" << true;
    QTest::newRow("prefix and star") << "O10*"
                                     << "O1000.NC" << true;
    QTest::newRow("other prefix") << "O20*"
                                  << "O1000.NC" << false;
    QTest::newRow("star then suffix") << "*op20"
                                      << "PART_OP20" << true;
    QTest::newRow("suffix must end the name") << "*op20"
                                              << "op20_part" << false;
    QTest::newRow("star inside") << "O*0.NC"
                                 << "O1000.NC" << true;
    // One way it matches: the first star takes "O", "1" matches, the second star takes nothing,
    // "0" matches the first zero, and the third star takes "00" before ".NC". A matcher that never
    // goes back after a first guess could miss this.
    QTest::newRow("several stars need backtracking") << "*1*0*.NC"
                                                     << "O1000.NC" << true;
    QTest::newRow("several stars that cannot match") << "*1*9*.NC"
                                                     << "O1000.NC" << false;
    QTest::newRow("exact name ignores case") << "O1000.NC"
                                             << "o1000.nc" << true;
    QTest::newRow("exact name too long") << "O1000.NC"
                                         << "O1000.N" << false;
    // "*.*" is taken as any name, even one with no dot at all, while "*." in the next row still
    // needs a real dot at the end of the name.
    QTest::newRow("star dot star matches a name without dot") << "*.*"
                                                              << "O1000" << true;
    QTest::newRow("star dot needs a final dot") << "*."
                                                << "O1000" << false;
    QTest::newRow("empty mask matches the empty name") << ""
                                                       << "" << true;
    QTest::newRow("empty mask matches no name") << ""
                                                << "A" << false;
    QTest::newRow("star question needs a character") << "*?"
                                                     << "" << false;
    QTest::newRow("star question with one character") << "*?"
                                                      << "A" << true;
    QTest::newRow("letters beyond ASCII ignore case")
        << QStringLiteral("\u00C4B*") << QStringLiteral("\u00E4bc") << true;
    QTest::newRow("mask longer than the name") << "O1000.NC?"
                                               << "O1000.NC" << false;
    QTest::newRow("trailing stars match nothing more") << "O1000.NC**"
                                                       << "O1000.NC" << true;
    QTest::newRow("brackets are plain characters") << "[A].NC"
                                                   << "[A].NC" << true;
    QTest::newRow("blanks count") << "PART *"
                                  << "PART1" << false;
    // A naive backtracking match takes exponential time here and never finishes.
    QTest::newRow("many stars that cannot match")
        << QStringLiteral("*a").repeated(120) + u'b' << QString(250, u'a') << false;
}

// Runs once per row of matches_data; the row name shows in any failure.
void TestSimWildcard::matches()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(sim::WildcardMatch(mask, name), expected);
}

QTEST_APPLESS_MAIN(TestSimWildcard)
#include "tst_simwildcard.moc"
