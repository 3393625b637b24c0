#pragma once
// The material a run has cut, carried across a rebuild of the billet at
// another graphics scale (a zoom or a resize of the window): the rebuild
// sizes a fresh grid to the new scale, and the cut is then drawn into it
// again from a copy taken before.
#include "motion/billet/height_grid.h"
#include "motion/display/graphics_state.h"
#include "motion/turning/lathe_profile.h"

namespace trunovo::motion {

struct KeptCut {
    bool Turning = false;
    HeightGrid Grid;
    LatheProfile Lathe;
    // The billet's plan and side sizes in pixels and the scale they were
    // drawn at: a rebuild of another billet keeps nothing.
    int PlanWidth = 0, PlanHeight = 0, SideHeight = 0;
    float Scale = 0;
};

KeptCut KeepCut(const GraphicsState& graphics, bool turning, const HeightGrid& grid, const LatheProfile& lathe);

// Lowers each cell (or lathe column) of the fresh material to the kept one
// at the same place of the billet, heights scaled to the new side view.
// Nothing happens when the billet is not the same in millimetres, or
// either picture is empty.
void CarryCut(const KeptCut& kept, const GraphicsState& graphics, HeightGrid& grid, LatheProfile& lathe);

}  // namespace trunovo::motion
