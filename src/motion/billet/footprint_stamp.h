#pragma once
// Stamping the current tool into the height grid at a plan pixel: every
// cell under the tool is lowered to the tool's cutting height there, and
// never raised.
#include <cstdint>

#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/graphics_state.h"
#include "motion/tools/tool_setup.h"

namespace trunovo::motion {

struct StampTarget {
    HeightGrid& Grid;
    CutState& Cut;
    const ToolShape& Tool;
    const GraphicsState& Graphics;
    HeidenhainGraphics Heidenhain;
    bool StartupFinished = true;
};

// One cell: lowers it to the value (not below 0) when that is below
// LastCellValue, as GetCell left it; a cell in the grid marks MaterialCut
// while the tool is within 2 pixels of the top; the Heidenhain plan is
// painted in its graphics choice 6.
void SetCell(StampTarget& target, int x, int y, std::int32_t value);

// The tool at plan pixel (x, y), its tip at Cut.ToolZpx: each cell of its
// footprint goes down to SideBillet height + ToolZpx + the profile's offset
// at that radius. A tool above the billet (ToolZpx > 0) cuts nothing. A
// stamp that repeats the previous one (same cell, depth, tool and material)
// changes nothing and keeps the previous MaterialCut. On a punch-and-nibble
// machine a tool without the "#" mark stamps its punch shape instead.
// While the Heidenhain parameter mode is on, the rings are walked cell by
// cell at the tip's height, so that its plan view can follow.
void StampToolProfile(StampTarget& target, int x, int y);

// The punch shape at (x, y), at the tip's height; only after start-up and
// for a punch of at least 3 pixels.
void StampPunch(StampTarget& target, int x, int y);

}  // namespace trunovo::motion
