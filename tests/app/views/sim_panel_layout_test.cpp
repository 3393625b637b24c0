// How the simulation panel is shared between the plan and side views, and
// the room the billet is fitted into.
#include "app/views/sim_panel_layout.h"

#include <gtest/gtest.h>

namespace trunovo::app {

using services::PanelBox;
namespace {

PanelBox Shown(int left, int top, int width, int height) { return {left, top, width, height, true}; }

TEST(FixSimPanelSize, TheBilletsShapeDecidesHowThePanelIsShared) {
    struct Case {
        const char* name;
        SimPanelInput in;
        int areaWidth, areaHeight;
        PanelBox plan, side;
    } const cases[] = {
        // 600 / 100 > 800 / 200: a panel taller than the billet.
        {"tall mill", {800, 600, "200", "100", false, false, false}, 800, 300, Shown(0, 0, 800, 600), {}},
        // 600 / 200 < 800 / 100: a wide one.
        {"wide mill", {800, 600, "100", "200", false, false, false}, 400, 600, Shown(0, 0, 800, 600), {}},
        {"equal is wide", {800, 600, "800", "600", false, false, false}, 400, 600, Shown(0, 0, 800, 600), {}},
        {"odd sizes", {801, 601, "200", "100", false, false, false}, 801, 300, Shown(0, 0, 801, 601), {}},
        {"tall side view", {800, 600, "200", "100", true, false, false}, 800, 300, Shown(0, 300, 800, 300),
         Shown(0, 0, 800, 300)},
        {"wide side view", {800, 600, "100", "200", true, false, false}, 400, 600, Shown(400, 0, 400, 600),
         Shown(0, 0, 400, 600)},
        {"punch stacks a quarter", {800, 600, "100", "200", true, false, true}, 400, 600, Shown(0, 150, 800, 450),
         Shown(0, 0, 800, 150)},
        {"punch without side view", {800, 600, "100", "200", false, false, true}, 400, 600,
         Shown(0, 0, 800, 600), {}},
        // A lathe has no side view, and its billet has the whole panel.
        {"lathe", {800, 600, "200", "100", true, true, false}, 800, 600, Shown(0, 0, 800, 600), {}},
        // Sizes that are no number above 0 count as 1.
        {"zero length", {800, 600, "0", "100", false, false, false}, 400, 600, Shown(0, 0, 800, 600), {}},
        {"unparsable width", {800, 600, "200", "abc", false, false, false}, 800, 300, Shown(0, 0, 800, 600), {}},
        {"negative", {800, 600, "-5", "-5", false, false, false}, 400, 600, Shown(0, 0, 800, 600), {}},
        {"comma", {800, 600, "200,5", "100", false, false, false}, 800, 300, Shown(0, 0, 800, 600), {}},
        {"no panel", {0, 0, "200", "100", false, false, false}, 0, 0, Shown(0, 0, 0, 0), {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SimPanelFit fit = FixSimPanelSize(k.in);
        EXPECT_EQ(fit.ViewAreaWidth, k.areaWidth);
        EXPECT_EQ(fit.ViewAreaHeight, k.areaHeight);
        EXPECT_EQ(fit.PlanViewPanel, k.plan);
        EXPECT_EQ(fit.SideViewPanel, k.side);
    }
}

}  // namespace
}  // namespace trunovo::app
