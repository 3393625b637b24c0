// A run started in the whole program: the simulation timer draws it with
// the program's own display form, so the tool cuts the program's billet and
// the main window's read-out follows the tool.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <cstdint>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "motion/ui/readout_panel.h"
#include "platform/scripted_responder.h"
#include "shared/text/number_text.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

std::vector<std::int32_t> Cells(const motion::HeightGrid& grid) {
    std::vector<std::int32_t> cells;
    for (int y = 0; y < grid.Rows(); ++y) cells.insert(cells.end(), grid.Row(y), grid.Row(y) + grid.Stride());
    return cells;
}

TEST(SimulationDisplay, AFanuc0MRunCutsTheBilletAndShowsWhereTheToolStopped) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    // The window's pending events are handled, as the event loop does long
    // before a student starts a run; the wait at a run's end would handle
    // them otherwise.
    QCoreApplication::processEvents();
    // The milling set-up built the 100 x 80 billet and tool 1's profile.
    ASSERT_GT(program.Grid().Rows(), 0);
    ASSERT_GT(program.Display().Tool.StampRadius, 0);
    const std::vector<std::int32_t> uncut = Cells(program.Grid());
    const std::int32_t top = CellAt(program, 60, 40);

    program.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "G01 Z-3. F300.", "G01 X60. Y40.", "M30"});
    program.Interpreter().CurrentLine = 0;
    program.Simulation().StartRun();
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int ticks = 0; ticks < 100000 && program.App().ProgramRunning; ++ticks) ASSERT_TRUE(timer.Tick());
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(program.MoveQueue().Count(), 0u);
    EXPECT_TRUE(boxes.Texts().empty());

    // The slot is cut along the feed move and nowhere else.
    EXPECT_NE(Cells(program.Grid()), uncut);
    EXPECT_LT(CellAt(program, 20, 20), top);
    EXPECT_LT(CellAt(program, 40, 30), top);
    EXPECT_LT(CellAt(program, 60, 40), top);
    EXPECT_EQ(CellAt(program, 90, 10), top);
    EXPECT_EQ(CellAt(program, 10, 70), top);

    // The main window's read-out shows the tool where the run left it.
    const motion::ReadoutPanel& readout = *program.Window().SwitchPanel();
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), "  60.000");
    EXPECT_EQ(readout.Text(motion::ReadoutField::Y_AXes), "  40.000");
    EXPECT_EQ(readout.Text(motion::ReadoutField::Z_AXes), "  -3.000");
}

}  // namespace
}  // namespace trunovo::app
