#include "link/QueryText.h"
#include "state/ViewText.h"
#include "state/WorkingState.h"

#include <QtTest>

Q_DECLARE_METATYPE(ViewText::Kind)

class TestWorkingState : public QObject
{
    Q_OBJECT

private slots:
    void trailingBackslash_data();
    void trailingBackslash();
    void fileMask_data();
    void fileMask();
    void fileMaskAlwaysMarksChange();
    void pathForDisplay();
    void urlEncode_data();
    void urlEncode();
    void querySuffix_data();
    void querySuffix();
    void serverWord_data();
    void serverWord();
    void viewText_data();
    void viewText();
    void viewTextKind_data();
    void viewTextKind();
};

void TestWorkingState::trailingBackslash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("added") << "C:\\NC"
                           << "C:\\NC\\";
    QTest::newRow("kept") << "C:\\NC\\"
                          << "C:\\NC\\";
    QTest::newRow("double kept") << "C:\\NC\\\\"
                                 << "C:\\NC\\\\";
}

void TestWorkingState::trailingBackslash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    WorkingState state;
    state.SetCurrentPath(path);
    QCOMPARE(state.GetCurrentPath(), expected);
}

void TestWorkingState::fileMask_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << ""
                           << "*";
    QTest::newRow("star") << "*"
                          << "*";
    QTest::newRow("name prefix") << "O10"
                                 << "O10*";
    QTest::newRow("prefix ending in star") << "O1*"
                                           << "O1**";
    QTest::newRow("bare extension") << ".NC"
                                    << "*.NC";
    QTest::newRow("name and extension") << "*.NC"
                                        << "*.NC";
    QTest::newRow("dot alone") << "."
                               << ".";
    QTest::newRow("ends at its only dot") << "O1000."
                                          << "O1000.";
    QTest::newRow("only first dot counts") << ".a.b"
                                           << "*.a.b";
    QTest::newRow("case and blanks kept") << " op20"
                                          << " op20*";
}

void TestWorkingState::fileMask()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    WorkingState state;
    state.SetFileMask(given);
    QCOMPARE(state.GetFileMask(), stored);
}

void TestWorkingState::fileMaskAlwaysMarksChange()
{
    WorkingState state;
    state.SetFileMask(QStringLiteral("*"));
    state.MaskChanged = false;
    state.SetFileMask(QStringLiteral("*"));
    QVERIFY(state.MaskChanged);
}

void TestWorkingState::pathForDisplay()
{
    QCOMPARE(PathForDisplay(QStringLiteral("C:\\NC\\\\O1")), QStringLiteral("C:\\ NC\\ \\ O1"));
    QCOMPARE(PathForDisplay(QStringLiteral("plain")), QStringLiteral("plain"));
}

void TestWorkingState::urlEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unreserved kept") << "Az09!$'()*-.@_"
                                     << "Az09!$'()*-.@_";
    QTest::newRow("server path") << "C:\\NC\\O1000.NC"
                                 << "C%3A%5CNC%5CO1000.NC";
    QTest::newRow("blank") << "C:\\NC\\O1000 A.NC"
                           << "C%3A%5CNC%5CO1000+A.NC";
    QTest::newRow("reserved ASCII") << "&%#+/?=~"
                                    << "%26%25%23%2B%2F%3F%3D%7E";
    QTest::newRow("control") << QString(QChar(1)) << "%01";
    QTest::newRow("two-byte UTF-8") << QString::fromUtf8("é") << "%C3%A9";
    QTest::newRow("three-byte UTF-8") << QString::fromUtf8("€") << "%E2%82%AC";
    QTest::newRow("surrogate halves one by one") << QString::fromUtf8("\xF0\x9F\x94\xA7") << "%ED%A0%BD%ED%B4%A7";
}

void TestWorkingState::urlEncode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(UrlEncode(text), encoded);
}

void TestWorkingState::querySuffix_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("query");
    QTest::newRow("plain values unchanged")
        << "MILL1"
        << "*.NC"
        << "C:\\NC\\O1000.NC"
        << "command=send&version=1&machine=MILL1&mask=*.NC&filename=C%3A%5CNC%5CO1000.NC";
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << ""
                                    << "command=send&version=1&machine=&mask=&filename=";
    QTest::newRow("values that would split the query")
        << "A&B"
        << "#1 +%"
        << "x"
        << "command=send&version=1&machine=A%26B&mask=%231+%2B%25&filename=x";
}

