// A whole milling run without windows: the outline of a square pocket, cut
// by a 10 mm end mill 5 mm deep into a 100 x 100 x 20 billet, is queued by
// the motion steps and every step is taken off the queue and drawn, as the
// simulation timer does. The plan picture is compared with the control
// image in cases/pocket_plan/ (exactly: the picture is drawn without
// smoothing); with TRUNOVO_REGENERATE_GOLDEN set the run rewrites that
// image instead, and nothing is rewritten otherwise.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "motion/display/graphics_scale.h"
#include "motion/pictures/plan_picture.h"
#include "motion/tools/tool_drawing_fixture.h"

namespace trunovo::motion {
namespace {

const std::string kControlImage = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/pocket_plan/plan.png";

struct PocketScenario : ::testing::Test, testing::ToolDrawingFixture {
    PocketScenario() {
        // A view area that gives the billet 2 pixels a millimetre.
        graphics.ViewAreaWidth = 250;
        graphics.ViewAreaHeight = 600;
        CalculateGraphicsScale(graphics, machine.Settings, machine.Tools, 1, numbers, false);
        state.FeedRate = 100;
    }

    void RunPocket() {
        QueueSquarePocket();
        ConsumeQueue();
    }
};

TEST_F(PocketScenario, TheOutlineIsCutToItsDepthAndNothingElse) {
    ASSERT_EQ(graphics.GraphicsScale, kScale);
    RunPocket();
    EXPECT_TRUE(queue.Empty());

    struct Probe {
        float x, y;
        int height;
    };
    const int cut = kFull - 10;
    const Probe probes[] = {
        // On the path, and within the tool's radius of it.
        {50, 20, cut}, {80, 50, cut}, {50, 80, cut}, {20, 50, cut}, {20, 20, cut}, {80, 80, cut},
        {50, 24.5f, cut}, {75.5f, 50, cut}, {50, 15.5f, cut},
        // The pocket's middle, beyond the radius, and the corners' outside.
        {50, 50, kFull}, {50, 26, kFull}, {74, 50, kFull}, {50, 14, kFull}, {14, 14, kFull}, {86, 86, kFull},
        {5, 95, kFull},
    };
    for (const Probe& p : probes) EXPECT_EQ(CellAt(p.x, p.y), p.height) << p.x << ", " << p.y;

    // The tool stands at the last point, above the billet.
    EXPECT_EQ(display.ShownPosition.Z, 5);
    EXPECT_EQ(display.Gravik.Left, kLeft + 40 - 10 + 1);
    EXPECT_EQ(display.Gravik.Top, kTop + 160 - 10 + 1);
    EXPECT_EQ(mainPanel[ReadoutField::X_Axes], "  20.000");
}

TEST_F(PocketScenario, ThePlanPictureMatchesItsControlImage) {
    RunPocket();
    const QImage plan = ComposePlanPicture(display, graphics, grid, culling.ToolPathDrawing);
    if (std::getenv("TRUNOVO_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(plan.save(QString::fromStdString(kControlImage), "PNG"));
        GTEST_SKIP() << "control image regenerated on request";
    }
    QImage expected;
    ASSERT_TRUE(expected.load(QString::fromStdString(kControlImage))) << kControlImage;
    expected = expected.convertToFormat(plan.format());
    ASSERT_EQ(expected.size(), plan.size());
    int differing = 0;
    for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x) differing += plan.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // The picture itself: uncut material, the cut floor, and the tool.
    const int cutShade = DepthColour(kFull - 10, kFull);
    EXPECT_EQ(platform::FromQColor(plan.pixel(kLeft + 100, kTop + 100)), kUncutColour);
    EXPECT_EQ(platform::FromQColor(plan.pixel(kLeft + 100, kTop + 160)), cutShade);
    EXPECT_EQ(platform::FromQColor(plan.pixel(kLeft + 41, kTop + 161)), 8421504);
    EXPECT_EQ(platform::FromQColor(plan.pixel(5, 5)), platform::kWhite);
}

}  // namespace
}  // namespace trunovo::motion
