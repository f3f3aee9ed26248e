/*
 * Checks how a server reply body is loaded into an IniDocument and read back. LoadReplyDocument
 * decodes the bytes by their byte order mark or, without one, by the server's code page. It then
 * splits the text into sections and lines and replaces everything the document held.
 * ReadReplyString, ReadReplyInteger, ReadServerStatus and ReadNumberedEntries then look values up
 * in the Brevant section. A failed decode throws FarolinError and leaves the earlier contents in
 * place.
 */
#include "link/FarolinError.h"
#include "link/ReplyDocument.h"
#include "link/ReplyText.h"

#include <QtTest>

class TestReplyDocument : public QObject
{
    Q_OBJECT

private slots:
    void readsKeys_data();
    void readsKeys();
    void integers_data();
    void integers();
    void byteOrderMarks_data();
    void byteOrderMarks();
    void windows1252WithoutMark();
    void failedDecodeKeepsPreviousReply();
    void everyLoadStartsEmpty();
    void serverStatusSetsMode();
    void numberedKeys_data();
    void numberedKeys();
    void lineEndsAtEveryPosition();
};

void TestReplyDocument::readsKeys_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[Brevant]\r\nStatus=Ready\r\n") << "Status"
                           << "Ready";
    // Section names match without regard to case, and blanks around both key and value are
    // trimmed.
    QTest::newRow("lower-case header, blanks around") << QByteArray("[brevant]\n  Status  =  Ready \n") << "Status"
                                                      << "Ready";
    QTest::newRow("key in other case") << QByteArray("[Brevant]\nSTATUS=Ready") << "status"
                                       << "Ready";
    // A lone CR ends a line just as CRLF and LF do.
    QTest::newRow("lone CR line ends") << QByteArray("[Brevant]\rMode=2\rStatus=Go\r") << "Status"
                                       << "Go";
    // Keys before any header belong to no section, so Status falls back to --- even though the
    // body names it.
    QTest::newRow("lines before the first header ignored")
        << QByteArray("Status=Early\n[Brevant]\nPath=C:\\NC\n") << "Status"
        << "---";
    // A line starting with a semicolon is a comment, not a key.
    QTest::newRow("comment line ignored") << QByteArray("[Brevant]\n;Status=Hidden\n") << "Status"
                                          << "---";
    QTest::newRow("empty value is not the default") << QByteArray("[Brevant]\nMask=\n") << "Mask"
                                                    << "";
    // Only the first equals sign splits key from value.
    QTest::newRow("value keeps later equals signs") << QByteArray("[Brevant]\nStatus=a=b\n") << "Status"
                                                    << "a=b";
    QTest::newRow("other section only") << QByteArray("[Other]\nStatus=Ready\n") << "Status"
                                        << "---";
    // Subtracting one keeps the embedded NUL but drops the terminator; reading stops at the NUL,
    // so Path after it is not found and the empty fallback comes back.
    static const char withNul[] = "[Brevant]\nStatus=Ready\n\0Path=X\n";
    QTest::newRow("NUL ends the text") << QByteArray(withNul, sizeof(withNul) - 1) << "Path"
                                       << "";
    // Blanks inside the brackets are trimmed from the section name.
    QTest::newRow("header with blanks inside brackets") << QByteArray("[ Brevant ]\nStatus=Ok") << "Status"
                                                        << "Ok";
    // A line without an equals sign is never a key, even when its text equals the key asked for.
    QTest::newRow("bare text line never matches") << QByteArray("[Brevant]\nStatus\n") << "Status"
                                                  << "---";
    // Control characters such as the tab and 0x01 are trimmed from the ends, but 0x7F is not and
    // stays in the value.
    QTest::newRow("control characters trimmed") << QByteArray("[Brevant]\n\tStatus=\x01Ready\x7f\n") << "Status"
                                                << "Ready\x7f";
    // A body with no section at all, such as an HTML page, reads like an empty reply.
    QTest::newRow("html page") << QByteArray("<html><body>Not here</body></html>") << "Status"
                               << "---";
}

