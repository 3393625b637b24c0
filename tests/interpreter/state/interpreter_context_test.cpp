/*
 * Checks what happens to a line or move on its way to the queue, and how a run is put back
 * afterwards. AddMoveCommand raises flags for certain exact texts; in contour capture mode lines
 * go to ProfileList instead of the queue, and a step is kept only if it lies far enough from the
 * last one kept. The reset tests put the state, keys, timers and queue out of their rest values,
 * call ResetInterpreter once and look at what it restored.
 */
#include "interpreter/state/interpreter_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/moves/contour_capture.h"
#include "interpreter/state/reset_interpreter.h"

namespace trunovo::interpreter {
namespace {

// Copies the queue into a vector so that its lines can be counted or compared as a whole.
std::vector<std::string> Queue(const HeadlessRun& run) { return {run.Motion.Queue.begin(), run.Motion.Queue.end()}; }

TEST(InterpreterContext, TheStopAndToolChangeLinesSetTheirFlags) {
    HeadlessRun run(RecordingMoves());
    run.Context.AddMoveCommand("TOOL NUMBER");
    EXPECT_EQ(run.State.ToolChangePending, 0);
    run.Context.AddMoveCommand("TOOL CHANGE");
    EXPECT_EQ(run.State.ToolChangePending, 1);
    run.Context.AddMoveCommand("STOP ALL MOVEMENT ");  // only the exact text ends the run
    EXPECT_EQ(run.State.StopAllQueued, 0);
    run.Context.AddMoveCommand("STOP ALL MOVEMENT");
    EXPECT_EQ(run.State.StopAllQueued, 1);
    // Raising a flag does not use a line up: all four are queued, the one with the trailing space
    // included.
    EXPECT_EQ(Queue(run).size(), 4u);
}

// A G71 or G72 contour replay: the queue gets nothing, ProfileList the
// step lines that moved far enough.
struct CaptureFixture {
    CaptureFixture() {
        run.State.ContourCaptureMode = 1;
        run.State.StockRemoval.DepthOfCut = 2;
        // The first step is measured from this point; each step that is kept then moves it on.
        run.State.CycleStartPoint = {20, 0};
        // Set so that the tests can see the capture clear it.
        run.State.RapidMove = 1;
    }
    HeadlessRun run{RecordingMoves()};
};

TEST(ContourCapture, G71KeepsStepsMoreThanHalfTheDepthOfCutApartInX) {
    CaptureFixture f;
    f.run.State.StockRemovalState[kG71] = 1;
    f.run.State.StockRemoval.CaptureFirstMove = 1;
    // X 10 is 10 away from the start at 20, yet it neither enters the list nor moves the
    // reference: X 19.5 is still measured from 20 afterwards.
    f.run.Context.AddMoveCommand("* X10.000 Y0.000 Z0.000 F100.000 L3");  // the first move is not kept
    f.run.State.StockRemoval.CaptureFirstMove = 0;
    // Half the depth of cut is 1. From 20, X 19.5 is 0.5 away and dropped; 18.9 is 1.1 away and
    // kept; 17.85 is 1.05 from 18.9 and kept; 16.9 is 0.95 from 17.85 and dropped.
    for (const char* line : {"* X19.500 Z-1 L4", "* X18.900 Z-2 L4", "! X17.850 Z-3 L4", "TOOL CHANGE", "MCODE",
                             "* X16.900 Z-4 L5"})
        f.run.Context.AddMoveCommand(line);
    EXPECT_EQ(f.run.State.ProfileList, (std::vector<std::string>{"* X18.900 Z-2 L4", "! X17.850 Z-3 L4"}));
    EXPECT_FLOAT_EQ(f.run.State.CycleStartPoint.X, 17.85f);
    // G71 measures in X, so the reference's Z stays where it was.
    EXPECT_FLOAT_EQ(f.run.State.CycleStartPoint.Z, 0);
    EXPECT_TRUE(f.run.Motion.Queue.empty());
    EXPECT_EQ(f.run.State.RapidMove, 0);
    // A dropped tool change must not hold the consumer.
    EXPECT_EQ(f.run.State.ToolChangePending, 0);
}

TEST(ContourCapture, G72KeepsStepsMoreThanTheDepthOfCutApartInZ) {
    CaptureFixture f;
    f.run.State.StockRemovalState[kG72] = 1;
    f.run.State.StockRemovalState[kG71] = 1;  // G72 decides when both are set
    // From Z 0, -1.5 is too near and -2.5 is kept; from there -4.0 is 1.5 away and dropped, and
    // -4.6 is 2.1 away and kept. The result is true for dropped lines too: it says that the
    // capture took the line, not that it kept it.
    for (const char* line : {"* X0 Z-1.5", "* X0 Z-2.5", "* X0 Z-4.0", "* X0 Z-4.6"})
        EXPECT_TRUE(CaptureContourLine(f.run.State, line));
    EXPECT_EQ(f.run.State.ProfileList, (std::vector<std::string>{"* X0 Z-2.5", "* X0 Z-4.6"}));
}

TEST(ContourCapture, MovesOfTheRecordingSinkAreCapturedAsStepLines) {
    CaptureFixture f;
    f.run.State.StockRemovalState[kG71] = 1;
    // In this capture the L number of the step line comes from CycleLine.
    f.run.State.CycleLine = 7;
    f.run.State.FeedRate = 0.2f;
    f.run.Context.QueueLinearMove(true, 15, 0, -10);
    EXPECT_TRUE(f.run.Motion.Queue.empty());
    // The move was rapid when it was handed on; the capture clears RapidMove.
    EXPECT_EQ(f.run.State.ProfileList, std::vector<std::string>{"! X15.000 Y0.000 Z-10.000 F0.200 L7"});
    EXPECT_EQ(f.run.State.RapidMove, 0);
    // The remembered position follows the move even though the queue got nothing.
    EXPECT_FLOAT_EQ(f.run.Motion.LastQueuedPosition().X, 15);

    // Outside capture mode nothing is taken.
    HeadlessRun plain;
    // False leaves the line to the caller.
    EXPECT_FALSE(CaptureContourLine(plain.State, "* X1"));
}

TEST(ResetInterpreter, PutsTheInterpreterBackForTheNextRun) {
    HeadlessRun run(RecordingMoves());
    run.LoadProgram({"A", "B", "C"});
    run.CycleStart();
    InterpreterState& s = run.State;
    s.CurrentLine = 2;
    s.CutterCompActive = 1;
    s.CompOffset = {1, 1, 1};
    s.CompStartOffset = {2, 2, 2};
    s.ParaxialPlus = s.ParaxialMinus = 1;
    s.RepeatCount = 4;
    s.PlaneXY = 0;
    s.PlaneYZ = 1;
    s.ContourCaptureMode = 1;
    s.StockRemovalState = {1, 1, 1, 1};
    s.ModalMotionCode = "G81";
    run.Panel.DialogueKind = 6;
    run.Motion.Queue = {"! X1"};
    // The reset empties the queue but takes the tool position from here, which is why
    // ToolPosition.Z is 6 afterwards.
    run.Motion.SetLastQueuedPosition({4, 5, 6});
    run.Keys[shared::RunPanel::Pendant].CycleStart = false;

    ResetInterpreter(run.Context);

    EXPECT_EQ(s.RunAborted, 1);
    EXPECT_FALSE(run.ProgramRunning());
    EXPECT_FALSE(run.Timers.AnyEnabled());
    EXPECT_EQ(s.CutterCompActive, 0);
    EXPECT_FLOAT_EQ(s.CompStartOffset.X, 0);
    EXPECT_FLOAT_EQ(s.CompOffset.Y, 0);
    EXPECT_EQ(s.ParaxialPlus + s.ParaxialMinus, 0);
    // One is the rest value here, not zero.
    EXPECT_EQ(s.RepeatCount, 1);
    EXPECT_EQ(s.PlaneXY, 1);
    EXPECT_EQ(s.PlaneYZ, 0);
    EXPECT_EQ(s.ContourCaptureMode, 0);
    EXPECT_EQ(s.StockRemovalState, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(run.Panel.DialogueKind, -1);
    EXPECT_TRUE(run.Motion.Queue.empty());
    EXPECT_TRUE(run.Keys[shared::RunPanel::Pendant].CycleStart);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 6);
    EXPECT_EQ(s.ModalMotionCode, "G00");
    // No Fanuc panel ran the cycle: the program stays where it stopped.
    EXPECT_EQ(s.CurrentLine, 2);
}

TEST(ResetInterpreter, ACycleRunOnAFanucPanelGoesBackToTheFirstBlock) {
    HeadlessRun run;
    run.LoadProgram({"A", "B", "C"});
    run.CycleStart();
    run.State.CurrentLine = 2;
    // The visible Fanuc panel is what makes this reset go back to block 0; the test above has none
    // and stays on its line.
    run.View.Fanuc0MVisible = true;
    run.Keys[shared::RunPanel::Fanuc21iT].CycleStart = false;
    ResetInterpreter(run.Context);
    EXPECT_EQ(run.State.CurrentLine, 0);
    EXPECT_EQ(run.DisplayLog.front(), "page TPOsForm 0");
    // The keys of all panels are enabled again, whichever panel had its key disabled.
    for (const shared::RunPanelKeys& k : run.Keys.Panels) EXPECT_TRUE(k.CycleStart);
}

}  // namespace
}  // namespace trunovo::interpreter
