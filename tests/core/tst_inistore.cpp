#include "link/FarolinError.h"
#include "settings/IniStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The file's identity and kind: a replaced file comes back with another inode.
std::pair<ino_t, mode_t> Identity(const QString& path)
{
    struct stat status = {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {0, 0};
    return {status.st_ino, status.st_mode};
}

// Leaves a Unix socket at the path; the descriptor is closed, the socket file stays.
bool MakeSocketFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

} // namespace

class TestIniStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesComeBackAsWritten_data();
    void valuesComeBackAsWritten();
    void readsWithTheReplyRules_data();
    void readsWithTheReplyRules();
    void damagedFileReadsBackAfterASave_data();
    void damagedFileReadsBackAfterASave();
    void writingKeepsEveryOtherLine_data();
    void writingKeepsEveryOtherLine();
    void replacingASectionKeepsTheRest();
    void everyCallGoesToTheFile();
    void refusedWriteNamesTheFile();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void lineBreaksAreRefused_data();
    void lineBreaksAreRefused();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void fileNobodyMayWriteIsNeverReplaced();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("Farolin.ini")); }
    QByteArray contents() const;
    void writeFile(const QByteArray& bytes) const;
    // Both kinds of write fail with the store's message, and neither throws anything else.
    void verifyBothWritesRefused(IniStore& store) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray TestIniStore::contents() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestIniStore::verifyBothWritesRefused(IniStore& store) const
{
    const QString refusal = QStringLiteral("Unable to write to ") + path();
    try {
        store.writeString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("81"));
        QFAIL("a key was written to a file that must not be replaced");
    } catch (const FarolinError& error) {
        QCOMPARE(error.message(), refusal);
    }
    try {
        store.replaceSection(QStringLiteral("IPAddressList"), {{QStringLiteral("Address0"), QStringLiteral("x")}});
        QFAIL("the history was rewritten in a file that must not be replaced");
    } catch (const FarolinError& error) {
        QCOMPARE(error.message(), refusal);
    }
}

void TestIniStore::writeFile(const QByteArray& bytes) const
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestIniStore::valuesComeBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("mask list") << QStringLiteral("*.NC,*.TAP");
    QTest::newRow("semicolons") << QStringLiteral("*.NC;*.TAP;O1000");
    QTest::newRow("leading semicolon") << QStringLiteral(";not a comment");
    QTest::newRow("windows path") << QStringLiteral("C:\\NC\\O1000\\");
    QTest::newRow("share with blanks") << QStringLiteral("\\\\shop pc\\NC files\\O?00*");
    QTest::newRow("equals and brackets") << QStringLiteral("a=b [c]");
    QTest::newRow("quotes and hash") << QStringLiteral("\"quoted\" #1");
    QTest::newRow("non-ASCII") << QStringLiteral("Fräsmaschine-東京 ß");
    QTest::newRow("empty") << QString();
}

void TestIniStore::valuesComeBackAsWritten()
{
    QFETCH(QString, value);
    IniStore(path()).writeString(QStringLiteral("Farolin"), QStringLiteral("FileMask"), value);
    QCOMPARE(IniStore(path()).readString(QStringLiteral("Farolin"), QStringLiteral("FileMask"), QStringLiteral("-")),
             value);
    QCOMPARE(contents(), QByteArray("[Farolin]\nFileMask=") + value.toUtf8() + '\n');
}

void TestIniStore::readsWithTheReplyRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QByteArray plain("[Farolin]\r\nPort = 8081 \r\n; Port=1\r\nIPAddress=10.0.0.1\r\nIPAddress=10.0.0.2\r\n");
    QTest::newRow("letter case of section and key") << plain << "FAROLIN"
                                                    << "port"
                                                    << "8081";
    QTest::newRow("first of repeated keys") << plain << "Farolin"
                                            << "IPAddress"
                                            << "10.0.0.1";
    QTest::newRow("missing key") << plain << "Farolin"
                                 << "FileMask"
                                 << "default";
    QTest::newRow("missing section") << plain << "IPAddressList"
                                     << "Address0"
                                     << "default";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Farolin]\nPort=81\n") << "Farolin"
                                     << "Port"
                                     << "81";
    QTest::newRow("key outside any section") << QByteArray("Port=82\n[Farolin]\n") << "Farolin"
                                             << "Port"
                                             << "default";
}

