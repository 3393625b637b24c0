// The slice view on a billet whose every cell stands at a random height
// (runs one cell long, faces mostly hidden by the rows in front), against
// control images: the band and the back buffer after a full redraw while
// the tool cuts among the rows, and after ticks of stamps redrawn as the
// graphics timer redraws them, for a steep and a shallow depth rise. The
// control images were drawn by the plain pass that copies every run whole,
// so a faster pass must give the same pixels.
//
// With TRUNOVO_REGENERATE_GOLDEN set the run writes the control images
// instead of comparing: do that on purpose, and look at them first.
#include <random>
#include <string>

#include "motion/billet/stamp_plan.h"
#include "motion/slice_view/slice_view_fixture.h"
#include "support/control_image.h"

namespace trunovo::motion {
namespace {

const std::string kRandomBilletFolder = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/slice_random";

struct SliceRandomBillet : testing::SliceViewFixture {
    void FillRandom(unsigned seed) {
        std::mt19937 random(seed);
        for (int y = 0; y < kPlanHeight; ++y)
            for (int x = 0; x <= kPlanWidth; ++x)
                grid.MutableRow(y)[x] = static_cast<std::int32_t>(random() % (kBand + 1));
    }
};

TEST_F(SliceRandomBillet, FullRedrawsAndTicksWhileCuttingMatchTheirControlImages) {
    struct Case {
        const char* name;
        unsigned seed;
        int depthRise;
    };
    for (const Case& c : {Case{"steep", 23, 40}, Case{"shallow", 91, 9}}) {
        SCOPED_TRACE(c.name);
        FillRandom(c.seed);
        UseFlatTool(4);
        slices.Geometry.DepthRise = c.depthRise;
        LayOut();
        cut.MaterialCut = true;
        display.ToolPixelColumn = 20;
        display.ToolPixelRow = 15;
        display.ToolPixelDepth = -4;
        slices.Update.BackBufferPass = false;
        slices.Update.PrevToolRow = 15;
        display.FullRedrawPending = true;
        slices.Timer1Timer();
        const std::string name = c.name;
        ::trunovo::testing::ExpectControlImage(slices.Image1, kRandomBilletFolder, name + "_band");
        ::trunovo::testing::ExpectControlImage(slices.TurnImage, kRandomBilletFolder, name + "_full");

        // Ticks of a tool going along its row 4 pixels into the material,
        // each drawn as the graphics timer draws it.
        const StampPlan plan = BuildRingStampPlan(tool.Profile.MillOffsets, toolRadiusPx);
        int column = 12;
        for (int tick = 0; tick < 3; ++tick) {
            for (int k = 0; k < 5; ++k) ApplyStampPlan(plan, grid, ++column, 15, kBand - 4);
            display.ToolPixelColumn = column;
            slices.Update.PrevToolRow = 15;
            slices.Timer1Timer();
        }
        ::trunovo::testing::ExpectControlImage(slices.Image1, kRandomBilletFolder, name + "_ticks_band");
        ::trunovo::testing::ExpectControlImage(slices.TurnImage, kRandomBilletFolder, name + "_ticks");
    }
}

}  // namespace
}  // namespace trunovo::motion
