#pragma once
// The material model of a new billet, sized from the billet's rectangles as
// they stand: the height grid of a milling or punching billet, or the lathe
// profile of a turned part.
#include "motion/billet/height_grid.h"
#include "motion/display/graphics_state.h"
#include "motion/turning/lathe_profile.h"

namespace trunovo::motion {

// Lathe: every profile record uncut and changed. Otherwise the grid is
// (PlanBillet width + 1) x PlanBillet height cells at the side view's full
// height, and the slice view's range covers it.
void InitBilletGrid(GraphicsState& graphics, bool turningMode, HeightGrid& grid, LatheProfile& lathe);

// A round milling billet: material only inside the ellipse inscribed in the
// plan view (called after InitBilletGrid).
void MakeRoundBillet(const GraphicsState& graphics, HeightGrid& grid);

}  // namespace trunovo::motion
