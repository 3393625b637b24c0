// The slice view after a pocket program, against stored control images:
// the outline of a square pocket cut 5 mm deep by a 10 mm end mill into a
// 100 x 100 x 20 billet (as in the plan picture's pocket scenario), with
// the shipped oak material shaded from a fixed seed. The 3-D picture is
// stored mid-run, with the tool in the material, and at the end; the side
// slice and the plan picture after a restart into the side view. The
// update runs as the graphics timer runs it, every few dozen steps.
//
// With TRUNOVO_REGENERATE_GOLDEN set the run writes the control images
// instead of comparing: do that on purpose, and look at them first.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "motion/display/graphics_scale.h"
#include "motion/shading/billet_shading.h"
#include "motion/slice_view/slice_view.h"
#include "motion/tools/tool_drawing_fixture.h"
#include "motion/tools/tool_footprint.h"
#include "platform/random_source.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "support/control_image.h"

namespace trunovo::motion {
namespace {

const std::string kFolder = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/slice_pocket";

void CompareWithControlImage(const QImage& actual, const char* name) {
    testing::ExpectControlImage(actual, kFolder, name);
}

struct SlicePocket : ::testing::Test, testing::ToolDrawingFixture {
    static constexpr int kStepsPerUpdate = 37;

    SlicePocket() {
        graphics.ViewAreaWidth = 250;
        graphics.ViewAreaHeight = 600;
        CalculateGraphicsScale(graphics, machine.Settings, machine.Tools, 1, numbers, false);
        graphics.SliceLastColumn = grid.Width() - 1;
        graphics.SliceLastRow = grid.Height() - 1;
        state.FeedRate = 100;
        Toolhole(tool);
        sizes.PlanViewPanelWidth = 322;
        sizes.PlanViewPanelHeight = 302;

        const ShadingSizes fit = MillShadingSizes(graphics, toolRadiusPx, 30);
        shading.MaterialPicturePath = std::string(TRUNOVO_DATA) + "/Material/Milling/Oak.bmp";
        FormCreate(shadingContext);
        FitShadingPanelsToBillet(shadingContext, fit);
        RefreshBilletShading(shadingContext);

        Switches().View3d = true;
        slices.ResetDepthRise();
        slices.SpeedButton2Click();
        slices.UpdateTimerTimer();
    }

    // Draws steps off the head of the queue, updating the view as the
    // graphics timer does, until at most `left` steps are left.
    void ConsumeDownTo(std::size_t left) {
        int drawn = 0;
        while (queue.Count() > left) {
            const QueueEntry& entry = queue.Entry(0);
            if (entry.Kind == EntryKind::Step) {
                state.RapidMove = entry.Step.Rapid;
                drawing.ShowNewMove({entry.Step.X, entry.Step.Y, entry.Step.Z});
                ++drawn;
            }
            queue.DeleteHead();
            if (drawn % kStepsPerUpdate == 0 || queue.Count() <= left) {
                display.GraphicsChanged = true;
                slices.UpdateTimerTimer();
            }
        }
    }

    ShadingStore shading;
    bool roundPunch = false;
    platform::LcgRandom random{4711};
    shared::MessageTable messages;
    shared::RecordingMessenger shown;
    ShadingContext shadingContext{shading, config, control, roundPunch, random, messages, shown};
    MainViewSizes sizes;
    platform::ManualClock clock;
    SliceViewNeighbours neighbours;
    TForm3dSlices slices{{grid, graphics, display, cut, tool, toolRadiusPx, shading, state, host, culling, run, sizes,
                          drawing, clock, neighbours}};
};

TEST_F(SlicePocket, The3dSideAndPlanPicturesMatchTheirControlImages) {
    QueueSquarePocket();
    ConsumeDownTo(queue.Count() / 2);
    // Mid-run: the tool is in the material, drawn among the rows.
    ASSERT_TRUE(cut.MaterialCut);
    ASSERT_LT(display.ToolPixelDepth, 0);
    CompareWithControlImage(display.Image4.Image(), "view3d_mid");

    ConsumeDownTo(0);
    CompareWithControlImage(display.Image4.Image(), "view3d_end");

    // Into the side view: the band on one base line, the side slice cut
    // open at the tool's row, and the plan picture with its outlines.
    Switches().View3d = false;
    display.SideView = true;
    slices.SpeedButton2Click();
    slices.UpdateTimerTimer();
    EXPECT_EQ(slices.Geometry.RowRise, 0);
    CompareWithControlImage(slices.SideView, "side");
    CompareWithControlImage(slices.PlanView, "plan");
    EXPECT_TRUE(shown.Texts.empty());
}

}  // namespace
}  // namespace trunovo::motion
