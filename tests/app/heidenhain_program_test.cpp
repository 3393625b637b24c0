// A Heidenhain 155 conversational program run from the main window's Cycle
// Start in the whole program, without the panel.
#include <gtest/gtest.h>

#include "app/program_widgets.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

TEST(HeidenhainProgram, CycleStartRunsAConversationalProgramToItsEnd) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    ASSERT_TRUE(program.Start());
    program.Window().MenuItem(QStringLiteral("HeidenHain155"))->trigger();
    boxes.Clear();

    program.Window().Editor()->SetLines({"0 BEGIN PGM 5 MM", "1 L Z+5 R0 F MAX", "2 L X+10 Y+10 R0 F MAX",
                                         "3 L Z-2 R0 F200", "4 L X+60", "5 RND R5", "6 L Y+50", "7 CC X+35 Y+50",
                                         "8 C X+10 Y+50 DR+", "9 L Z+5 R0 F MAX M5", "10 STOP M30",
                                         "11 END PGM 5 MM"});
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);

    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && timer.Tick();) ++tick;
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(boxes.Texts().empty());
    // The run ended at the last programmed point: above the far end of the
    // half circle about the pole.
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 10, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + 50, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Z, s.WorkDatum.Z + 5, 1e-3);
}

}  // namespace
}  // namespace trunovo::app
