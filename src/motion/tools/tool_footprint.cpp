/*
 * Fills the tool's footprint table by turning the profile around the centre: each cell takes the
 * profile line at its rounded distance from there. Toolhole and BuildToolFootprint share this
 * fill, and both need the table, quarter circle and profile to be set up first.
 */
#include "motion/tools/tool_footprint.h"

#include <algorithm>
#include <cmath>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

// The profile's line at a radius; a radius past its end stands at the tip.
std::int32_t ProfileLine(const ToolProfile& profile, int radius) {
    if (radius < 0 || static_cast<std::size_t>(radius) >= profile.MillOffsets.size()) return 0;
    return profile.MillOffsets[static_cast<std::size_t>(radius)];
}

// Checks column and row against the stride separately, since a column past the stride would
// otherwise land in the next row.
bool InTable(const ToolShape& tool, int i, int d) {
    const int stride = tool.FootprintStride();
    return i >= 0 && d >= 0 && i < stride && d < stride &&
           static_cast<std::size_t>(d) * stride + i < tool.Footprint.size();
}

// Fills the quarter circle's cells from the profile; the cells filled.
int FillFromProfile(ToolShape& tool) {
    int filled = 0;
    const int stride = tool.FootprintStride();
    // An empty quarter circle gives -1, so no row is filled and the count is 0.
    const int rows = std::min(tool.QuarterCircleLast, static_cast<int>(tool.QuarterCircle.size()) - 1);
    for (int i = 0; i <= rows; ++i) {
        const int length = std::min(tool.QuarterCircle[static_cast<std::size_t>(i)].X, stride);
        for (int j = 0; j < length; ++j) {
            if (!InTable(tool, j, i)) break;
            const int radius = shared::RoundHalfEven(std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j));
            tool.Footprint[static_cast<std::size_t>(i) * stride + j] = ProfileLine(tool.Profile, radius);
            ++filled;
        }
    }
    return filled;
}

}  // namespace

std::int32_t FootprintCell(const ToolShape& tool, int i, int d) {
    if (!InTable(tool, i, d)) return kFootprintUsed;
    return tool.Footprint[static_cast<std::size_t>(d) * tool.FootprintStride() + i];
}

void Toolhole(ToolShape& tool) {
    tool.Profile.PixelCutBarMax = 0;
    tool.Profile.PixelCutBarMax += FillFromProfile(tool);
}

void BuildToolFootprint(ToolShape& tool, bool roundPunch) {
    if (roundPunch)
        FillFromProfile(tool);
    else
        std::fill(tool.Footprint.begin(), tool.Footprint.end(), 0);
}

}  // namespace trunovo::motion
