/*
 * Maps each view direction to its lowercase name and back through one table, so both lookups
 * always agree.
 */
#include "draw/ViewDirection.h"

namespace {

constexpr std::pair<ViewDirection, const char16_t*> kNames[] = {
    {ViewDirection::Top, u"top"},
    {ViewDirection::Front, u"front"},
    {ViewDirection::Side, u"side"},
    {ViewDirection::Oblique, u"iso"},
};

} // namespace

QString ViewDirectionName(ViewDirection direction)
{
    for (const auto& [value, name] : kNames) {
        if (value == direction)
            return QString::fromUtf16(name);
    }
    // Reached only by a value outside the table's four, which gets the empty name.
    return {};
}

std::optional<ViewDirection> ViewDirectionFromName(QStringView name)
{
    for (const auto& [value, text] : kNames) {
        // Case is ignored, so "TOP" and "Iso" both match; the oblique view answers to iso.
        if (name.compare(QStringView(text), Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}
