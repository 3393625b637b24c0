// The program's move queue and motion steps as the composition root wires
// them: the interpreter's moves reach the program's own queue, follow its
// machine mode and its interpreter state.
#include <gtest/gtest.h>

#include "app/ui/trunovo_program.h"
#include "interpreter/state/motion_sink.h"
#include "platform/scripted_responder.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

TEST(MotionWiring, TheInterpretersMovesFillTheProgramsQueue) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    interpreter::MotionSink& sink = program.Motion();

    program.App().ProgramRunning = true;
    program.Interpreter().FeedRate = 100;
    sink.QueueLinearMove(true, 10, 0, 0);
    ASSERT_GT(program.MoveQueue().Count(), 1u);
    EXPECT_EQ(program.MoveQueue().Line(0), "*X   0.000Y   0.000Z   0.000L0F 100.000");
    sink.AddMoveCommand("STOP ALL MOVEMENT");
    EXPECT_EQ(program.Interpreter().StopAllQueued, 1);

    // A MANUAL jog with no program running is drawn, not queued.
    sink.EmptyMoveQueue();
    program.App().ProgramRunning = false;
    program.App().MachineMode = motion::kMachineModeManual;
    sink.QueueLinearMove(true, 0, 5, 0);
    EXPECT_EQ(program.MoveQueue().Count(), 0u);
    EXPECT_FLOAT_EQ(sink.LastQueuedPosition().Y, 5);
}

}  // namespace
}  // namespace trunovo::app