void TestIniStore::readsWithTheReplyRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeFile(file);
    QCOMPARE(IniStore(path()).readString(section, key, QStringLiteral("default")), expected);
}

void TestIniStore::damagedFileReadsBackAfterASave_data()
{
    // A crash can leave blocks of NUL bytes in place of what was being written, anywhere in the file.
    const QByteArray nuls(4096, '\0');
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("address0");
    QTest::newRow("block between sections")
        << QByteArray("[Farolin]\nIPAddress=10.0.0.1\nPort=8081\n") + nuls + "\n[IPAddressList]\nAddress0=10.0.0.5\n"
        << "8081"
        << "10.0.0.5";
    QTest::newRow("block inside a line") << QByteArray("[Farolin]\nPort=8081") + nuls.left(64) +
                                                "[IPAddressList]\nAddress0=10.0.0.5\n"
                                         << "8081"
                                         << "10.0.0.5";
    QTest::newRow("block before the first section")
        << nuls.left(512) + "[IPAddressList]\r\nAddress0=10.0.0.5\r\n[Farolin]\r\nPort=8081\r\n"
        << "8081"
        << "10.0.0.5";
    QTest::newRow("the section written lies after the block")
        << QByteArray("[IPAddressList]\nAddress0=10.0.0.5\n") + nuls.left(100) +
               "\n[Farolin]\nIPAddress=10.0.0.1\nPort=8081\n"
        << "8081"
        << "10.0.0.5";
    // Marks past the first, at the start of the file or after a block, would otherwise start the first line, which a
    // save then writes first, where the next read takes them for the mark of the file.
    QTest::newRow("three byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[Farolin]\nIPAddress=10.0.0.1\nPort=8081\n") << "8081"
        << "default";
    QTest::newRow("block before a byte-order mark")
        << nuls.left(16) + "\xEF\xBB\xBF[Farolin]\nIPAddress=10.0.0.1\nPort=8081\n"
        << "8081"
        << "default";
    QTest::newRow("nothing but NULs") << nuls << "default"
                                      << "default";
}

void TestIniStore::damagedFileReadsBackAfterASave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, port);
    QFETCH(QString, address0);
    const QString farolin = QStringLiteral("Farolin");
    const QString history = QStringLiteral("IPAddressList");
    const QString fallback = QStringLiteral("default");
    writeFile(file);
    IniStore store(path());
    QCOMPARE(store.readString(farolin, QStringLiteral("Port"), fallback), port);
    QCOMPARE(store.readString(history, QStringLiteral("Address0"), fallback), address0);

    // A save into the damaged file: the next start reads the new value and everything it read before.
    store.writeString(farolin, QStringLiteral("IPAddress"), QStringLiteral("10.0.0.9"));
    const IniStore next(path());
    QCOMPARE(next.readString(farolin, QStringLiteral("IPAddress"), fallback), QStringLiteral("10.0.0.9"));
    QCOMPARE(next.readString(farolin, QStringLiteral("Port"), fallback), port);
    QCOMPARE(next.readString(history, QStringLiteral("Address0"), fallback), address0);
    QVERIFY(!contents().contains('\0'));
}

