/*
 * Checks how the product's version information is read and where the user files folder is placed.
 * A TEPInfoExe reader, ReadProductInfo and GetExeVersion are each fed a FakeVersionResource that
 * records the executable name it was asked for. Each test can therefore check both the values read
 * and the name passed along. One test reads the resource built into this test executable instead
 * of the fake. FindUserFilesPath is driven by a UserFilesPlaces of temporary folders, with one row
 * for each mix of system folder, machine-wide settings and fallback.
 */
#include "settings/ProductInfo.h"
#include "support/FakeVersionResource.h"
#include "support/TestSettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bare file name of the running test executable, without its folder; the code under test is
// expected to ask the resource for this name.
QString OwnExeName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

// Lets QTest data columns hold an optional resource, so a row can stand for an executable with no
// version resource at all.
Q_DECLARE_METATYPE(std::optional<VersionResource>)

class TestProductInfo : public QObject
{
    Q_OBJECT

private slots:
    void readerFillsEachKeyFromTheUsEnglishTable();
    void readerLeavesEverythingEmptyWithoutAResource();
    void productValues_data();
    void productValues();
    void exeVersion_data();
    void exeVersion();
    void builtInResourceCarriesTheProjectVersion();
    void userFilesFolder_data();
    void userFilesFolder();
};

void TestProductInfo::readerFillsEachKeyFromTheUsEnglishTable()
{
    // Every field the reader fills is given here except InternalName, which only the other
    // language's table carries; the expected list therefore holds an empty InternalName.
    VersionResource resource = ResourceWith({
        {"CompanyName", "Maker"},
        {"FileDescription", "Description"},
        {"FileVersion", "3.1.4.1"},
        {"LegalCopyright", "(C) Maker"},
        {"LegalTradeMarks", "TM"},
        {"ProductName", "Product"},
        {"Comments", "https://maker.example"},
        {"LastCompiledTime", "today"},
    });
    // The same key in another language's table must not be read, nor fill the key the US table lacks.
    resource.strings.append({QStringLiteral("StringFileInfo\\040704E4\\InternalName"), QStringLiteral("Intern")});
    resource.strings.append({QStringLiteral("StringFileInfo\\040704E4\\CompanyName"), QStringLiteral("Hersteller")});
    const FakeVersionResource source(resource);

    TEPInfoExe reader(source);
    // LangId is already 0409 right after construction, before Execute has read anything.
    QCOMPARE(reader.LangId, QStringLiteral("0409"));
    // ExeName must be set before Execute; the fake records it as askedFor, so the name handed to
    // the resource is checked as well as the values.
    reader.ExeName = QStringLiteral("farolin");
    reader.Execute();
    QCOMPARE(source.askedFor, QStringLiteral("farolin"));
    // The fields are gathered in one list so that a single comparison shows every mismatch; the
    // order matches expected, with InternalName fourth.
    const QStringList got{reader.CompanyName,  reader.FileDescription, reader.FileVersion,
                          reader.InternalName, reader.LegalCopyright,  reader.LegalTradeMarks,
                          reader.ProductName,  reader.Comments,        reader.LastCompiledTime};
    const QStringList expected{"Maker",   "Description",           "3.1.4.1", "", "(C) Maker", "TM",
                               "Product", "https://maker.example", "today"};
    QCOMPARE(got, expected);
}

void TestProductInfo::readerLeavesEverythingEmptyWithoutAResource()
{
    const FakeVersionResource source(std::nullopt);
    TEPInfoExe reader(source);
    reader.ExeName = QStringLiteral("farolin");
    reader.Execute();
    const QStringList got{reader.CompanyName,  reader.FileDescription, reader.FileVersion,
                          reader.InternalName, reader.LegalCopyright,  reader.LegalTradeMarks,
                          reader.ProductName,  reader.Comments,        reader.LastCompiledTime};
    // QStringList(9) is nine empty strings: with no resource every field stays empty, Execute does
    // not throw, and LangId keeps its default.
    QCOMPARE(got, QStringList(9));
    QCOMPARE(reader.LangId, QStringLiteral("0409"));
}

