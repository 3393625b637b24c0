// The program's MachineTimer runs the simulation timer on the program's own
// move queue, and the dwell panel shows over the editor.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Both tests build a whole program in a temporary folder with its timer in manual mode, so
// simulated time passes only when a test calls Tick. The first queues a move and a dwell through
// Motion, starts the run timers and ticks until the shared queue is empty. The second sets up a
// running cycle inside a called program and checks that reset undoes it.
TEST(SimulationWiring, TheMachineTimerDrawsTheQueueAndShowsTheDwellOverTheEditor) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ProgramSimulation& simulation = program.Simulation();
    platform::Timer& timer = simulation.MachineTimer();
    EXPECT_FALSE(timer.Enabled());

    program.App().ProgramRunning = true;
    program.Interpreter().FeedRate = 100;
    program.Motion().QueueLinearMove(true, 10, 0, 0);
    const std::size_t queued = program.MoveQueue().Count();
    // More than four entries keep the first tick inside the move, short of the dwell. With 5
    // queued, the two dwell entries make 7 and the tick leaves 3.
    ASSERT_GT(queued, 4u);
    program.Motion().AddMoveCommand("DWELL");
    program.Motion().AddMoveCommand("2");

    simulation.Interpreter().Timers.StartRunTimers();
    ASSERT_TRUE(timer.Enabled());
    ASSERT_TRUE(timer.Tick());
    // Four steps a tick at the default speed and feed override.
    EXPECT_EQ(program.MoveQueue().Count(), queued + 2 - 4);
    EXPECT_FALSE(program.Run().CycleActive);

    while (program.MoveQueue().Count() != 0) ASSERT_TRUE(timer.Tick());
    QLabel* panel = program.Window().DwellPanel();
    // isHidden reads the panel's own flag; isVisible would also need its parent window shown.
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text().toStdString(), simulation.Panel().Caption);
    EXPECT_TRUE(simulation.State().DwellWait);
    // The queued "2" has become 2000, and the wait is still on though the queue is empty.
    EXPECT_EQ(simulation.State().DwellLength, 2000);
}

TEST(SimulationWiring, ResetEndsTheRunAndRestoresACalledProgramsCaller) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ProgramSimulation& simulation = program.Simulation();
    shared::EditorLines& editor = simulation.Interpreter().Editor;
    editor.SetLines({"MAIN"});
    // Must come before the next SetLines, which replaces the lines that reset brings back.
    shared::BackupEditorLines(editor, program.Run());
    editor.SetLines({"CALLED"});
    program.App().ProgramRunning = true;
    program.Run().CycleActive = true;
    simulation.Interpreter().Timers.StartRunTimers();

    simulation.ResetButtonClick(true);
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FALSE(program.Run().CycleActive);
    EXPECT_FALSE(simulation.MachineTimer().Enabled());
    EXPECT_EQ(editor.Lines(), std::vector<std::string>{"MAIN"});
    EXPECT_EQ(program.Interpreter().StopAllQueued, 1);
}

}  // namespace
}  // namespace trunovo::app
