/*
 * Prepares the material for a new billet: turning builds the lathe profile and stops there, while
 * the other modes size the height grid and reset the slice range to match it.
 */
#include "motion/billet/billet_grid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace trunovo::motion {

void InitBilletGrid(GraphicsState& graphics, bool turningMode, HeightGrid& grid, LatheProfile& lathe) {
    if (turningMode) {
        BuildLatheProfile(lathe, graphics, true);
        return;
    }
    const auto width = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(graphics.PlanBilletWidth) + 1,
                                                               std::numeric_limits<int>::max()));
    grid.Allocate(width, graphics.PlanBilletHeight, graphics.SideBilletHeight);
    graphics.SliceFirstColumn = 0;
    graphics.SliceFirstRow = 0;
    // Read back from the grid because Allocate may clamp the size; a plan 300 wide gives 301
    // columns, so the last is 300.
    graphics.SliceLastColumn = grid.Width() - 1;
    graphics.SliceLastRow = grid.Height() - 1;
}

void MakeRoundBillet(const GraphicsState& graphics, HeightGrid& grid) {
    shared::MakeRoundBilletGrid(grid.Cells(), grid.Width() - 1, grid.Height(), graphics.SideBilletHeight);
}

}  // namespace trunovo::motion
