#pragma once
// How the simulation panel is shared between the plan view and, on a mill
// or punch with the side view selected, the side view, and how much of it
// the billet is fitted into. The billet's proportions decide: a panel
// taller than the billet's shape stacks the views and gives the billet
// half the height; a wider one puts them side by side and gives it half
// the width. A lathe's billet has the whole panel.
#include <string>

#include "services/run/window_layout.h"

namespace trunovo::app {

using services::PanelBox;

struct SimPanelFit {
    // The room CalculateGraphicsScale fits the billet into.
    int ViewAreaWidth = 0, ViewAreaHeight = 0;
    // Within the simulation panel.
    PanelBox PlanViewPanel, SideViewPanel;
};

struct SimPanelInput {
    int PanelWidth = 0, PanelHeight = 0;  // the simulation panel
    // The billet's length and width as the settings (or the part zoom)
    // hold them; a size that is no number above 0 counts as 1.
    std::string BilletLength, BilletWidth;
    bool SideView = false;
    bool Turning = false;
    bool Punch = false;
};

SimPanelFit FixSimPanelSize(const SimPanelInput& in);

}  // namespace trunovo::app