void TestIniStore::writingKeepsEveryOtherLine_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("replace in place, other letter case")
        << "farolin"
        << "PORT"
        << QByteArray("; kept comment\n[Farolin]\nIPAddress=10.0.0.1\nPORT=new\nUnknown=x\n\n[Other]\nPort=1\n");
    QTest::newRow("new key after the section's last entry")
        << "Farolin"
        << "FileMask"
        << QByteArray("; kept comment\n[Farolin]\nIPAddress=10.0.0.1\nPort=80\nUnknown=x\nFileMask=new\n\n"
                      "[Other]\nPort=1\n");
    QTest::newRow("new section at the end")
        << "IPAddressList"
        << "Address0"
        << QByteArray("; kept comment\n[Farolin]\nIPAddress=10.0.0.1\nPort=80\nUnknown=x\n\n[Other]\nPort=1\n"
                      "[IPAddressList]\nAddress0=new\n");
}

void TestIniStore::writingKeepsEveryOtherLine()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    writeFile("; kept comment\n[Farolin]\nIPAddress=10.0.0.1\nPort=80\nUnknown=x\n\n[Other]\nPort=1\n");
    IniStore(path()).writeString(section, key, QStringLiteral("new"));
    QCOMPARE(contents(), expected);
}

void TestIniStore::replacingASectionKeepsTheRest()
{
    writeFile("[IPAddressList]\nAddress0=a\n[Farolin]\nPort=80\n[ipaddresslist]\nAddress5=b\n; note\n[Other]\nx=1\n");
    IniStore store(path());
    store.replaceSection(QStringLiteral("IPAddressList"), {{QStringLiteral("Address1"), QStringLiteral("10.0.0.1")},
                                                           {QStringLiteral("Address3"), QStringLiteral("shop, pc;2")}});
    QCOMPARE(contents(),
             QByteArray("[Farolin]\nPort=80\n[Other]\nx=1\n[IPAddressList]\nAddress1=10.0.0.1\nAddress3=shop, pc;2\n"));

    store.replaceSection(QStringLiteral("IPAddressList"), {});
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=80\n[Other]\nx=1\n"));

    QFile::remove(path());
    store.replaceSection(QStringLiteral("IPAddressList"), {});
    QVERIFY2(!QFile::exists(path()), "an empty section must not create a missing file");
}

void TestIniStore::everyCallGoesToTheFile()
{
    IniStore first(path());
    const IniStore second(path());
    first.writeString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("80"));
    QCOMPARE(second.readString(QStringLiteral("Farolin"), QStringLiteral("Port"), QString()), QStringLiteral("80"));

    // Same size and, most likely, the same time stamp: a cache keyed on those would miss the change.
    writeFile("[Farolin]\nPort=81\n");
    QCOMPARE(second.readString(QStringLiteral("Farolin"), QStringLiteral("Port"), QString()), QStringLiteral("81"));
    first.writeString(QStringLiteral("Farolin"), QStringLiteral("FileMask"), QStringLiteral("*"));
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=81\nFileMask=*\n"));
}

