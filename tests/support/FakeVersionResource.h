#pragma once

#include "settings/ProductInfo.h"

// A version resource held by a test: missing, or with the given table entries and fixed version.
class FakeVersionResource : public VersionResourceSource
{
public:
    explicit FakeVersionResource(std::optional<VersionResource> held = std::nullopt) : resource(std::move(held)) {}

    std::optional<VersionResource> read(const QString& exeName) const override
    {
        askedFor = exeName;
        return resource;
    }

    std::optional<VersionResource> resource;
    mutable QString askedFor;
};

// A resource whose string table holds the given keys of 040904E4 and whose fixed version is ms.ls.
inline VersionResource ResourceWith(const QList<std::pair<QString, QString>>& strings, quint32 ms = 0, quint32 ls = 0)
{
    VersionResource resource;
    for (const auto& [key, text] : strings)
        resource.strings.append({QStringLiteral("StringFileInfo\\040904E4\\") + key, text});
    resource.fileVersionMS = ms;
    resource.fileVersionLS = ls;
    return resource;
}