void TestProductInfo::productValues_data()
{
    QTest::addColumn<std::optional<VersionResource>>("resource");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("versionKey");
    QTest::addColumn<QString>("webAddress");
    QTest::newRow("full version, no comments")
        << std::optional(ResourceWith({{"FileVersion", "1.0.0.12"}})) << "1.0.0.12"
        << "1.0" << kMakerWebAddress;
    // With only two characters, 7., the key is the whole text, and a Comments value replaces the
    // default web address.
    QTest::newRow("version shorter than three characters")
        << std::optional(ResourceWith({{"FileVersion", "7."}, {"Comments", "https://other.example"}})) << "7."
        << "7."
        << "https://other.example";
    QTest::newRow("no resource") << std::optional<VersionResource>() << ""
                                 << "" << kMakerWebAddress;
}

void TestProductInfo::productValues()
{
    QFETCH(std::optional<VersionResource>, resource);
    QFETCH(QString, fileVersion);
    QFETCH(QString, versionKey);
    QFETCH(QString, webAddress);
    // A fresh folder as XDG_CONFIG_HOME keeps the folder that ReadProductInfo creates out of the
    // shared settings; the variable is set back at the end of the test.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    const FakeVersionResource source(resource);
    ProductInfo info;
    // Returns the settings folder, expected under XDG_CONFIG_HOME as Kelvarn/Farolin with a
    // trailing slash and already created.
    const QString folder = ReadProductInfo(info, source);
    QCOMPARE(source.askedFor, OwnExeName());
    QCOMPARE(info.ProductFileVersion, fileVersion);
    QCOMPARE(info.ProductVersionKey, versionKey);
    QCOMPARE(info.ProductWebAddress, webAddress);
    QCOMPARE(folder, config.path() + QStringLiteral("/Kelvarn/Farolin/"));
    QVERIFY(QFileInfo(folder).isDir());
    qputenv("XDG_CONFIG_HOME", TestSettingsFolder::path().toLocal8Bit());
}

void TestProductInfo::exeVersion_data()
{
    QTest::addColumn<std::optional<VersionResource>>("resource");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fixed version, not the text")
        << std::optional(ResourceWith({{"FileVersion", "9.9.9.9"}}, (2u << 16) | 5u, (0u << 16) | 301u)) << "2.5.0.301";
    // Each half is read unsigned: 0xFFFF0001 gives 65535 and 1, and 0x8000FFFF gives 32768 and
    // 65535, so no part comes out negative.
    QTest::newRow("parts are unsigned 16-bit")
        << std::optional(ResourceWith({}, 0xFFFF0001u, 0x8000FFFFu)) << "65535.1.32768.65535";
    QTest::newRow("no resource") << std::optional<VersionResource>() << "0.0.0.0";
}

void TestProductInfo::exeVersion()
{
    QFETCH(std::optional<VersionResource>, resource);
    QFETCH(QString, expected);
    const FakeVersionResource source(resource);
    QCOMPARE(GetExeVersion(source), expected);
    // Only the file name part of what was asked for is compared, so a full path to this executable
    // also passes.
    QCOMPARE(QFileInfo(source.askedFor).fileName(), OwnExeName());
}

void TestProductInfo::builtInResourceCarriesTheProjectVersion()
{
    // The default-constructed reader and GetExeVersion without an argument read the resource built
    // into this test executable itself.
    TEPInfoExe reader;
    reader.ExeName = OwnExeName();
    reader.Execute();
    QCOMPARE(reader.CompanyName, kMakerFullName);
    QVERIFY(!reader.FileVersion.isEmpty());
    // The text and the numbers are generated separately from the one project version.
    QCOMPARE(GetExeVersion(), reader.FileVersion);
    QVERIFY(GetExeVersion() != QStringLiteral("0.0.0.0"));

    // The built-in resource answers only for this executable's own name; any other name gets
    // nothing.
    QVERIFY(!BuiltInVersionResource().read(QStringLiteral("someone-else")).has_value());
}

