// The Fanuc panels' machine actions in the whole program: the main
// window's Cycle Start runs a program to its end, a feed hold stops the
// consumer until Cycle Start, and the HOME key references an axis.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "app/ui/views/graphics_view_parts.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::Sender;
using services::kModeEdit;
namespace {

// The program started on a copy of the installation with Fanuc 0M chosen.
struct StartedProgram {
    StartedProgram() {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        boxes.Clear();
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

// Ticks while the timer runs, at most n; the ticks that ran.
int TickWhileEnabled(platform::Timer& timer, int n) {
    int ran = 0;
    while (ran < n && timer.Tick()) ++ran;
    return ran;
}

TEST(FanucActionsProgram, CycleStartRunsTheProgramAndAFeedHoldStopsItUntilCycleStart) {
    StartedProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    platform::ScriptedResponder& boxes = started.boxes;
    program.Window().Editor()->SetLines({"G00 X20. Y10. Z5.", "G01 Z-2. F400.", "G01 X45. Y30.", "M30"});
    platform::Timer& timer = program.Simulation().MachineTimer();
    fanuc::MachineActionService& actions = program.ControlStrips().Actions();

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    ASSERT_EQ(TickWhileEnabled(timer, 8), 8);

    // The feed hold of the 0M panel: nothing is consumed until Cycle Start.
    actions.CancelCycleClick(Sender::Fanuc0M);
    EXPECT_FALSE(timer.Enabled());
    const std::size_t held = program.MoveQueue().Count();
    const shared::Point3 heldAt = program.Interpreter().ToolPosition;
    EXPECT_EQ(TickWhileEnabled(timer, 20), 0);
    EXPECT_EQ(program.MoveQueue().Count(), held);
    EXPECT_EQ(program.Interpreter().ToolPosition.X, heldAt.X);
    ASSERT_TRUE(program.App().ProgramRunning);

    actions.CycleStartClick(Sender::Fanuc0M);
    EXPECT_TRUE(timer.Enabled());
    TickWhileEnabled(timer, 100000);
    EXPECT_FALSE(program.App().ProgramRunning);
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 45);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, s.WorkDatum.Y + 30);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z - 2);
    EXPECT_TRUE(boxes.Texts().empty());

    // An axis key leaves the 2-D tool-path view for the mill's side view.
    program.ViewParts().ButtonToolPathClick();
    ASSERT_TRUE(program.ViewParts().Views().Views().ButtonDown(shared::ViewButton::ToolPath));
    program.ControlStrips().Actions().AxisKeyClick(1, -1);
    EXPECT_TRUE(program.ViewParts().Views().Views().ButtonDown(shared::ViewButton::SideView));

    // HOME on the main window's Z key references Z and draws the move.
    Click(program, "HomeButton");
    ASSERT_EQ(program.App().MachineMode, 5);
    program.Display().Display.GraphicsChanged = false;
    Click(program, "Z_Axisbutton");
    EXPECT_NE(s.ToolPosition.Z, s.WorkDatum.Z - 2);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(program.Display().Display.GraphicsChanged);
}

// With the 0M panel beside the window; without it the start in EDIT
// switches to AUTO and runs.
TEST(FanucActionsProgram, CycleStartOutsideAutoShowsAPlainMessage) {
    StartedProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    platform::ScriptedResponder& boxes = started.boxes;
    if (!program.Host().Switches().ShowMdiPanel1)
        program.Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
    ASSERT_TRUE(program.Host().Switches().ShowMdiPanel1);
    boxes.Clear();
    Click(program, "EditButton");
    Click(program, "go");
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{program.Messages().Text(fanuc::kMsgCycleStartWrongMode)});
    EXPECT_EQ(program.App().MachineMode, kModeEdit);
}

}  // namespace
}  // namespace trunovo::app
