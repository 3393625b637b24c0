// The 3-D slice view in the whole program: the main window's simulation
// view shows it from the start (the 3-D view is the machine kind's first
// view), the graphics timer takes in the billet and the tool the milling
// set-up built, and a run's cut appears in the band.
#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/trunovo_program.h"
#include "motion/tools/tool_footprint.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

bool AllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
    return true;
}

TEST(SliceViewProgram, TheSimulationViewShowsTheBilletCutIn3d) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    ASSERT_TRUE(program.Host().Switches().View3d);

    motion::SimulationView* view = program.Window().Simulation();
    ASSERT_NE(view, nullptr);
    motion::TForm3dSlices& slices = program.SliceView().Slices();
    view->Refresh();
    // The billet the set-up built, the tool's footprint, the band drawn.
    const motion::GraphicsState& g = program.Graphics();
    EXPECT_EQ(slices.Geometry.BandRows, g.PlanBilletHeight);
    EXPECT_EQ(slices.Geometry.BandHeight, g.SideBilletHeight);
    EXPECT_EQ(slices.Geometry.DepthRise, motion::NewBilletDepthRise(g.PlanBilletHeight));
    EXPECT_NE(motion::FootprintCell(program.Display().Tool, 0, 0), motion::kFootprintUsed);
    const QImage& image4 = program.Display().Display.Image4.Image();
    EXPECT_FALSE(AllWhite(image4));
    EXPECT_FALSE(AllWhite(program.SliceView().Shading().Store().Gradient3()));
    const QImage before = slices.Image1.copy();

    program.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "G01 Z-3. F300.", "G01 X60. Y40.", "M30"});
    program.Interpreter().CurrentLine = 0;
    program.Simulation().StartRun();
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int ticks = 0; ticks < 100000 && program.App().ProgramRunning; ++ticks) {
        ASSERT_TRUE(timer.Tick());
        if (ticks % 3 == 0) view->Refresh();
    }
    EXPECT_FALSE(program.App().ProgramRunning);
    view->Refresh();
    EXPECT_NE(slices.Image1, before);
    EXPECT_EQ(image4, slices.TurnImage);
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace trunovo::app