void TestReplyDocument::readsKeys()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    IniDocument document;
    LoadReplyDocument(document, body);
    // Status rows expect --- when the key is missing and other keys the empty string, so the
    // fallback depends on the key.
    const QString fallback =
        key.compare(QStringLiteral("Status"), Qt::CaseInsensitive) == 0 ? QStringLiteral("---") : QString();
    QCOMPARE(ReadReplyString(document, key, fallback), expected);
}

void TestReplyDocument::integers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "12" << 12;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0X1f" << 31;
    // Hex is accepted after 0x, 0X or a dollar sign.
    QTest::newRow("dollar hex") << "$10" << 16;
    // Leading zeros do not count against the width; only the value must fit in 32 bits.
    QTest::newRow("0x hex, leading zeros") << "0x000000010" << 16;
    QTest::newRow("dollar hex, leading zeros") << "$0000000FF" << 255;
    // Hex is read as 32 unsigned bits and reinterpreted as int, so $FFFFFFFF gives -1.
    QTest::newRow("all 32 bits") << "$FFFFFFFF" << -1;
    QTest::newRow("leading zeros before all 32 bits") << "0x000FFFFFFFF" << -1;
    // 0x100000000 needs 33 bits, so it is rejected and the default -99 comes back.
    QTest::newRow("hex beyond 32 bits") << "0x100000000" << -99;
    QTest::newRow("hex beyond 32 bits after zeros") << "$00100000000" << -99;
    // A prefix with no digits after it is not a number.
    QTest::newRow("bare 0x is not a number") << "0x" << -99;
    QTest::newRow("letters") << "abc" << -99;
    QTest::newRow("trailing garbage") << "12a" << -99;
    QTest::newRow("blank inside") << "1 2" << -99;
    QTest::newRow("empty") << "" << -99;
    // Decimal, unlike hex, must fit a signed int: 2147483648 is one past the largest and is
    // rejected.
    QTest::newRow("too large") << "2147483648" << -99;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // Written as -2147483647 - 1 because 2147483648 does not fit an int before it is negated.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
}

void TestReplyDocument::integers()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    IniDocument document;
    // The value is placed under FolderCount; -99 is the fallback that marks a rejected value.
    LoadReplyDocument(document, QStringLiteral("[Brevant]\nFolderCount=%1\n").arg(value).toLatin1());
    QCOMPARE(ReadReplyInteger(document, QStringLiteral("FolderCount"), -99), expected);
}

void TestReplyDocument::byteOrderMarks_data()
{
    QTest::addColumn<QByteArray>("body");

    // The umlauts lie outside ASCII, so each encoding row must decode them correctly for the
    // status to match.
    const QString text = QStringLiteral("[Brevant]\r\nStatus=Fräse läuft\r\nMode=2\r\n");
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // UTF-16 bodies are built by hand after their marks, with each code unit split into low and
    // high bytes in the order of its row.
    for (const QChar c : text) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("UTF-16 LE") << le;
    QTest::newRow("UTF-16 BE") << be;
    // Without a mark the body is read in the server's code page, where ä has the same byte as in
    // Latin-1.
    QTest::newRow("no mark, code page") << text.toLatin1();
}

void TestReplyDocument::byteOrderMarks()
{
    QFETCH(QByteArray, body);
    IniDocument document;
    LoadReplyDocument(document, body);
    int mode = 0;
    // ReadServerStatus returns the Status text and sets mode from Mode.
    QCOMPARE(ReadServerStatus(document, mode), QStringLiteral("Fräse läuft"));
    QCOMPARE(mode, 2);
}

// DecodeAnsi reads bytes without a mark in the server's code page; 0x81, which has no character
// there, comes through as U+0081.
void TestReplyDocument::windows1252WithoutMark()
{
    // 0x80 is the euro sign and 0x96 an en dash in the server's code page, not C1 controls as in Latin-1.
    QCOMPARE(DecodeAnsi("\x80 \x96 \xE9 \x81"), QString::fromUtf8("€ – é \xC2\x81"));
}

