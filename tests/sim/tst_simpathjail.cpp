/*
 * Tests sim::PathJail, which turns paths written the way a Windows machine writes them under C:\NC
 * into paths inside a root folder on disk, and refuses any that would lead elsewhere. initTestCase
 * builds that root once, with a sibling folder outside it and symbolic links that lead in, out and
 * nowhere, and QtTest runs it before every other slot. resolve runs once per row of resolve_data
 * and checks either the refusal text or the resolved names, whether the target exists and the disk
 * path. The other slots each build their own jail over the same root to check virtualPath, holds
 * and a jail whose root is missing.
 */
#include "sim/PathJail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A workshop folder with a sibling folder outside it, and links that lead in, out and nowhere:
//   root/MILL/O1000.NC, root/MILL/FIXTURES/, root/Mixed Case/File.NC
//   root/OUT -> outside (folder), root/MILL/SECRET.NC -> outside/secret.txt, root/INSIDE -> root/MILL,
//   root/BROKEN -> a name that does not exist
class TestSimPathJail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resolve_data();
    void resolve();
    void virtualPathSpellsTheTopFolder();
    void holdsOnlyWhatIsInside();
    void missingRootIsInvalid();

private:
    // The file is closed when it goes out of scope. A failed QVERIFY here returns only from this
    // helper, but QtTest still records the failure against initTestCase.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Holds both the root and the outside folder, so outside is a sibling of root, and both are
    // removed with the test object.
    QTemporaryDir m_dir;
    QString m_root;
    QString m_outside;
};

void TestSimPathJail::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.path() + QStringLiteral("/root");
    m_outside = m_dir.path() + QStringLiteral("/outside");
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/MILL/FIXTURES")));
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/Mixed Case")));
    QVERIFY(QDir().mkpath(m_outside));
    writeFile(m_root + QStringLiteral("/MILL/O1000.NC"), "%\r\nO1000\r\nM30\r\n%\r\n");
    writeFile(m_root + QStringLiteral("/Mixed Case/File.NC"), "%\r\n");
    writeFile(m_outside + QStringLiteral("/secret.txt"), "secret");
    QVERIFY(QFile::link(m_outside, m_root + QStringLiteral("/OUT")));
    QVERIFY(QFile::link(m_outside + QStringLiteral("/secret.txt"), m_root + QStringLiteral("/MILL/SECRET.NC")));
    QVERIFY(QFile::link(m_root + QStringLiteral("/MILL"), m_root + QStringLiteral("/INSIDE")));
    // The target m_dir/nowhere is never created, so BROKEN stays a link to nothing for every slot.
    QVERIFY(QFile::link(m_dir.path() + QStringLiteral("/nowhere"), m_root + QStringLiteral("/BROKEN")));
}

