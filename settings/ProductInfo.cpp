#include "settings/ProductInfo.h"

#include "settings/BuiltInVersion.h"
#include "settings/IniStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

// The sub-block of one text value in the string table of a language and code page 1252.
QString StringTableEntry(const QString& langId, const char* key)
{
    return QStringLiteral("StringFileInfo\\") + langId + QStringLiteral("04E4\\") + QLatin1String(key);
}

// The program's own resource is compiled in, so it answers only for the running executable's name.
class CompiledInResource : public VersionResourceSource
{
public:
    CompiledInResource()
    {
        const std::pair<const char*, const char*> strings[] = {
            {"CompanyName", BuiltInVersion::kCompanyName},
            {"FileDescription", BuiltInVersion::kFileDescription},
            {"FileVersion", BuiltInVersion::kFileVersion},
            {"InternalName", BuiltInVersion::kInternalName},
            {"LegalCopyright", BuiltInVersion::kLegalCopyright},
            {"LegalTradeMarks", BuiltInVersion::kLegalTradeMarks},
            {"ProductName", BuiltInVersion::kProductName},
            {"Comments", BuiltInVersion::kComments},
            {"LastCompiledTime", BuiltInVersion::kLastCompiledTime},
        };
        for (const auto& [key, text] : strings)
            m_resource.strings.append({StringTableEntry(QStringLiteral("0409"), key), QString::fromUtf8(text)});
        m_resource.fileVersionMS = (BuiltInVersion::kMajor << 16) | BuiltInVersion::kMinor;
        m_resource.fileVersionLS = (BuiltInVersion::kRelease << 16) | BuiltInVersion::kBuild;
    }

    std::optional<VersionResource> read(const QString& exeName) const override
    {
        if (exeName.isEmpty() ||
            QFileInfo(exeName).fileName() != QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            return std::nullopt;
        return m_resource;
    }

private:
    VersionResource m_resource;
};

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString VersionResource::value(const QString& subBlock) const
{
    for (const auto& [name, text] : strings) {
        if (name.compare(subBlock, Qt::CaseInsensitive) == 0)
            return text;
    }
    return QString();
}

const VersionResourceSource& BuiltInVersionResource()
{
    static const CompiledInResource resource;
    return resource;
}

TEPInfoExe::TEPInfoExe(const VersionResourceSource& source) : LangId(QStringLiteral("0409")), m_source(source) {}

void TEPInfoExe::Execute()
{
    const std::optional<VersionResource> resource = m_source.read(ExeName);
    if (!resource)
        return;
    const std::pair<const char*, QString*> keys[] = {
        {"CompanyName", &CompanyName},           {"FileDescription", &FileDescription},
        {"FileVersion", &FileVersion},           {"InternalName", &InternalName},
        {"LegalCopyright", &LegalCopyright},     {"LegalTradeMarks", &LegalTradeMarks},
        {"ProductName", &ProductName},           {"Comments", &Comments},
        {"LastCompiledTime", &LastCompiledTime},
    };
    for (const auto& [key, property] : keys)
        *property = resource->value(StringTableEntry(LangId, key));
}

QString ReadProductInfo(ProductInfo& info, const VersionResourceSource& source)
{
    TEPInfoExe reader(source);
    reader.ExeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    reader.Execute();
    info.ProductFileVersion = reader.FileVersion;
    info.ProductWebAddress = reader.Comments.isEmpty() ? kMakerWebAddress : reader.Comments;
    info.ProductVersionKey = info.ProductFileVersion.left(3);
    return FindUserFilesPath(kMakerFullName, kProductName, kMakerShortName, info.ProductVersionKey);
}

UserFilesPlaces SystemUserFilesPlaces()
{
    // The machine's settings folder Qt was built with (/etc/xdg on Debian), whatever the environment says.
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
            QLibraryInfo::path(QLibraryInfo::SettingsPath), WithTrailingSlash(QCoreApplication::applicationDirPath())};
}

QString FindUserFilesPath(const QString& makerFullName, const QString& productName, const QString& makerShortName,
                          const QString& versionKey)
{
    return FindUserFilesPath(makerFullName, productName, makerShortName, versionKey, SystemUserFilesPlaces());
}

QString FindUserFilesPath(const QString& makerFullName, const QString& productName, const QString& makerShortName,
                          const QString& versionKey, const UserFilesPlaces& places)
{
    const QString below = makerShortName + u'/' + productName;
    QString candidate;
    if (!places.systemFolder.isEmpty()) {
        candidate = WithTrailingSlash(QDir::cleanPath(places.systemFolder + u'/' + below));
        // No installer makes this folder on Linux, and the executable's folder is rarely writable there, so the
        // settings could never be saved unless the program makes it itself.
        QDir().mkpath(candidate);
    } else {
        // Read as the settings file is read: a "," or a ";" in the value is part of the path.
        const IniStore machine(places.machineSettingsFolder + u'/' + makerFullName + u'/' + productName +
                               QStringLiteral(".ini"));
        const QString value = machine.readString(versionKey, QStringLiteral("UserFilesPath"), QString());
        candidate =
            value.isEmpty() ? places.executableFolder : WithTrailingSlash(QDir::cleanPath(value + u'/' + below));
    }
    if (!QFileInfo(candidate).isDir())
        return places.executableFolder;
    return candidate;
}

QString GetExeVersion(const VersionResourceSource& source)
{
    const std::optional<VersionResource> resource = source.read(QCoreApplication::applicationFilePath());
    const quint32 high = resource ? resource->fileVersionMS : 0;
    const quint32 low = resource ? resource->fileVersionLS : 0;
    return QStringLiteral("%1.%2.%3.%4").arg(high >> 16).arg(high & 0xFFFFu).arg(low >> 16).arg(low & 0xFFFFu);
}
