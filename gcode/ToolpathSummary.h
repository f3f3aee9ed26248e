#pragma once

#include "gcode/Toolpath.h"

#include <QJsonObject>

// The toolpath in numbers, for scripts: one JSON object with
//   "extents": {"x": [min, max], "y": [min, max], "z": [min, max]}   mm, a lathe's x as a radius
//   "feed_mm", "rapid_mm", "estimated_s", "lathe", "cut_short",
//   "skipped": [{"line": n, "text": "...", "reason": "..."}]          the listed ones, in line order
// and beside them "skipped_count" (all of them), "segments", "holes", "machine_guessed", "rapid_rate" (mm/min, the
// reader's, which "estimated_s" assumes), "notes": [{"line": n, "note": "..."}] and
//   "tools": [{"tool": n, "feed_mm", "rapid_mm", "estimated_s", "extents"}]   each tool that moves, in order of use
// (tool 0 for moves before any tool is named). Lengths are rounded to 0.1 um, times to 0.01 s.
QJsonObject ToolpathSummary(const Toolpath& path);