void TestReplyDocument::failedDecodeKeepsPreviousReply()
{
    IniDocument document;
    LoadReplyDocument(document, "[Brevant]\nStatus=Ready\n");
    try {
        // The mark forces UTF-8, and C3 followed by 28 is not a valid UTF-8 sequence, so the load
        // throws instead of returning.
        LoadReplyDocument(document, "\xEF\xBB\xBF[Brevant]\nStatus=\xC3\x28\n");
        QFAIL("an invalid UTF-8 body must not load");
    } catch (const FarolinError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("No mapping")), qPrintable(error.message()));
    }
    int mode = 0;
    // The first reply is still there, so a failed load does not clear the document before
    // decoding.
    QCOMPARE(ReadServerStatus(document, mode), QStringLiteral("Ready"));
}

void TestReplyDocument::everyLoadStartsEmpty()
{
    IniDocument document;
    LoadReplyDocument(document, "[Brevant]\nMachineCount=2\nPath=C:\\NC\n");
    LoadReplyDocument(document, "[Brevant]\nStatus=Ready\n");
    // Each load replaces the whole document: keys of the earlier reply are gone, and an empty body
    // leaves it empty.
    QCOMPARE(ReadReplyInteger(document, QStringLiteral("MachineCount"), 0), 0);
    QCOMPARE(ReadReplyString(document, QStringLiteral("Path"), QString()), QString());
    LoadReplyDocument(document, "");
    QVERIFY(document.isEmpty());
}

void TestReplyDocument::serverStatusSetsMode()
{
    IniDocument document;
    int mode = 7;
    // With no Status the result is ---, and a missing Mode sets mode to 0 rather than leaving the
    // 7 in place.
    QCOMPARE(ReadServerStatus(document, mode), QStringLiteral("---"));
    QCOMPARE(mode, 0);
    LoadReplyDocument(document, "[Brevant]\nMode=1\n");
    QCOMPARE(ReadServerStatus(document, mode), QStringLiteral("---"));
    QCOMPARE(mode, 1);
}

void TestReplyDocument::numberedKeys_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected"); // "-" where no entry names the index

    QTest::newRow("in order") << QByteArray("[Brevant]\nFolder0=A\nFolder1=B\n") << 2 << QStringList{"A", "B"};
    QTest::newRow("out of order") << QByteArray("[Brevant]\nFolder1=B\nFolder0=A\n") << 2 << QStringList{"A", "B"};
    // Keys compare without regard to case, so folder0 repeats Folder0, and only the first is kept.
    QTest::newRow("first of a repeated key wins")
        << QByteArray("[Brevant]\nFolder0=A\nfolder0=B\n") << 1 << QStringList{"A"};
    QTest::newRow("key in other case, blanks around")
        << QByteArray("[Brevant]\n FOLDER0 = A \n") << 1 << QStringList{"A"};
    // Indexes without an entry come back null, shown as -; entries at or past the count are left
    // out.
    QTest::newRow("gap, and rows past the count")
        << QByteArray("[Brevant]\nFolder0=A\nFolder2=C\nFolder3=D\n") << 3 << QStringList{"A", "-", "C"};
    // Only plain decimal digits, with no leading zero, sign, blank or suffix, make an index, and
    // FolderCount is not an entry either; the list ends at the last entry found, not at the count.
    QTest::newRow("leading zero, sign, suffix and the count key are other keys")
        << QByteArray("[Brevant]\nFolderCount=2\nFolder01=X\nFolder+1=X\nFolder1x=X\nFolder 1=X\nFolder1=B\n") << 3
        << QStringList{"-", "B"};
    // Lines without an equals sign and keys with other prefixes give nothing, so the list is
    // empty.
    QTest::newRow("bare text line and other prefix")
        << QByteArray("[Brevant]\nFolder0\nFile0=X\nFold0=X\n") << 1 << QStringList{};
    QTest::newRow("empty value is an entry") << QByteArray("[Brevant]\nFolder0=\n") << 1 << QStringList{""};
    // Only the first section named Brevant, in any case, is searched, here [brevant]; the later
    // [Brevant] is ignored, as is [Other].
    QTest::newRow("only the first section of the name")
        << QByteArray("[Other]\nFolder0=X\n[brevant]\nFolder1=B\n[Brevant]\nFolder0=Y\n") << 2 << QStringList{"-", "B"};
    QTest::newRow("no section") << QByteArray("Folder0=A\n") << 1 << QStringList{};
    // A count of two million still yields only three slots, up to the last entry found.
    QTest::newRow("count far past the last entry")
        << QByteArray("[Brevant]\nFolder0=A\nFolder2=C\n") << 2000000 << QStringList{"A", "-", "C"};
    QTest::newRow("count with no entry at all") << QByteArray("[Brevant]\nFolderCount=9\n") << 9 << QStringList{};
    // A count of zero or less gives an empty list.
    QTest::newRow("zero and negative counts") << QByteArray("[Brevant]\nFolder0=A\n") << -3 << QStringList{};
    // Folder10 is index 10, so it appears only with a count of 11, and Folder1 is not mistaken for
    // a prefix of it.
    QTest::newRow("ten and more") << QByteArray("[Brevant]\nFolder10=K\nFolder1=B\n") << 11
                                  << QStringList{"-", "B", "-", "-", "-", "-", "-", "-", "-", "-", "K"};
}

