#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The version resource the program carries: the string table 040904E4 and the fixed numeric file version.
// Linux executables have none of their own, so the build gives the program one from the project's version.
struct VersionResource {
    // Keys such as "FileVersion", "Comments", under the sub-block names "StringFileInfo\040904E4\<key>".
    QString value(const QString& subBlock) const;
    QList<std::pair<QString, QString>> strings; // sub-block name and text
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
};

// Where the program's version resource comes from; tests replace it by a missing or different one.
class VersionResourceSource
{
public:
    virtual ~VersionResourceSource() = default;
    // The resource of the named executable, or nothing when it has none.
    virtual std::optional<VersionResource> read(const QString& exeName) const = 0;
};

// The resource built into this program.
const VersionResourceSource& BuiltInVersionResource();

// Reads the text values of an executable's version resource.
class TEPInfoExe
{
public:
    explicit TEPInfoExe(const VersionResourceSource& source = BuiltInVersionResource());

    void Execute();

    QString LangId;
    QString ExeName;
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString ProductName;
    QString Comments;
    QString LastCompiledTime;

private:
    const VersionResourceSource& m_source;
};

inline const QString kMakerFullName = QStringLiteral("Kelvarn Software");
inline const QString kMakerShortName = QStringLiteral("Kelvarn");
inline const QString kProductName = QStringLiteral("Farolin");
inline const QString kMakerWebAddress = QStringLiteral("https://www.kelvarn.example/farolin");

// The product values read once at start-up.
struct ProductInfo {
    QString ProductFileVersion;
    QString ProductVersionKey;
    QString ProductWebAddress;
};

// Fills the product values and returns the user files folder, ending with "/".
QString ReadProductInfo(ProductInfo& info, const VersionResourceSource& source = BuiltInVersionResource());

// The places the user files folder is looked for, in this order: the system's folder (the user's configuration
// folder; empty when the system names none), then the value "UserFilesPath" in the section named by the version key
// of the machine-wide file "<maker full name>/<product>.ini" in the machine's settings folder (standing in for
// HKEY_LOCAL_MACHINE), then the executable's folder.
struct UserFilesPlaces {
    QString systemFolder;
    QString machineSettingsFolder;
    QString executableFolder; // ending with "/"
};

// The system's own places for the running program.
UserFilesPlaces SystemUserFilesPlaces();

// The folder of the settings file, ending with "/".
QString FindUserFilesPath(const QString& makerFullName, const QString& productName, const QString& makerShortName,
                          const QString& versionKey);
QString FindUserFilesPath(const QString& makerFullName, const QString& productName, const QString& makerShortName,
                          const QString& versionKey, const UserFilesPlaces& places);

// The fixed numeric version, "major.minor.release.build"; "0.0.0.0" without a resource.
QString GetExeVersion(const VersionResourceSource& source = BuiltInVersionResource());
