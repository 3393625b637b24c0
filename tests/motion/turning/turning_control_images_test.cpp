// The turning view after a facing, two turning passes and a boring pass on
// the fixture's steel bar, against stored control images of the plan and
// the 3-D form. The passes are tool positions as the simulation timer
// hands them over, half a millimetre apart, with the shipped roughing and
// boring tools; the roughing tool is parked off the part at the end, so
// its picture stands beside it.
//
// With TRUNOVO_REGENERATE_GOLDEN set the run writes the control images
// instead of comparing: do that on purpose, and look at them first.
#include <gtest/gtest.h>

#include <cmath>

#include "motion/turning/turning_view_fixture.h"
#include "support/control_image.h"

namespace trunovo::motion {
namespace {

const std::string kTurningFolder = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/turning_passes";

struct TurningPasses : ::testing::Test, testing::TurningViewFixture {
    // From (x0, z0) to (x1, z1) in steps of at most half a millimetre.
    void Feed(float x0, float z0, float x1, float z1) {
        const float length = std::max(std::fabs(x1 - x0), std::fabs(z1 - z0));
        const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.5f)));
        for (int n = 0; n <= steps; ++n) {
            const float t = static_cast<float>(n) / static_cast<float>(steps);
            At(x0 + (x1 - x0) * t, z0 + (z1 - z0) * t);
        }
    }
    void Roughing() {
        UseShippedTool("ROUGHING", true);
        // The tip's place in its picture, as the tool pictures work it out
        // from the design's shifts at this scale.
        tooling.Current.TurnToolShift = {1.0f, -0.5f};
    }
};

TEST_F(TurningPasses, PlanAnd3dFormsMatchTheirControlImages) {
    ShadeSteel();
    Roughing();
    At(25, 5);
    Feed(22, -1, 3, -1);    // facing 1 mm off the end
    Feed(16, 1, 16, -50);   // turning to 32 mm across
    Feed(25, -50, 25, 1);
    Feed(12, 1, 12, -25);   // and to 24 mm
    Feed(25, -25, 25, 5);

    UseShippedTool("BORING", false);
    tooling.Current.TurnToolShift = {0.0f, -10.0f};
    Feed(4, 5, 4, -20);     // a bore 8 mm across, 20 deep
    Feed(4, -20, 4, 5);

    Roughing();
    At(25, 10);
    ASSERT_FALSE(cut.MaterialCut);
    ASSERT_LT(lathe.Records[20].Outer, kAcross);
    ASSERT_GT(lathe.Records[20].Bore, 0);
    ::trunovo::testing::ExpectControlImage(display.Image4.Image(), kTurningFolder, "plan");

    Switches().View3d = true;
    view.RedrawTurningView();
    ::trunovo::testing::ExpectControlImage(display.Image4.Image(), kTurningFolder, "view3d");
}

}  // namespace
}  // namespace trunovo::motion