void TestIniStore::refusedWriteNamesTheFile()
{
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString target = blocker + QStringLiteral("/Farolin.ini");

    IniStore store(target);
    try {
        store.writeString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("80"));
        QFAIL("the write was not refused");
    } catch (const FarolinError& error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + target);
    }
    QCOMPARE(store.readString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestIniStore::unreadableFileIsNeverReplaced_data()
{
    // Root reads a file whatever its permission bits say, so the kinds of file that nobody can read as settings
    // stand in for it there; every kind runs where it can.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no read permission") << "no read permission";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("folder") << "folder";
}

void TestIniStore::unreadableFileIsNeverReplaced()
{
    QFETCH(QString, kind);
    const QByteArray original("; the operator's own notes\n[Farolin]\nIPAddress=10.0.0.7\nPort=8081\n");
    if (kind == QLatin1String("no read permission")) {
        if (geteuid() == 0)
            QSKIP("root reads a file without read permission");
        writeFile(original);
        QVERIFY(QFile::setPermissions(path(), QFile::WriteOwner));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        QVERIFY(MakeSocketFile(path()));
    } else {
        QVERIFY(QDir().mkdir(path()));
    }
    const auto before = Identity(path());
    QVERIFY(before.first != 0);

    IniStore store(path());
    QCOMPARE(store.readString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("80")),
             QStringLiteral("80"));
    verifyBothWritesRefused(store);

    QCOMPARE(Identity(path()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Farolin.ini")});
    if (kind == QLatin1String("no read permission")) {
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contents(), original);
    }
}

void TestIniStore::lineBreaksAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("history");

    const QString farolin = QStringLiteral("Farolin");
    const QString port = QStringLiteral("Port");
    QTest::newRow("pasted section and key") << farolin << port << "81\n[Farolin]\nIPAddress=other" << false;
    QTest::newRow("trailing line break") << farolin << port << "192.168.1.20\r\n" << false;
    QTest::newRow("carriage return alone") << farolin << port << "81\rIPAddress=other" << false;
    QTest::newRow("NUL") << farolin << port << QString(QStringLiteral("81") + QChar(0) + QStringLiteral("x")) << false;
    QTest::newRow("in a key") << farolin << "Port\nIPAddress"
                              << "81" << false;
    QTest::newRow("in a section") << "Farolin]\n[Other" << port << "81" << false;
    QTest::newRow("in a history value") << "IPAddressList"
                                        << "Address1"
                                        << "10.0.0.1\n[Farolin]" << true;
    QTest::newRow("in a history key") << "IPAddressList"
                                      << "Address1\nPort"
                                      << "81" << true;
}

void TestIniStore::lineBreaksAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, history);
    const QByteArray original("[Farolin]\nIPAddress=10.0.0.7\nPort=8081\n[IPAddressList]\nAddress0=10.0.0.7\n");
    writeFile(original);
    const auto before = Identity(path());

    IniStore store(path());
    try {
        if (history)
            store.replaceSection(section, {{QStringLiteral("Address0"), QStringLiteral("10.0.0.7")}, {key, value}});
        else
            store.writeString(section, key, value);
        QFAIL("a text that breaks a line was written");
    } catch (const FarolinError& error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + path());
    }
    QCOMPARE(contents(), original);
    QCOMPARE(Identity(path()), before);
}

void TestIniStore::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("0600") << 0600 << false;
    QTest::newRow("0640") << 0640 << false;
    QTest::newRow("0664") << 0664 << false;
    QTest::newRow("0640 through a link") << 0640 << true;
}

void TestIniStore::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    const QString target = m_dir->filePath(QStringLiteral("dotfiles/Farolin.ini"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("dotfiles")));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[Farolin]\nPort=8081\n") > 0);
    }
    if (throughLink)
        QVERIFY(QFile::link(target, path()));
    else
        QVERIFY(QFile::rename(target, path()));
    const QString file = throughLink ? target : path();
    QCOMPARE(chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);

    IniStore store(path());
    store.writeString(QStringLiteral("Farolin"), QStringLiteral("Port"), QStringLiteral("81"));
    store.replaceSection(QStringLiteral("IPAddressList"), {{QStringLiteral("Address0"), QStringLiteral("10.0.0.7")}});

    QCOMPARE(Identity(file).second & 07777, mode_t(mode));
    if (throughLink)
        QVERIFY(QFileInfo(path()).isSymLink());
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(contents(), QByteArray("[Farolin]\nPort=81\n[IPAddressList]\nAddress0=10.0.0.7\n"));
}

void TestIniStore::fileNobodyMayWriteIsNeverReplaced()
{
    // Root may replace any file in a folder it can write; a settings file the operator made read-only stays so.
    const QByteArray original("[Farolin]\nIPAddress=10.0.0.7\nPort=8081\n");
    writeFile(original);
    QCOMPARE(chmod(QFile::encodeName(path()).constData(), 0444), 0);
    const auto before = Identity(path());

    IniStore store(path());
    verifyBothWritesRefused(store);
    QCOMPARE(Identity(path()), before);
    QCOMPARE(contents(), original);
}

QTEST_GUILESS_MAIN(TestIniStore)
#include "tst_inistore.moc"
