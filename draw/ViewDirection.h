#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where the picture of a toolpath is seen from. Top looks down the Z axis onto XY; a lathe's top is its working
// plane, Z across and X (a radius) up. Front looks along Y onto XZ, side along X onto YZ, and oblique is an
// isometric view from the front right above.
enum class ViewDirection { Top, Front, Side, Oblique };

// The names farolin-cli takes: "top", "front", "side", "iso".
QString ViewDirectionName(ViewDirection direction);
std::optional<ViewDirection> ViewDirectionFromName(QStringView name);
