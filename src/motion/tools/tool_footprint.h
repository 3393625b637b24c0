#pragma once
// The tool's footprint as the slice view draws it: for every column
// distance i and row distance d from the tool's centre, how far above the
// tip the tool's surface stands there, in side pixels, or kFootprintUsed
// (1000) where (i, d) lies outside the tool. SetupToolProfile sizes the
// table and marks every cell outside; these fill the tool's cells.
#include <cstdint>

#include "motion/tools/tool_setup.h"

namespace trunovo::motion {

// Cell (column i, row d); kFootprintUsed outside the table. Rows are stored
// one after the other, so a walk along a row stays in memory order.
std::int32_t FootprintCell(const ToolShape& tool, int i, int d);

// Milling: for each row i of the quarter circle and each column j short of
// that row's length, cell (j, i) takes round(profile line
// round(sqrt(i^2 + j^2))), 0 where the profile has no such line. The cut
// progress bar's maximum counts the cells filled.
void Toolhole(ToolShape& tool);

// Punching: a "#" punch is round and filled as a milling tool (the
// progress bar left alone); every cell of any other punch becomes 0.
void BuildToolFootprint(ToolShape& tool, bool roundPunch);

// The fill the machine asks for, after SetupToolProfile built the tool.
inline void FillToolFootprint(ToolShape& tool, bool punchMachine, bool roundPunch) {
    if (punchMachine)
        BuildToolFootprint(tool, roundPunch);
    else
        Toolhole(tool);
}

}  // namespace trunovo::motion