void TestReplyDocument::numberedKeys()
{
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    IniDocument document;
    LoadReplyDocument(document, body);
    // The pointers refer to the document's own lines and are null where no key names the index.
    const QVector<const IniDocument::Line*> entries = ReadNumberedEntries(document, u"Folder", count);
    QStringList read;
    for (const IniDocument::Line* entry : entries)
        read.append(entry ? document.value(*entry).toString() : QStringLiteral("-"));
    QCOMPARE(read, expected);
    // Each one is what a lookup of its own key reads.
    for (int i = 0; i < entries.size(); ++i) {
        const QString key = QStringLiteral("Folder%1").arg(i);
        // The numbered scan and a lookup by key must agree on case, blanks and which repeated key
        // wins.
        QCOMPARE(ReadReplyString(document, key, QStringLiteral("-")), expected.at(i));
    }
}

void TestReplyDocument::lineEndsAtEveryPosition()
{
    // Lines of every length up to a few blocks of the size the reader scans at once, with every kind of line end
    // and control characters inside values, so that each ends at every position of a block.
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\n"};
    QByteArray body("[Brevant]");
    QStringList values;
    for (int i = 0; i < 60; ++i) {
        // Value lengths vary with i modulo 19, and every fourth value holds a tab, 0x01 and 0x0B
        // inside, which must be kept since only the ends are trimmed.
        const QByteArray value =
            "x" + QByteArray(i % 19, 'v') + (i % 4 == 0 ? "\t\x01\x0b" : "") + QByteArray::number(i);
        // Leading blanks and a trailing tab vary with i; the tab is trimmed, so the recorded
        // values leave it out.
        body +=
            ends[i % 5] + QByteArray(i % 3, ' ') + "K" + QByteArray::number(i) + "=" + value + QByteArray(i % 2, '\t');
        values.append(QString::fromLatin1(value));
    }
    IniDocument document;
    LoadReplyDocument(document, body);
    QCOMPARE(document.sections().size(), 1);
    // The blank lines from doubled line ends are not counted: the one section holds exactly the 60
    // key lines.
    QCOMPARE(document.sections().constFirst().lineCount, 60);
    for (int i = 0; i < 60; ++i)
        QCOMPARE(ReadReplyString(document, QStringLiteral("K%1").arg(i), QStringLiteral("-")), values.at(i));
}

QTEST_APPLESS_MAIN(TestReplyDocument)
#include "tst_replydocument.moc"
