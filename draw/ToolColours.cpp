#include "draw/ToolColours.h"

namespace {

// Okabe and Ito: orange, bluish green, vermillion, reddish purple, and the one that suits the background.
constexpr QRgb kShared[] = {0xe69f00, 0x009e73, 0xd55e00, 0xcc79a7};
constexpr QRgb kOnDark[] = {0xf0e442, 0x56b4e9};
constexpr QRgb kOnLight[] = {0x0072b2, 0x56b4e9};
constexpr size_t kShades = 1 + std::size(kShared) + std::size(kOnDark);

} // namespace

QColor ToolColours::of(const DrawStyle& style, size_t toolIndex, size_t toolCount)
{
    const size_t shade = toolCount <= 1 ? 0 : toolIndex % kShades;
    if (shade == 0)
        return style.feed;
    if (shade <= std::size(kShared))
        return QColor(kShared[shade - 1]);
    const bool dark = style.background.lightness() < 128;
    return QColor((dark ? kOnDark : kOnLight)[shade - 1 - std::size(kShared)]);
}