// Base is the list of names below the top that a relative path starts from; an empty list is C:\NC
// itself. An absolute path ignores the base: "C:\NC\" with base MILL resolves to the top, with no
// names.
void TestSimPathJail::resolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("parts"); // the resolved names below the top, joined by "\"
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("why"); // a piece of the refusal text

    const QStringList top;
    const QStringList mill{QStringLiteral("MILL")};

    QTest::newRow("top folder") << "C:\\NC" << top << true << "" << true << "";
    QTest::newRow("top folder with backslash") << "C:\\NC\\" << mill << true << "" << true << "";
    QTest::newRow("folder in other letter case") << "c:\\nc\\mill" << top << true << "MILL" << true << "";
    QTest::newRow("file by full path") << "C:\\NC\\MILL\\O1000.NC" << top << true << "MILL\\O1000.NC" << true << "";
    QTest::newRow("path from the drive's top") << "\\NC\\MILL" << top << true << "MILL" << true << "";
    QTest::newRow("forward slashes") << "C:/NC/MILL/O1000.NC" << top << true << "MILL\\O1000.NC" << true << "";
    // Empty names between doubled backslashes are dropped, so this resolves the same as a single
    // backslash.
    QTest::newRow("doubled backslash") << "C:\\NC\\\\MILL\\\\O1000.NC" << top << true << "MILL\\O1000.NC" << true << "";
    QTest::newRow("name relative to the folder") << "O1000.NC" << mill << true << "MILL\\O1000.NC" << true << "";
    QTest::newRow("subfolder relative to the folder") << "FIXTURES" << mill << true << "MILL\\FIXTURES" << true << "";
    // Names are matched regardless of letter case and come back as spelled on disk: "MIXED
    // CASE\file.nc" gives "Mixed Case\File.NC".
    QTest::newRow("relative path in other letter case")
        << "mill\\o1000.nc" << top << true << "MILL\\O1000.NC" << true << "";
    QTest::newRow("name with a blank") << "MIXED CASE\\file.nc" << top << true << "Mixed Case\\File.NC" << true << "";
    // A name that does not exist yet still resolves, with exists false, so that a new file can be
    // written there.
    QTest::newRow("new file") << "C:\\NC\\MILL\\NEW.NC" << top << true << "MILL\\NEW.NC" << false << "";
    QTest::newRow("empty name is the folder itself") << "" << mill << true << "MILL" << true << "";
    // A link that leads to a folder inside the root is kept by its own name, INSIDE, and not
    // replaced by MILL.
    QTest::newRow("link to a folder inside") << "INSIDE\\O1000.NC" << top << true << "INSIDE\\O1000.NC" << true << "";

    // Any "..", even one that would stay inside the root, is refused, and so is "..."; a single
    // "." gets a different message.
    QTest::newRow("parent folder") << ".." << mill << false << "" << false << "parent folder";
    QTest::newRow("parent folder with backslash") << "..\\" << mill << false << "" << false << "parent folder";
    QTest::newRow("parent folder inside a full path")
        << "C:\\NC\\MILL\\..\\..\\x.NC" << top << false << "" << false << "parent folder";
    QTest::newRow("parent folder that stays inside")
        << "C:\\NC\\MILL\\..\\MILL" << top << false << "" << false << "parent folder";
    QTest::newRow("parent folder to a sibling")
        << "..\\..\\outside\\secret.txt" << mill << false << "" << false << "parent folder";
    QTest::newRow("parent folder with forward slashes")
        << "../../outside/secret.txt" << mill << false << "" << false << "parent folder";
    QTest::newRow("three dots") << "..." << mill << false << "" << false << "parent folder";
    QTest::newRow("one dot") << "." << mill << false << "" << false << "not a valid name";
    // The base is checked as well as the path.
    QTest::newRow("parent folder in the base")
        << "x.NC" << QStringList{QStringLiteral("..")} << false << "" << false << "parent folder";
    QTest::newRow("other drive") << "D:\\NC\\x.NC" << top << false << "" << false << "drive D:";
    // The drive letter is reported in upper case, so "e:" gives "drive E:".
    QTest::newRow("other drive in lower case") << "e:\\x.NC" << top << false << "" << false << "drive E:";
    QTest::newRow("drive without backslash") << "C:NC\\MILL" << top << false << "" << false << "top folder";
    QTest::newRow("drive's top folder") << "C:\\" << top << false << "" << false << "only the folder C:\\NC";
    QTest::newRow("other folder of the drive")
        << "C:\\Windows\\win.ini" << top << false << "" << false << "only the folder C:\\NC";
    // Sharing the first letters of C:\NC is not enough; the folder name has to match as a whole.
    QTest::newRow("folder whose name starts like the top")
        << "C:\\NCX\\a.NC" << top << false << "" << false << "only the folder C:\\NC";
    QTest::newRow("absolute path of the host")
        << "/etc/passwd" << top << false << "" << false << "only the folder C:\\NC";
    // A real host path is refused even when it names a file inside the root: only the C:\NC
    // spelling is accepted.
    QTest::newRow("absolute path of the workshop on disk")
        << m_root + "/MILL/O1000.NC" << top << false << "" << false << "only the folder C:\\NC";
    QTest::newRow("network path") << "\\\\server\\share\\x.NC" << top << false << "" << false << "network";
    QTest::newRow("colon inside a name") << "MILL\\a:b.NC" << top << false << "" << false << "character :";
    QTest::newRow("star inside a name") << "MILL\\*.NC" << top << false << "" << false << "character *";
    QTest::newRow("line break inside a name") << "MILL\\a\nb.NC" << top << false << "" << false << "control";
    QTest::newRow("very long name") << QString(2000, u'A') << top << false << "" << false << "too long";
    // A link is judged by where it points, whether it is named through a folder link, as the link
    // itself or as a file link in either letter case.
    QTest::newRow("link to a folder outside")
        << "OUT\\secret.txt" << top << false << "" << false << "outside the workshop";
    QTest::newRow("link to the folder outside itself")
        << "C:\\NC\\OUT" << top << false << "" << false << "outside the workshop";
    QTest::newRow("link to a file outside") << "SECRET.NC" << mill << false << "" << false << "outside the workshop";
    QTest::newRow("link to a file outside, other case")
        << "secret.nc" << mill << false << "" << false << "outside the workshop";
    QTest::newRow("link that leads nowhere") << "BROKEN" << top << false << "" << false << "nowhere";
    // A link that leads nowhere is refused even as the folder of a new file, although a missing
    // name elsewhere resolves with exists false.
    QTest::newRow("new file behind a link that leads nowhere")
        << "BROKEN\\x.NC" << top << false << "" << false << "nowhere";
}