void TestWorkingState::querySuffix()
{
    QFETCH(QString, machine);
    QFETCH(QString, mask);
    QFETCH(QString, fileName);
    QFETCH(QString, query);
    QCOMPARE(BuildQuerySuffix(QStringLiteral("command=send"), machine, mask, fileName), query);
}

void TestWorkingState::serverWord_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("names");
    QTest::newRow("ip") << "192.168.1.10" << false;
    QTest::newRow("lower") << "brevant" << true;
    QTest::newRow("mixed, embedded") << "my.BreVant-pc" << true;
    QTest::newRow("partial") << "brevan" << false;
}

void TestWorkingState::serverWord()
{
    QFETCH(QString, address);
    QFETCH(bool, names);
    QCOMPARE(AddressNamesServerWord(address), names);
}

void TestWorkingState::viewText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("label");
    // The program's length as the server sent it, breaks and all.
    QTest::addColumn<qsizetype>("received");

    QTest::newRow("leading empty lines, doubled backslashes")
        << "\r\n\r\n\r\nFILE\r\nC:\\\\NC\\\\O1.NC\r\nG0 X0\r\nM30\r\n"
        << QStringList{"G0 X0", "M30"} << "C:\\ NC\\ O1.NC" << qsizetype(12);
    QTest::newRow("header and path only")
        << "FILE\nC:\\\\NC\\\\O1.NC\n"
        << QStringList{} << "Empty File or Bad File Format: C:\\ NC\\ O1.NC" << qsizetype(0);
    QTest::newRow("one line") << "G0 X0\n" << QStringList{"G0 X0"} << "" << qsizetype(6);
    QTest::newRow("empty line and one line") << "\r\nG0 X0" << QStringList{"G0 X0"} << "" << qsizetype(5);
    QTest::newRow("tripled backslashes") << "FILE\nC:\\\\\\NC\nX" << QStringList{"X"} << "C:\\ \\ NC" << qsizetype(1);
    QTest::newRow("mixed line ends") << "FILE\rP\nA\rB\nC\r\nD" << QStringList{"A", "B", "C", "D"} << "P"
                                     << qsizetype(8);
    QTest::newRow("CR LF split after the path") << "FILE\nP\r\r\nA" << QStringList{"", "A"} << "P" << qsizetype(3);
    QTest::newRow("empty lines inside and at the end kept") << "FILE\nP\nA\n\nB\n\n"
                                                            << QStringList{"A", "", "B", ""} << "P" << qsizetype(6);
    QTest::newRow("blank line is not empty") << " \nP\nA" << QStringList{"A"} << "P" << qsizetype(1);
    QTest::newRow("NUL stops") << QString::fromLatin1("FILE\nP\nA\0B", 11) << QStringList{"A"} << "P" << qsizetype(1);
    QTest::newRow("nothing") << "" << QStringList{} << "Empty File or Bad File Format: " << qsizetype(0);
}

void TestWorkingState::viewText()
{
    QFETCH(QString, body);
    QFETCH(QStringList, lines);
    QFETCH(QString, label);
    QFETCH(qsizetype, received);
    const ViewText view = ViewText::FromText(body);
    QStringList shown;
    for (qsizetype i = 0; i < view.program.lineCount(); ++i)
        shown.append(view.program.line(i).toString());
    QCOMPARE(shown, lines);
    QCOMPARE(view.program.text(), lines.join(u'\n'));
    QCOMPARE(view.labelText(), label);
    QCOMPARE(view.program.sourceLength(), received);
}

void TestWorkingState::viewTextKind_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<ViewText::Kind>("kind");
    const QString page = QStringLiteral("<html><head><title>Router</title></head><body>Login</body></html>");
    QTest::newRow("one-line program") << "G0 X0 Y0 M30" << ViewText::Kind::Program;
    QTest::newRow("web page") << QStringLiteral("<!DOCTYPE html>\n") + page << ViewText::Kind::NotAViewReply;
    QTest::newRow("one-line web page") << page << ViewText::Kind::NotAViewReply;
    QTest::newRow("one-line web page with its line break") << page + u'\n' << ViewText::Kind::NotAViewReply;
    QTest::newRow("one-line web page after empty lines")
        << QStringLiteral("\r\n\r\n ") + page << ViewText::Kind::NotAViewReply;
}

void TestWorkingState::viewTextKind()
{
    QFETCH(QString, body);
    QFETCH(ViewText::Kind, kind);
    QCOMPARE(ViewText::FromText(body).kind, kind);
}

QTEST_APPLESS_MAIN(TestWorkingState)
#include "tst_workingstate.moc"