void TestProductInfo::userFilesFolder_data()
{
    // system: "folder" has Kelvarn/Farolin, "bare" lacks it, "blocked" is a regular file, "none" is not named.
    // machine: the machine-wide UserFilesPath under version key 1.0: "folder" has Kelvarn/Farolin, "bare" lacks it,
    // "other key" is set under 2.0 only, "none" is not set. The machine-wide folder is named "shared" unless the
    // row names it otherwise.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("machineFolderName");
    // A missing Kelvarn/Farolin under the system folder is created, and that folder is still
    // chosen.
    QTest::newRow("system folder present") << "folder"
                                           << "folder"
                                           << "system" << QString();
    QTest::newRow("system folder made") << "bare"
                                        << "folder"
                                        << "system" << QString();
    // A system folder that is named but cannot be used falls straight back to the exe folder; the
    // machine-wide value is not consulted, though it has the folder.
    QTest::newRow("system folder cannot be made") << "blocked"
                                                  << "folder"
                                                  << "exe" << QString();
    QTest::newRow("machine value") << "none"
                                   << "folder"
                                   << "machine" << QString();
    // A folder name holding a comma and a semicolon must come back whole from the ini value.
    QTest::newRow("machine value with a comma and a semicolon") << "none"
                                                                << "folder"
                                                                << "machine"
                                                                << "NC, programs; shop floor";
    // The machine-wide value counts only when Kelvarn/Farolin already exists under it; the search
    // does not create it there.
    QTest::newRow("machine value without the folder") << "none"
                                                      << "bare"
                                                      << "exe" << QString();
    // A value stored under 2.0 is not read when the version key asked for is 1.0.
    QTest::newRow("machine value of another version") << "none"
                                                      << "other key"
                                                      << "exe" << QString();
    QTest::newRow("nothing") << "none"
                             << "none"
                             << "exe" << QString();
}

void TestProductInfo::userFilesFolder()
{
    QFETCH(QString, system);
    QFETCH(QString, machine);
    QFETCH(QString, expected);
    QFETCH(QString, machineFolderName);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString systemFolder = root.filePath(QStringLiteral("config"));
    const QString machineFolder =
        root.filePath(machineFolderName.isEmpty() ? QStringLiteral("shared") : machineFolderName);
    // The exe folder carries a trailing slash because that is the exact form expected back when
    // nothing else applies.
    const QString exeFolder = root.filePath(QStringLiteral("bin")) + u'/';
    QVERIFY(QDir().mkpath(exeFolder));
    QVERIFY(QDir().mkpath(systemFolder));
    QVERIFY(QDir().mkpath(machineFolder));
    if (system == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(systemFolder + QStringLiteral("/Kelvarn/Farolin")));
    if (system == QLatin1String("blocked")) {
        // A regular file named Kelvarn occupies the path that the search would have to create as a
        // folder.
        QFile blocker(systemFolder + QStringLiteral("/Kelvarn"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    if (machine == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(machineFolder + QStringLiteral("/Kelvarn/Farolin")));

    // The machine-wide file as an administrator writes it, in this row's own folder.
    const QString machineSettings = root.filePath(QStringLiteral("etc"));
    if (machine != QLatin1String("none")) {
        const QString version = machine == QLatin1String("other key") ? QStringLiteral("2.0") : QStringLiteral("1.0");
        QVERIFY(QDir().mkpath(machineSettings + QStringLiteral("/Kelvarn Software")));
        QFile file(machineSettings + QStringLiteral("/Kelvarn Software/Farolin.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One section named after the version key with a UserFilesPath entry, for example [1.0]
        // then UserFilesPath=<root>/shared.
        const QByteArray text = "[" + version.toUtf8() + "]\nUserFilesPath=" + machineFolder.toUtf8() + "\n";
        QCOMPARE(file.write(text), text.size());
    }

    // An empty system folder means none is named; machineSettings is passed even in rows where no
    // file was written.
    const UserFilesPlaces places{system == QLatin1String("none") ? QString() : systemFolder, machineSettings,
                                 exeFolder};
    const QString found =
        FindUserFilesPath(kMakerFullName, kProductName, kMakerShortName, QStringLiteral("1.0"), places);
    const QString wanted = expected == QLatin1String("system")    ? systemFolder + QStringLiteral("/Kelvarn/Farolin/")
                           : expected == QLatin1String("machine") ? machineFolder + QStringLiteral("/Kelvarn/Farolin/")
                                                                  : exeFolder;
    QCOMPARE(found, wanted);
    QVERIFY(QFileInfo(found).isDir());
    // Kelvarn exists under the machine folder only where the row made it, which shows that no
    // search, including one ending at the exe folder, creates it there.
    QCOMPARE(QFileInfo::exists(machineFolder + QStringLiteral("/Kelvarn")), machine == QLatin1String("folder"));
}

QTEST_GUILESS_MAIN(TestProductInfo)
#include "tst_productinfo.moc"