void TestSimPathJail::resolve()
{
    QFETCH(QString, path);
    QFETCH(QStringList, base);
    QFETCH(bool, ok);
    QFETCH(QString, parts);
    QFETCH(bool, exists);
    QFETCH(QString, why);

    // Each row builds a fresh jail over the same root.
    const sim::PathJail jail(m_root);
    QVERIFY(jail.isValid());
    const sim::PathJail::Result result = jail.resolve(path, base);
    // The refusal text is printed when the outcome differs from the row, which explains an
    // unexpected refusal.
    QVERIFY2(result.ok == ok, qPrintable(result.error));
    if (!ok) {
        QVERIFY2(result.error.contains(why), qPrintable(result.error));
        // A refused path must never carry a disk path.
        QVERIFY(result.diskPath.isEmpty());
        return;
    }
    QCOMPARE(result.parts.join(u'\\'), parts);
    QCOMPARE(result.exists, exists);
    QVERIFY(result.diskPath.startsWith(jail.rootDir()));
    // resolve and diskPath have to map the same names to the same place under rootDir.
    QCOMPARE(result.diskPath, jail.diskPath(result.parts));
}

void TestSimPathJail::virtualPathSpellsTheTopFolder()
{
    // An empty list spells the top folder itself; names are appended with backslashes.
    QCOMPARE(sim::PathJail::virtualPath({}), QStringLiteral("C:\\NC"));
    QCOMPARE(sim::PathJail::virtualPath({QStringLiteral("MILL"), QStringLiteral("O1000.NC")}),
             QStringLiteral("C:\\NC\\MILL\\O1000.NC"));
}

// holds takes host disk paths. The root, a file and an inside link are held; links leading out,
// the outside folder and a missing file are not, although resolve accepts a missing name.
void TestSimPathJail::holdsOnlyWhatIsInside()
{
    const sim::PathJail jail(m_root);
    QVERIFY(jail.holds(m_root));
    QVERIFY(jail.holds(m_root + QStringLiteral("/MILL/O1000.NC")));
    QVERIFY(jail.holds(m_root + QStringLiteral("/INSIDE")));
    QVERIFY(!jail.holds(m_root + QStringLiteral("/OUT")));
    QVERIFY(!jail.holds(m_root + QStringLiteral("/MILL/SECRET.NC")));
    QVERIFY(!jail.holds(m_outside));
    QVERIFY(!jail.holds(m_root + QStringLiteral("/MILL/missing.NC")));
    // A sibling whose name starts with the root's name is not inside it.
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("2")));
    // A path such as ".../root2" begins with the root's path as a string, so a plain prefix
    // comparison of strings would have held it.
    QVERIFY(!jail.holds(m_root + QStringLiteral("2")));
}

void TestSimPathJail::missingRootIsInvalid()
{
    // A jail over a missing folder refuses even the top folder in resolve and even the existing
    // root in holds.
    const sim::PathJail jail(m_dir.path() + QStringLiteral("/no-such-folder"));
    QVERIFY(!jail.isValid());
    const sim::PathJail::Result result = jail.resolve(QStringLiteral("C:\\NC"));
    QVERIFY(!result.ok);
    QVERIFY(!jail.holds(m_root));
}

// Runs without an application object; none of these slots needs one.
QTEST_APPLESS_MAIN(TestSimPathJail)
#include "tst_simpathjail.moc"
