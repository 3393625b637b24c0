/*
 * Divides the simulation panel between plan and side view by comparing the panel's proportions
 * with the billet's, and reports both the panels' boxes and the room the billet is fitted into.
 */
#include "app/views/sim_panel_layout.h"

#include "motion/display/graphics_scale.h"

namespace trunovo::app {

using services::PanelBox;

namespace {

// Guards the divisions below; a positive size under 1, such as 0.5, is kept.
double AtLeastOne(const std::string& text) {
    const double value = motion::BilletNumber(text);
    return value > 0 ? value : 1.0;
}

PanelBox Box(int left, int top, int width, int height) { return {left, top, width, height, true}; }

}  // namespace

SimPanelFit FixSimPanelSize(const SimPanelInput& in) {
    const int w = in.PanelWidth;
    const int h = in.PanelHeight;
    const double length = AtLeastOne(in.BilletLength);
    const double width = AtLeastOne(in.BilletWidth);

    SimPanelFit fit;
    // An 800 by 600 panel with a 200 by 100 billet compares 6 with 4, so it counts as tall and the
    // fit area is 800 by 300.
    const bool tall = static_cast<double>(h) / width > static_cast<double>(w) / length;
    if (tall) {
        fit.ViewAreaWidth = w;
        fit.ViewAreaHeight = h / 2;
    } else {
        fit.ViewAreaWidth = w / 2;
        fit.ViewAreaHeight = h;
    }

    if (!in.SideView || in.Turning) {
        fit.PlanViewPanel = Box(0, 0, w, h);
        if (in.Turning) {
            fit.ViewAreaWidth = w;
            fit.ViewAreaHeight = h;
        }
        return fit;
    }
    if (tall || in.Punch) {
        const int sideHeight = in.Punch ? h / 4 : h / 2;
        // Dividing first can leave up to 3 pixels unused at the bottom: 602 gives 150 and 450.
        const int planHeight = in.Punch ? h / 4 * 3 : h / 2;
        fit.SideViewPanel = Box(0, 0, w, sideHeight);
        fit.PlanViewPanel = Box(0, sideHeight, w, planHeight);
    } else {
        fit.SideViewPanel = Box(0, 0, w / 2, h);
        fit.PlanViewPanel = Box(w / 2, 0, w / 2, h);
    }
    return fit;
}

}  // namespace trunovo::app
