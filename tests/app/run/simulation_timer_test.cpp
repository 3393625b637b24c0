// The simulation timer's tick on records: how many steps a tick draws, the
// command words with what each removes and changes, dwells on a manual
// clock, the single-block, step-by-step and feed-hold stops, and job time.
#include "app/run/simulation_timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run/simulation_fixture.h"
#include "shared/run/run_state.h"

namespace trunovo::app {
namespace {

using testing::SimulationFixture;

// The budget is (100 - SpeedPosition) x FeedOverride / 100, rounded half to even and raised to at
// least one. The test reads it back as the number of steps that one tick takes from the queue.
TEST(SimulationTimer, ATickDrawsTheBudgetOfStepsAndAlwaysOne) {
    struct Case {
        const char* name;
        // The speed bar counts down: position 1 gives a base of 99 steps, position 98 a base of 2.
        int position, feedOverride;
        // Each of these switches alone replaces the budget with a flat 100. The same bar and
        // override give 4 steps in the first case, where all three are off.
        bool parameterMode, toolPathDrawing, importRun;
        std::size_t drawn;
    };
    const Case cases[] = {
        {"defaults: 5 x 75 / 100 = 3.75", 95, 75, false, false, false, 4},
        {"fastest: 99 x 150 / 100 = 148.5, half to even", 1, 150, false, false, false, 148},
        {"2.5 rounds down to even", 98, 125, false, false, false, 2},
        {"1.5 rounds up to even", 97, 50, false, false, false, 2},
        {"a budget of 0 still draws one", 95, 1, false, false, false, 1},
        {"Heidenhain parameter mode", 95, 75, true, false, false, 100},
        {"tool path drawn as lines", 95, 75, false, true, false, 100},
        {"drawing-import run", 95, 75, false, false, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        f.controls.SpeedPosition = c.position;
        f.controls.FeedOverride = c.feedOverride;
        f.host.Switches().ParameterMode = c.parameterMode;
        f.culling.ToolPathDrawing = c.toolPathDrawing;
        f.state.GeometryCaptureMode = c.importRun ? 1 : 0;
        // The queue holds more steps than the largest budget in the table (148), so it is the
        // budget that ends the drawing and not an empty queue. Step i lies at X = i, which makes
        // the position tell how many steps were taken.
        for (int i = 1; i <= 200; ++i) f.queue.AddStep(static_cast<float>(i), 0, 0, 0, 500);
        f.timer.Tick();
        EXPECT_EQ(200 - f.queue.Count(), c.drawn);
        EXPECT_EQ(f.out.Drawn.size(), c.drawn);
        // With step i at X = i, the last step's X equals the count only if the steps were taken
        // from the head in their order with none skipped.
        EXPECT_FLOAT_EQ(f.sim.LastStep.X, static_cast<float>(c.drawn));
    }
}

TEST(SimulationTimer, RefillsOnlyAnEmptyQueueOfARunningCycleUpToTheSpeedBar) {
    SimulationFixture f;
    // Each call queues exactly one line, so the runner's call count can be compared directly with
    // the room the speed bar leaves.
    f.runners.OnBlock = [&f] { f.queue.AddStep(1, 0, 0, 0, 500); };
    // A jog drawn between runs never starts the program.
    f.timer.Tick();
    // The queue was empty here as well; the inactive cycle alone kept the runner from being
    // called.
    EXPECT_EQ(f.runners.Calls(), 0);

    // A queue that still holds a line at the start of the tick is not
    // refilled, nor one the speed bar leaves no room in.
    f.run.CycleActive = true;
    f.queue.AddStep(1, 0, 0, 0, 500);
    // The refill is decided at the start of the tick, while the line is still queued. Drawing then
    // empties the queue, but the runner is not called any more in this tick.
    f.timer.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    // The room is 100 - SpeedPosition, so position 100 leaves 0 lines and even an empty queue is
    // not refilled.
    f.controls.SpeedPosition = 100;
    f.timer.Tick();
    EXPECT_EQ(f.runners.Calls(), 0);

    // The room is 100 - 93 = 7 lines, and at one line a block that means seven runner calls.
    f.controls.SpeedPosition = 93;  // room for 7 lines
    // The budget is 7 x 1 / 100 = 0.07, which rounds to 0 and is raised to one. Of the seven lines
    // queued in this tick six are therefore left at its end.
    f.controls.FeedOverride = 1;    // one step drawn a tick
    f.timer.Tick();
    EXPECT_EQ(f.runners.Mill, 7);
    EXPECT_EQ(f.queue.Count(), 6u);

    // The lesson print window stops the repeats after one block.
    while (f.queue.Count() != 0) f.timer.Tick();
    // The bar still leaves room for 7 lines, so without the lesson window the count would go from
    // 7 to 14 instead of 8. The queue was drained first because a queue with lines in it gets no
    // refill at all.
    f.out.LessonWindow = true;
    f.timer.Tick();
    EXPECT_EQ(f.runners.Mill, 8);

    // A lathe runs the Fanuc turning runner, or the coded dialect's.
    f.out.LessonWindow = false;
    while (f.queue.Count() != 0) f.timer.Tick();
    // The steps left from the mill must be drained before the control changes, or the next tick
    // would not refill and the turning runner would not be called. Each runner has its own
    // counter, so 7 here owes nothing to the mill's calls.
    f.Lathe();
    f.timer.Tick();
    EXPECT_EQ(f.runners.FanucTurn, 7);
    while (f.queue.Count() != 0) f.timer.Tick();
    // The control type chooses between the two turning runners: this one goes to the coded runner,
    // while the lathe set without an argument went to the Fanuc one.
    f.Lathe(shared::ControlType::EmcoTurn242);
    f.timer.Tick();
    EXPECT_EQ(f.runners.CodedTurn, 7);
}

// One flag at a time is set on a fixture that is otherwise ready to refill: the cycle is active
// and the queue is empty. A new flag that has to hold the program back belongs in this table.
TEST(SimulationTimer, EveryStopFlagHoldsTheRefill) {
    const std::vector<std::pair<const char*, std::function<void(SimulationFixture&)>>> flags = {
        {"ProgramEnded", [](SimulationFixture& f) { f.state.StopAllQueued = 1; }},
        {"CommandWait", [](SimulationFixture& f) { f.sim.CommandWait = true; }},
        {"DwellPending", [](SimulationFixture& f) { f.state.DwellBlock = 1; }},
        {"ToolChangePending", [](SimulationFixture& f) { f.state.ToolChangePending = 1; }},
        {"ProgramSwitchPending", [](SimulationFixture& f) { f.state.CallReturnPending = 1; }},
        {"DatumUpdatePending", [](SimulationFixture& f) { f.state.DatumUpdatePending = 1; }},
    };
    // The name serves the failure trace only and need not match the field that is set:
    // ProgramEnded, for example, stands for StopAllQueued and ProgramSwitchPending for
    // CallReturnPending.
    for (const auto& [name, set] : flags) {
        SCOPED_TRACE(name);
        SimulationFixture f;
        f.run.CycleActive = true;
        set(f);
        // Were the flag not honoured, this tick would call the runner, since neither the cycle nor
        // the queue stands in the way.
        f.timer.Tick();
        EXPECT_EQ(f.runners.Calls(), 0);
    }
}

// A runner that loops on a block without queueing anything cannot hold the
// event loop: the tick gives up after its share of calls.
TEST(SimulationTimer, ARunnerThatQueuesNothingEndsTheTickAfterItsShare) {
    SimulationFixture f;
    // Nothing is queued and the clock stands still, so neither the speed bar's room nor the time
    // share can end the refill. That leaves the limit on calls as the one way out of the loop.
    f.run.CycleActive = true;
    f.timer.Tick();
    EXPECT_EQ(f.runners.Calls(), SimulationTimer::kMaxRunnerCallsPerTick);
}

// Nor can blocks that are slow to decode: the refill stops once its time is
// spent, so that RESET and the feed hold are taken between two ticks.
TEST(SimulationTimer, SlowBlocksEndTheRefillOnceItsTimeIsSpent) {
    SimulationFixture f;
    f.run.CycleActive = true;
    // 20 ms a block, nothing queued: after 1, 2, 3 blocks 20, 40, 60 ms have
    // gone; the third reaches the 50 ms share.
    f.runners.OnBlock = [&f] { f.clock.Advance(20); };
    f.timer.Tick();
    // A block that has begun is not cut short: the third one starts at 40 ms and ends at 60 ms,
    // past the share, and only then does the refill stop.
    EXPECT_EQ(f.runners.Calls(), 3);
    f.timer.Tick();
    // The share is counted anew in each tick. The clock already stands at 60 ms when the second
    // tick starts, and three more blocks are still run.
    EXPECT_EQ(f.runners.Calls(), 6);
}

// Nor can steps that are slow to draw: once the tick has spent its time,
// the steps left wait for the next tick, in their order, and RESET or the
// feed hold is taken between the two.
TEST(SimulationTimer, SlowStepsEndTheTickOnceItsTimeIsSpent) {
    struct Case {
        const char* name;
        // The clock moves by refillMs once for the block that is decoded and by drawMs for each
        // step drawn. Nothing else moves it, so the times in the table are exact.
        std::int64_t refillMs, drawMs;
        // Steps drawn in the first tick; the other 200 - drawnFirst must still be queued after it.
        std::size_t drawnFirst;
    };
    const Case cases[] = {
        // 30 ms a step: after 1, 2, 3, 4 steps 30, 60, 90, 120 ms have gone;
        // the fourth reaches the 100 ms of the tick.
        {"slow steps alone", 0, 30, 4},
        // The refill's 60 ms (one slow block, over its own 50 ms share)
        // count too: 60 + 20 + 20 = 100 after the second step.
        {"after a slow refill", 60, 20, 2},
        // A refill that spent the whole tick still draws one step.
        {"a refill past the tick's time", 150, 5, 1},
        // Quick steps: the speed bar's 148 (99 x 150 / 100, half to even).
        {"quick steps", 0, 0, 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        // These two settings allow 148 steps, far more than the slow cases reach, so in those it
        // is the clock that ends the drawing.
        f.controls.SpeedPosition = 1;
        f.controls.FeedOverride = 150;
        f.run.CycleActive = true;
        // One block queues 200 steps; the speed bar's room is 99 lines, but
        // the refill looks at the room only before each block.
        f.runners.OnBlock = [&f, &c] {
            // The block takes its time before its steps are queued, so the drawing begins with
            // refillMs already spent from the tick's 100 ms.
            f.clock.Advance(c.refillMs);
            for (int i = 1; i <= 200; ++i) f.queue.AddStep(static_cast<float>(i), 0, 0, 0, 500);
        };
        f.out.OnDrawStep = [&f, &c] { f.clock.Advance(c.drawMs); };
        f.timer.Tick();
        // One block leaves 200 lines against a room of 99, so a second one is not run, even in the
        // quick case where no time has passed.
        EXPECT_EQ(f.runners.Calls(), 1);
        EXPECT_EQ(f.out.Drawn.size(), c.drawnFirst);
        EXPECT_EQ(f.queue.Count(), 200 - c.drawnFirst);
        // The next tick goes on from the step after the last one drawn.
        f.timer.Tick();
        // This must hold before the next line indexes the list. Index drawnFirst is the first step
        // of the second tick, and as step i lies at X = i its X must be drawnFirst + 1: after four
        // steps, Drawn[4] has X 5.
        ASSERT_GT(f.out.Drawn.size(), c.drawnFirst);
        EXPECT_FLOAT_EQ(f.out.Drawn[c.drawnFirst].X, static_cast<float>(c.drawnFirst + 1));
    }
}

// --- command words ---------------------------------------------------------

struct TimerWordCase {
    // Shown in the failure trace, so that a failed row can be found in the long table.
    const char* name;
    std::vector<std::string> before;  // the queue; a line "NEXT" follows
    // Lines the tick must take off the head, the word and its values together. It is 0 for a word
    // that has to wait, and smaller than the size of before when the rest must be left alone.
    std::size_t removed;
    // Runs before the lines are queued and sets the state that the word is meant to change, so
    // that a word doing nothing would be noticed.
    std::function<void(SimulationFixture&)> prepare;
    // Runs after one tick. It may tick the timer again itself, as the row with the waiting datum
    // shift does.
    std::function<void(SimulationFixture&)> check;
};

// Stands in for prepare or check where a row has none. The function objects are called without a
// test for empty, so a row must not leave them out.
void Nothing(SimulationFixture&) {}

// Each row gives the name, the queued lines, the number removed, prepare and check. The lambdas
// that use the two programs capture them by value, because the locals are gone by the time the
// rows are run.
std::vector<TimerWordCase> WordCases() {
    // The call stands at index 1, so a return has to go on at index 2. The rows for the call and
    // for the return share these lines.
    const std::vector<std::string> main = {"MAIN 0", "CALL", "MAIN 2"};
    const std::vector<std::string> called = {"SUB 0", "M17"};
    return {
        {"COMMANDACTIVE clears the lesson's wait", {"COMMANDACTIVE"}, 1,
         [](SimulationFixture& f) { f.sim.CommandWait = true; },
         [](SimulationFixture& f) { EXPECT_FALSE(f.sim.CommandWait); }},
        {"COMMANDACTIVE is found inside a longer line", {"XCOMMANDACTIVE"}, 1,
         [](SimulationFixture& f) { f.sim.CommandWait = true; },
         [](SimulationFixture& f) {
             // The word is matched anywhere in the line. The empty log shows that the line was
             // taken as the command and not dropped as an unknown one.
             EXPECT_FALSE(f.sim.CommandWait);
             EXPECT_TRUE(f.out.Log.empty());
         }},
        {"CALLSUBPROGRAM runs the file in place of the program", {"CALLSUBPROGRAM", "C:\\CNC\\L12.SPF", "1"}, 3,
         [main, called](SimulationFixture& f) {
             // The program is held twice, in the editor and in ProgramLines, and a call has to
             // exchange both, or the runner and the display would work on different programs.
             f.editor.SetLines(main);
             f.run.ProgramLines = main;
             // The key must equal the path in the second queue line; the row for a missing file
             // differs in that no entry is made for its path.
             f.runControl.Files["C:\\CNC\\L12.SPF"] = called;
             // The value differs on purpose from the 1 in the queue. ReturnLine must come from the
             // queued line, because the interpreter may have moved on by the time the call is
             // drawn.
             f.state.CurrentLine = 2;
             f.state.CallReturnPending = 1;
         },
         [main, called](SimulationFixture& f) {
             EXPECT_EQ(f.editor.Lines(), called);
             EXPECT_EQ(f.run.ProgramLines, called);
             EXPECT_EQ(f.run.EditorBackup, main);
             EXPECT_EQ(f.state.CalledProgramRunning, 1);
             EXPECT_EQ(f.state.CurrentLine, 0);
             EXPECT_EQ(f.sim.ReturnLine, 1);
             // Clearing this flag lets the refill go on with the called program; while it is set
             // the runner is not called.
             EXPECT_EQ(f.state.CallReturnPending, 0);
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 0"));
         }},
        {"CALLSUBPROGRAM of a missing file ends the run through RESET", {"CALLSUBPROGRAM", "C:\\CNC\\L99.SPF", "1"},
         3, [main](SimulationFixture& f) { f.editor.SetLines(main); },
         [main](SimulationFixture& f) {
             // The path itself is the message, and RESET is called once. The main program must
             // stay in the editor with no backup marked, since the exchange did not take place.
             EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{"C:\\CNC\\L99.SPF"});
             EXPECT_EQ(f.runControl.Resets, 1);
             EXPECT_EQ(f.editor.Lines(), main);
             EXPECT_FALSE(f.run.EditorBackedUp);
         }},
        {"RETURNTOMAINPROGRAM goes on after the calling line", {"RETURNTOMAINPROGRAM"}, 1,
         [main, called](SimulationFixture& f) {
             f.editor.SetLines(main);
             // The backup takes what the editor holds at this moment, so it has to come before the
             // called program is put in, or the return would bring back the wrong lines.
             shared::BackupEditorLines(f.editor, f.run);
             f.editor.SetLines(called);
             // The calling line is 1, and the run must go on at 1 + 1 = 2; going back to 1 would
             // make the call again.
             f.sim.ReturnLine = 1;
             f.state.CalledProgramRunning = 1;
             f.state.CallReturnPending = 1;
         },
         [main](SimulationFixture& f) {
             EXPECT_EQ(f.editor.Lines(), main);
             EXPECT_EQ(f.run.ProgramLines, main);
             EXPECT_EQ(f.state.CurrentLine, 2);
             EXPECT_EQ(f.sim.StepLine, 2);
             EXPECT_EQ(f.state.CalledProgramRunning, 0);
             EXPECT_EQ(f.state.CallReturnPending, 0);
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 2"));
         }},
        {"PAUSE PROGRAM pauses with its caption", {"PAUSE PROGRAM L7"}, 1,
         [](SimulationFixture& f) { f.run.CycleActive = true; },
         [](SimulationFixture& f) {
             // The number comes from the text after the L in the same line, which is why this word
             // has no separate value line and only one line is removed.
             EXPECT_EQ(f.sim.StepLine, 7);
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 7"));
             EXPECT_TRUE(f.out.Has("EnableCycleStart"));
             EXPECT_TRUE(f.out.Has("StopRunTimers"));
             EXPECT_FALSE(f.run.CycleActive);
             EXPECT_TRUE(f.panel.Visible);
             EXPECT_EQ(f.panel.Caption, "Program stopped. Press Cycle Start to continue.");
         }},
        {"PAUSE PROGRAM is dropped in a drawing-import run", {"PAUSE PROGRAM L7"}, 1,
         [](SimulationFixture& f) { f.state.GeometryCaptureMode = 1; },
         [](SimulationFixture& f) {
             // The line is still removed, so the import does not stall on it; only the pause and
             // its caption are left out.
             EXPECT_FALSE(f.panel.Visible);
             EXPECT_FALSE(f.out.Has("StopRunTimers"));
         }},
        {"SIEMENSDATUMACTIVE", {"SIEMENSDATUMACTIVE"}, 1, Nothing,
         [](SimulationFixture& f) { EXPECT_TRUE(f.sim.SiemensDatumActive); }},
        {"SIEMENSDATUMNOTACTIVE", {"SIEMENSDATUMNOTACTIVE"}, 1,
         [](SimulationFixture& f) { f.sim.SiemensDatumActive = true; },
         [](SimulationFixture& f) { EXPECT_FALSE(f.sim.SiemensDatumActive); }},
        {"DATUMX UPDATE", {"DATUMX UPDATE", "  12.500"}, 2,
         [](SimulationFixture& f) { f.state.DatumUpdatePending = 1; },
         [](SimulationFixture& f) {
             // The padding in front of the number is accepted, and the cleared flag lets the
             // refill go on with blocks that depend on the new datum.
             EXPECT_FLOAT_EQ(f.state.DatumShift.X, 12.5f);
             EXPECT_EQ(f.state.DatumUpdatePending, 0);
         }},
        {"DATUMY UPDATE", {"DATUMY UPDATE", "-3,5"}, 2,
         [](SimulationFixture& f) { f.state.DatumUpdatePending = 1; },
         [](SimulationFixture& f) {
             // A decimal comma is read like a point, so "-3,5" gives -3.5 and not -3. The X shift
             // must stay as it was.
             EXPECT_FLOAT_EQ(f.state.DatumShift.Y, -3.5f);
             EXPECT_FLOAT_EQ(f.state.DatumShift.X, 0);
             EXPECT_EQ(f.state.DatumUpdatePending, 0);
         }},
        {"DRAWBARACTIVE pulls the bar and waits a second", {"DRAWBARACTIVE", "  12.500"}, 2,
         [](SimulationFixture& f) {
             // The billet length is kept as text: 200 plus the bar's 12.5 has to be written back
             // as "212.500", with three decimals.
             f.machine.Settings.EditBilletLength = "200";
             f.state.ToolPosition.Z = 30;
             f.state.CallReturnPending = 1;
         },
         [](SimulationFixture& f) {
             EXPECT_EQ(f.machine.Settings.EditBilletLength, "212.500");
             EXPECT_FLOAT_EQ(f.state.ToolPosition.Z, 0);
             EXPECT_EQ(f.state.CallReturnPending, 0);
             EXPECT_TRUE(f.out.Has("NewBillet1Click"));
             EXPECT_TRUE(f.sim.DwellWait);
             // The length is in milliseconds, and the wait is the same DwellWait that the DWELL
             // word uses.
             EXPECT_EQ(f.sim.DwellLength, 1000);
             // The tick ends without its redraw.
             EXPECT_FALSE(f.out.Has("CheckGraphicsChanged"));
         }},
        {"FEED CHANGE", {"FEED CHANGE", " 250.000"}, 2, Nothing,
         [](SimulationFixture& f) {
             EXPECT_FLOAT_EQ(f.state.FeedRate, 250);
             EXPECT_TRUE(f.out.Has("ShowFeedRate 250.000"));
             // Outside MDI the new rate goes to FeedRate alone; the next row sets MdiMode and
             // expects it in both.
             EXPECT_FLOAT_EQ(f.sim.MdiFeed, 0);
         }},
        {"FEED CHANGE is limited to the rapid rate and kept in MDI", {"FEED CHANGE", "9999"}, 2,
         [](SimulationFixture& f) { f.run.MdiMode = 1; },
         [](SimulationFixture& f) {
             // The 9999 asked for is cut to 5000, the fixture's rapid rate, and it is the limited
             // value that is kept for MDI.
             EXPECT_FLOAT_EQ(f.state.FeedRate, 5000);
             EXPECT_FLOAT_EQ(f.sim.MdiFeed, 5000);
         }},
        {"END OF THREADING", {"END OF THREADING"}, 1, [](SimulationFixture& f) { f.state.ThreadCycleActive = 1; },
         [](SimulationFixture& f) { EXPECT_EQ(f.state.ThreadCycleActive, 0); }},
        {"PGM CALL", {"PGM CALL"}, 1, Nothing, Nothing},
        {"STOP ALL MOVEMENT with REWIND TAPE", {"STOP ALL MOVEMENT", "REWIND TAPE"}, 2,
         [](SimulationFixture& f) { f.state.CurrentLine = 9; },
         [](SimulationFixture& f) {
             EXPECT_EQ(f.state.CurrentLine, 0);
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 0"));
             EXPECT_TRUE(f.out.Has("FinishRun"));
             EXPECT_EQ(f.state.RunStatusText, "End of program");
         }},
        {"STOP ALL MOVEMENT with LEAVE TAPE", {"STOP ALL MOVEMENT", "LEAVE TAPE"}, 2,
         [](SimulationFixture& f) { f.state.CurrentLine = 9; },
         [](SimulationFixture& f) {
             EXPECT_EQ(f.state.CurrentLine, 9);
             EXPECT_TRUE(f.out.Has("FinishRun"));
         }},
        {"STOP ALL MOVEMENTS is not the end of the program", {"STOP ALL MOVEMENTS"}, 1, Nothing,
         [](SimulationFixture& f) {
             // This word has to match the whole line, unlike COMMANDACTIVE, which is found inside
             // a longer one. The extra S makes it an unknown line, removed alone and logged once.
             EXPECT_FALSE(f.out.Has("FinishRun"));
             EXPECT_EQ(f.out.Log.size(), 1u);
         }},
        {"MAX SPINDLE SPEED", {"MAX SPINDLE SPEED", "3000"}, 2, Nothing,
         [](SimulationFixture& f) { EXPECT_EQ(f.machine.Values.MaxSpindleSpeed, 3000); }},
        {"NEW SPINDLE SPEED", {"NEW SPINDLE SPEED", "1200"}, 2, Nothing,
         [](SimulationFixture& f) {
             EXPECT_EQ(f.state.SpindleSpeed, 1200);
             EXPECT_TRUE(f.out.Has("ShowSpindleSpeed 1200"));
         }},
        {"NEW SPINDLE SPEED is the surface speed at constant surface speed", {"NEW SPINDLE SPEED", "1200"}, 2,
         [](SimulationFixture& f) { f.state.ConstantSurfaceSpeedOn = 1; },
         [](SimulationFixture& f) {
             // The same word has two meanings. With constant surface speed on, the value goes to
             // SurfaceSpeed, and the spindle speed and its display are left alone.
             EXPECT_EQ(f.state.SpindleSpeed, 0);
             EXPECT_EQ(f.state.SurfaceSpeed, 1200);
             EXPECT_FALSE(f.out.Has("ShowSpindleSpeed 1200"));
         }},
        {"CSS ON", {"CSS ON"}, 1, Nothing, [](SimulationFixture& f) { EXPECT_EQ(f.state.ConstantSurfaceSpeedOn, 1); }},
        {"CSS OFF", {"CSS OFF"}, 1, [](SimulationFixture& f) { f.state.ConstantSurfaceSpeedOn = 1; },
         [](SimulationFixture& f) { EXPECT_EQ(f.state.ConstantSurfaceSpeedOn, 0); }},
        {"TOOL DIAM OFFSET is only removed", {"TOOL DIAM OFFSET", "3"}, 2, Nothing,
         [](SimulationFixture& f) { EXPECT_EQ(f.state.OffsetRow, 1); }},
        {"Z LENGTH OFFSET with manual offsets", {"Z LENGTH OFFSET", "3"}, 2,
         [](SimulationFixture& f) { f.machine.Settings.AutoToolOffsets = false; },
         [](SimulationFixture& f) {
             // With manual offsets the offset row is chosen apart from the tool: row 3 becomes
             // active while the tool row stays 1.
             EXPECT_EQ(f.state.OffsetRow, 3);
             EXPECT_EQ(f.state.ToolOffsetActive, 1);
             EXPECT_EQ(f.state.CurrentToolRow, 1);
             EXPECT_TRUE(f.sim.ToolOffsetChanged);
             EXPECT_TRUE(f.out.Has("ShowPositionXYZ"));
         }},
        {"Z LENGTH OFFSET 0 cancels", {"Z LENGTH OFFSET", "0"}, 2,
         [](SimulationFixture& f) { f.state.ToolOffsetActive = 1; },
         [](SimulationFixture& f) { EXPECT_EQ(f.state.ToolOffsetActive, 0); }},
        {"TOOL NUMBER with automatic offsets", {"TOOL NUMBER", "5"}, 2, Nothing,
         [](SimulationFixture& f) {
             // With automatic offsets the tool number chooses both rows, but the offset is not yet
             // active; choosing a tool is not the same as applying its length.
             EXPECT_EQ(f.state.CurrentToolRow, 5);
             EXPECT_EQ(f.state.OffsetRow, 5);
             EXPECT_EQ(f.state.ToolOffsetActive, 0);
         }},
        {"TOOL NUMBER outside 1 to 99 keeps the tool", {"TOOL NUMBER", "150"}, 2,
         [](SimulationFixture& f) { f.state.CurrentToolRow = 4; },
         [](SimulationFixture& f) { EXPECT_EQ(f.state.CurrentToolRow, 4); }},
        {"DATUMSHIFT", {"DATUMSHIFT", "  10.000", "  -5.000", "3"}, 4,
         [](SimulationFixture& f) { f.state.DatumUpdatePending = 1; },
         [](SimulationFixture& f) {
             EXPECT_FLOAT_EQ(f.state.DatumShift.X, 10);
             EXPECT_FLOAT_EQ(f.state.DatumShift.Y, -5);
             // The shift is kept in a second place for the punch, and the two must change
             // together.
             EXPECT_FLOAT_EQ(f.state.PunchDatumShift.Y, -5);
             EXPECT_EQ(f.state.DatumUpdatePending, 0);
             EXPECT_TRUE(f.out.Has("ShowNewMove"));
             // The marker belongs to a drawing import alone; the next row turns that on and
             // expects it.
             EXPECT_FALSE(f.out.Has("EnsureLayer Datum "));
         }},
        {"DATUMSHIFT marks the datum in a drawing import", {"DATUMSHIFT", "1", "2", "3"}, 4,
         [](SimulationFixture& f) {
             f.state.GeometryCaptureMode = 1;
             f.out.Veskar = true;
             // The marker is drawn at the tool's X and Y, here 7 and 8, and not at the shift's
             // values 1 and 2. The L3 comes from the word's last line, the program line of the
             // shift.
             f.state.ToolPosition = {7, 8, 9};
         },
         [](SimulationFixture& f) {
             EXPECT_TRUE(f.out.Has("EnsureLayer Datum "));
             EXPECT_TRUE(f.out.Has("AddDatum 7.000 8.000 L3"));
         }},
        {"DATUMSHIFT of a new line waits at the head in single block", {"DATUMSHIFT", "1", "2", "3"}, 0,
         [](SimulationFixture& f) {
             f.controls.SingleBlock = true;
             f.sim.LastShownLine = 2;
             f.run.SingleBlockStopLine = 2;
         },
         [](SimulationFixture& f) {
             EXPECT_TRUE(f.out.Has("StopAllControlPanels 3"));
             EXPECT_EQ(f.sim.StepLine, 2);
             EXPECT_FLOAT_EQ(f.state.DatumShift.X, 0);
             // Cycle Start: the stop at line 3 has been made, the shift goes on.
             f.run.SingleBlockStopLine = 3;
             // This second tick runs inside the check, so the list of lines left over has to be
             // compared before the check is called.
             f.timer.Tick();
             EXPECT_FLOAT_EQ(f.state.DatumShift.X, 1);
             EXPECT_EQ(f.queue.Lines(), std::vector<std::string>{"NEXT"});
         }},
        {"TOOL CHANGE", {"TOOL CHANGE", "12"}, 2,
         [](SimulationFixture& f) {
             // The caption must show row 5, which was set beforehand, and not the 12 that follows
             // the word in the queue.
             f.state.CurrentToolRow = 5;
             f.state.ToolChangePending = 1;
         },
         [](SimulationFixture& f) {
             EXPECT_TRUE(f.out.Has("LibraryIndex"));
             EXPECT_TRUE(f.out.Has("ShowToolLine Current Tool 5"));
             EXPECT_TRUE(f.out.Has("ShowSelectedToolImages"));
             EXPECT_TRUE(f.out.Has("SetupToolProfile"));
             EXPECT_TRUE(f.out.Has("ShowToolNumber"));
             EXPECT_TRUE(f.out.Has("ShowNewMove"));
             EXPECT_FALSE(f.out.Has("StopRunTimers"));
             // The runner waits for this flag, so the program goes on only once the tool change
             // has been drawn.
             EXPECT_EQ(f.state.ToolChangePending, 0);
             EXPECT_TRUE(f.sim.ToolOffsetChanged);
         }},
        {"TOOL CHANGE with manual tooling waits for the tool", {"TOOL CHANGE", "12"}, 2,
         [](SimulationFixture& f) { f.machine.Settings.ToolChangeOptions1 = 1; },
         [](SimulationFixture& f) {
             // The lines are removed as in the automatic change; the run then stops until the tool
             // is loaded, so that Cycle Start does not meet the same change again.
             EXPECT_TRUE(f.out.Has("StopRunTimers"));
             EXPECT_TRUE(f.out.Has("SelectToolsClick"));
             // The stop says what it waits for.
             EXPECT_TRUE(f.out.Has("ShowToolWindowCaption Load tool " + std::to_string(f.state.CurrentToolRow) +
                                   ", then OK"));
         }},
        {"TOOL CHANGE on a lathe", {"TOOL CHANGE", "12"}, 2, [](SimulationFixture& f) { f.Lathe(); },
         [](SimulationFixture& f) {
             // A lathe has its own tool pictures and its own view, so the mill's images must not
             // be asked for.
             EXPECT_TRUE(f.out.Has("ShowToolPictures"));
             EXPECT_FALSE(f.out.Has("ShowSelectedToolImages"));
             EXPECT_TRUE(f.out.Has("RedrawTurningView"));
         }},
        {"TOOL CHANGE of a punch writes its size", {"TOOL CHANGE", "12"}, 2,
         [](SimulationFixture& f) {
             f.control.Checked = shared::ControlType::CNCGravik;
             f.state.CurrentToolRow = 5;
             // The size goes into the table row of the current tool, column 4, as text with three
             // decimals padded to eight characters: 6.35 becomes "   6.350".
             f.out.PunchSize = 6.35f;
         },
         [](SimulationFixture& f) { EXPECT_EQ(f.machine.Tools.Cell(5, 4), "   6.350"); }},
        {"MCODE SPINDLEON", {"MCODE", "SPINDLEON", "M03", "7"}, 4,
         [](SimulationFixture& f) {
             // Starting from reverse shows that SPINDLEON sets the direction forward and does not
             // merely leave it alone.
             f.state.SpindleReverse = 1;
             f.state.SpindleSpeed = 800;
         },
         [](SimulationFixture& f) {
             EXPECT_EQ(f.state.SpindleReverse, 0);
             EXPECT_TRUE(f.out.Has("ApplySpindleOn"));
             EXPECT_TRUE(f.out.Has("ShowSpindleSpeed 800"));
             // The M is taken off the code, so M03 is shown as 03, and the line shown is one after
             // the queued one: 7 gives 8.
             EXPECT_TRUE(f.out.Has("ShowMcode 03"));
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 8"));
         }},
        {"MCODE SPINDLEREVERSE", {"MCODE", "SPINDLEREVERSE", "M04", "7"}, 4, Nothing,
         [](SimulationFixture& f) {
             EXPECT_EQ(f.state.SpindleReverse, 1);
             EXPECT_TRUE(f.out.Has("ApplySpindleOn"));
         }},
        {"MCODE SPINDLEOFF", {"MCODE", "SPINDLEOFF", "M05", "7"}, 4, Nothing,
         [](SimulationFixture& f) { EXPECT_TRUE(f.out.Has("ApplySpindleStop")); }},
        {"MCODE COOLANTON", {"MCODE", "COOLANTON", "M08", "7"}, 4, Nothing,
         [](SimulationFixture& f) { EXPECT_TRUE(f.out.Has("ApplyCoolantOn")); }},
        {"MCODE COOLANTOFF", {"MCODE", "COOLANTOFF", "M09", "7"}, 4, Nothing,
         [](SimulationFixture& f) { EXPECT_TRUE(f.out.Has("ApplyCoolantOff")); }},
        {"MCODE with another keyword only moves the line", {"MCODE", "DRAWBARCLAMP", "M10", "7"}, 4, Nothing,
         [](SimulationFixture& f) {
             // The four lines are removed and the line display moves on even though nothing is
             // switched, so an M code without an action here cannot block the queue.
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 8"));
             EXPECT_FALSE(f.out.Has("ApplySpindleOn"));
             EXPECT_FALSE(f.out.Has("ApplyCoolantOn"));
         }},
        {"MCODE waits for the link", {"MCODE", "SPINDLEON", "M03", "7"}, 0,
         [](SimulationFixture& f) { f.out.Ready = false; },
         [](SimulationFixture& f) { EXPECT_FALSE(f.out.Has("ApplySpindleOn")); }},
        {"DWELL", {"DWELL", "2.0"}, 2, Nothing,
         [](SimulationFixture& f) {
             EXPECT_TRUE(f.sim.DwellWait);
             // The text is in seconds and the length in milliseconds: 2.0 gives 2000.
             EXPECT_EQ(f.sim.DwellLength, 2000);
             EXPECT_TRUE(f.panel.Visible);
             EXPECT_EQ(f.panel.Caption, "Dwell - please wait");
         }},
        {"LORVANE DWELL shows its own text", {"LORVANE DWELL", "1.5", "Watch the tool", "6"}, 4, Nothing,
         [](SimulationFixture& f) {
             EXPECT_EQ(f.sim.DwellLength, 1500);
             EXPECT_EQ(f.panel.Caption, "Watch the tool");
             // The last value is the line to show, used as it stands here, while MCODE shows the
             // line after its own.
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 6"));
         }},
        {"LORVANE DWELL under Heidenhain ISO shows the line before", {"LORVANE DWELL", "20", "Look", "6"}, 4,
         [](SimulationFixture& f) { f.control.Checked = shared::ControlType::HeidenHainISO1; },
         [](SimulationFixture& f) {
             // A plain DWELL of more than ten seconds is cut to one second; this one keeps its 20
             // s.
             EXPECT_EQ(f.sim.DwellLength, 20000);  // no limit
             EXPECT_TRUE(f.out.Has("ShowCurrentLine 5"));
         }},
        {"LORVANE DWELL is dropped while the tool path is drawn", {"LORVANE DWELL", "1.5", "Look", "6"}, 4,
         [](SimulationFixture& f) { f.host.Switches().ToolPath = true; },
         [](SimulationFixture& f) {
             // All four lines are still removed, so the drawing of the tool path goes on without a
             // wait or a caption.
             EXPECT_FALSE(f.sim.DwellWait);
             EXPECT_FALSE(f.panel.Visible);
         }},
        {"THREADING", {"THREADING", "1", "2", "3", "4", "5", "6"}, 7, Nothing, Nothing},
        {"the Morrel line goes with its value line", {"MORREL MACHINE MOVE", "G02X100Y200I0K0R100F500"}, 2, Nothing,
         [](SimulationFixture& f) { EXPECT_EQ(f.out.Log.size(), 1u); }},
        {"an unknown line is dropped and logged", {"BOGUS WORD", "1"}, 1, Nothing,
         [](SimulationFixture& f) {
             // One line is dropped at a time: BOGUS WORD goes and its value "1" stays at the head,
             // because the number of values of an unknown word cannot be known.
             ASSERT_EQ(f.out.Log.size(), 1u);
             EXPECT_NE(f.out.Log[0].find("BOGUS WORD"), std::string::npos);
         }},
        {"a value that is not a number is reported and the word removed", {"NEW SPINDLE SPEED", "fast"}, 2, Nothing,
         [](SimulationFixture& f) {
             // The failed conversion gives one message and leaves the speed as it was. Both lines
             // still have to go, or the same error would come back in every tick.
             EXPECT_EQ(f.runControl.Shown.size(), 1u);
             EXPECT_EQ(f.state.SpindleSpeed, 0);
         }},
    };
}

// Each row gets a fixture of its own, so no flag or queue line passes from one word to the next.
TEST(SimulationTimer, CommandWordsRemoveTheirLinesAndAct) {
    for (const TimerWordCase& c : WordCases()) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        // The state is set before anything is queued, so prepare cannot disturb the lines under
        // test.
        c.prepare(f);
        f.queue.AddLines(c.before);
        // A line behind the word shows that exactly the word's own lines were removed, and that
        // the tick stops after one command word instead of running on.
        f.queue.Add("NEXT");
        f.timer.Tick();
        // The expected rest is before without its first removed lines, then NEXT. For BOGUS WORD
        // with its "1" and one line removed that is "1", "NEXT".
        std::vector<std::string> left(c.before.begin() + static_cast<std::ptrdiff_t>(c.removed), c.before.end());
        left.push_back("NEXT");
        // A word that stays at the head is looked at before the check ticks on.
        if (c.removed == 0) {
            EXPECT_EQ(f.queue.Lines(), left);
        }
        // The check comes last for a waiting word because it may change the queue, and first for
        // the others, whose lines are compared below.
        c.check(f);
        if (c.removed != 0) {
            EXPECT_EQ(f.queue.Lines(), left);
        }
    }
}

// The first tick draws step 1, takes the spindle word and ends there, although the budget of 4
// would allow more steps. The second draws steps 2 and 3 and removes END OF SUB between them.
TEST(SimulationTimer, ACommandAtTheHeadEndsTheStepsAndIsTakenInTheSameTick) {
    SimulationFixture f;
    f.queue.AddStep(1, 0, 0, 0, 500);
    f.queue.AddLines({"NEW SPINDLE SPEED", "900"});
    f.queue.AddStep(2, 0, 0, 0, 500);
    f.queue.AddLines({"END OF SUB"});
    f.queue.AddStep(3, 0, 0, 0, 500);
    f.timer.Tick();
    // Step 2 must not be drawn yet: a command ends the tick, so what follows it is drawn under the
    // new state.
    EXPECT_EQ(f.out.Drawn.size(), 1u);
    EXPECT_EQ(f.state.SpindleSpeed, 900);
    // "END OF SUB" between steps is removed by the steps themselves.
    f.timer.Tick();
    EXPECT_EQ(f.out.Drawn.size(), 3u);
    EXPECT_EQ(f.queue.Count(), 0u);
    // Had END OF SUB been handled as a command it would have ended the tick or been logged as
    // unknown.
    EXPECT_TRUE(f.out.Log.empty());
}

TEST(SimulationTimer, TheEndOfATickRedrawsTheViewsOfTheMachine) {
    SimulationFixture f;
    f.timer.Tick();
    EXPECT_TRUE(f.out.Has("CheckGraphicsChanged"));
    EXPECT_FALSE(f.out.Has("SideViewTimerTimer"));
    // The side view is redrawn only while it is switched on, in addition to the main view.
    f.controls.SideView = true;
    f.timer.Tick();
    EXPECT_TRUE(f.out.Has("SideViewTimerTimer"));

    SimulationFixture lathe;
    lathe.Lathe();
    lathe.timer.Tick();
    // The whole list is compared, so a lathe's tick may ask for the turning view and nothing else.
    EXPECT_EQ(lathe.out.Calls, std::vector<std::string>{"RedrawTurningView"});
    // While the tool path is shown, a lathe is redrawn through the same call as a mill.
    lathe.host.Switches().ToolPath = true;
    lathe.timer.Tick();
    EXPECT_TRUE(lathe.out.Has("CheckGraphicsChanged"));
}

// --- dwells -----------------------------------------------------------------

TEST(SimulationTimer, DwellsWaitOnTheMonotonicClock) {
    struct Case {
        const char* name;
        const char* seconds;
        // Time until the wait ends, found in steps of 20 ms; a length in this table must be a
        // multiple of 20 to be met exactly.
        int waitedMs;
    };
    const Case cases[] = {
        {"above ten seconds a dwell lasts one", "12.5", 1000},
        {"a negative dwell is dropped at once", "-1", 0},
        {"a dwell across the full hour lasts its length", "1", 1000},
        {"a dwell of ten seconds is kept", "10", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        // The dwell starts 200 ms before the clock's hour turns; the time of
        // day runs with the monotonic clock.
        const platform::TimeOfDay start{10, 59, 59, 800};
        // The time of day is set apart from the monotonic clock, so a dwell measured by the hour,
        // minute and second would go wrong when 10:59 turns to 11:00.
        f.clock.SetTimeOfDay(start);
        // The flag is set by hand, as no block is decoded here. It has to hold the refill for the
        // whole wait and be cleared with its end, or the program would not go on.
        f.state.DwellBlock = 1;
        f.run.CycleActive = true;
        f.queue.AddLines({"DWELL", c.seconds});
        // This tick takes the DWELL and starts the wait. A negative length leaves DwellWait off,
        // so the loop below is not entered and waited stays 0.
        f.timer.Tick();
        int waited = 0;
        // The bound lies above the longest case, so a dwell that fails to end gives a failed
        // comparison instead of an endless loop.
        while (f.sim.DwellWait && waited <= 20000) {
            EXPECT_EQ(f.state.DwellBlock, 1);
            EXPECT_TRUE(f.panel.Visible);
            EXPECT_EQ(f.runners.Calls(), 0);
            f.clock.Advance(20);
            waited += 20;
            // Milliseconds since 10:59:59.000. After 200 ms of waiting this is 1000 and the time
            // becomes 11:00:00.000; after 1000 ms it is 1800, or 11:00:00.800.
            const int ms = start.Millisecond + waited;
            f.clock.SetTimeOfDay(ms < 1000 ? platform::TimeOfDay{10, 59, 59, ms}
                                           : platform::TimeOfDay{11, (ms - 1000) / 60000, ((ms - 1000) / 1000) % 60,
                                                                 (ms - 1000) % 1000});
            f.timer.Tick();
        }
        EXPECT_EQ(waited, c.waitedMs);
        EXPECT_EQ(f.state.DwellBlock, 0);
        EXPECT_FALSE(f.panel.Visible);
        // The refill goes on in the tick that ends a wait.
        if (c.waitedMs > 0) {
            // The dropped dwell is left out because its only tick began with the DWELL lines still
            // queued, and such a tick does not refill.
            EXPECT_GT(f.runners.Calls(), 0);
        }
    }
}

TEST(SimulationTimer, ADwellRedrawsTheViewsWhileItWaits) {
    SimulationFixture f;
    f.queue.AddLines({"DWELL", "0.5"});
    f.timer.Tick();
    // The calls of the tick that started the dwell are cleared, so that the exact comparison below
    // sees the waiting tick alone.
    f.out.Calls.clear();
    // Only 100 of the 500 ms have gone, so the dwell is still on. The redraw has to be requested
    // before the drawing call is made.
    f.clock.Advance(100);
    f.timer.Tick();
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"RequestFullRedraw", "DrawGraphicsTimerTimer"}));
}

// --- stops and holds ------------------------------------------------------------

TEST(SimulationTimer, SingleBlockStopsAfterTheFirstStepOfEachNewLine) {
    SimulationFixture f;
    f.controls.SingleBlock = true;
    f.queue.AddStep(1, 0, 0, 1, 500);
    f.queue.AddStep(2, 0, 0, 1, 500, false, true);  // a block boundary is no stop here
    f.queue.AddStep(3, 0, 0, 1, 500);
    f.queue.AddStep(4, 0, 0, 2, 500);
    f.queue.AddStep(5, 0, 0, 2, 500);

    f.timer.Tick();
    // The stop comes after the step is drawn and removed, which leaves four of the five steps.
    EXPECT_EQ(f.out.Calls.back(), "StopAllControlPanels 1");
    EXPECT_EQ(f.queue.Count(), 4u);
    EXPECT_FLOAT_EQ(f.out.Drawn.back().X, 1);

    f.timer.Tick();  // after Cycle Start
    EXPECT_EQ(f.out.Calls.back(), "StopAllControlPanels 2");
    EXPECT_EQ(f.queue.Count(), 1u);
    EXPECT_FLOAT_EQ(f.out.Drawn.back().X, 4);

    f.timer.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_EQ(f.out.CountOf("StopAllControlPanels 1") + f.out.CountOf("StopAllControlPanels 2"), 2);
    // The steps a stop ends on are not timed: 2 and 3, then 5.
    EXPECT_NEAR(f.sim.JobSeconds, 3.0f / 500 * 60, 1e-5);
}

// Step 1 stops as the first of its line, steps 2 and 3 because they end a block, the rapid one
// included. Step 4 is neither, so the fourth tick draws it without a stop.
TEST(SimulationTimer, StepByStepAlsoStopsAtTheEndOfEveryBlock) {
    SimulationFixture f;
    f.controls.StepByStep = true;
    f.queue.AddStep(1, 0, 0, 1, 500);
    f.queue.AddStep(2, 0, 0, 1, 500, false, true);
    f.queue.AddStep(3, 0, 0, 1, 500, true, true);
    f.queue.AddStep(4, 0, 0, 1, 500);
    f.timer.Tick();
    f.timer.Tick();
    f.timer.Tick();
    EXPECT_EQ(f.out.CountOf("StopAllControlPanels 1"), 3);
    EXPECT_EQ(f.queue.Count(), 1u);
    f.timer.Tick();
    EXPECT_EQ(f.out.CountOf("StopAllControlPanels 1"), 3);
    EXPECT_EQ(f.queue.Count(), 0u);
}

TEST(SimulationTimer, FeedHoldKeepsTheStepAtTheHeadAndTheJobTimeStill) {
    SimulationFixture f;
    // A pendant override of 1 is the hold. The tick goes on drawing, but the step stays at the
    // head of the queue.
    f.controls.PendantFeedOverride = 1;
    f.queue.AddStep(10, 0, 0, 0, 500);
    f.queue.AddStep(20, 0, 0, 0, 500);
    f.timer.Tick();
    // The time is taken after the first held tick, so the comparison covers the repeats: drawing
    // the same point again has no distance and must add nothing.
    const float held = f.sim.JobSeconds;
    for (int i = 0; i < 5; ++i) f.timer.Tick();
    EXPECT_EQ(f.queue.Count(), 2u);
    EXPECT_EQ(f.sim.JobSeconds, held);
    // The default settings allow 4 draws a tick, and six ticks were held: 24 draws, all of the
    // first step at X 10.
    EXPECT_EQ(f.out.Drawn.size(), 6u * 4u);
    for (const shared::Point3& p : f.out.Drawn) EXPECT_FLOAT_EQ(p.X, 10);

    f.controls.PendantFeedOverride = 100;
    f.timer.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    // Releasing the hold adds just the 10 mm from X 10 to X 20, at F500 1.2 s. The 24 repeats
    // leave no trace in the job time.
    EXPECT_FLOAT_EQ(f.sim.JobSeconds, held + 10.0f / 500 * 60);
}

// --- job time ----------------------------------------------------------------------

TEST(SimulationTimer, JobTimeIsTheDistanceAtTheStepsRate) {
    struct Case {
        const char* name;
        bool rapid;
        // The feed is then multiplied by the spindle speed: 0.1 x 1000 = 100 mm/min, so 100 mm
        // take 60 s. With the spindle stopped the rate is 0 and no time is added, which avoids a
        // division by zero.
        bool feedPerRev;
        float feed;
        int speed;
        float step;  // four steps along X of this length
        float seconds;
        // Whole seconds are shown, so 1.2 s reads 1secs, and minutes are not carried into hours:
        // 240000 s reads 4000min.
        const char* text;
    };
    const Case cases[] = {
        {"100 mm at F500", false, false, 500, 0, 25, 12, "0min 12secs"},
        {"86 mm at F60 mm/min", false, false, 60, 0, 21.5f, 86, "1min 26secs"},
        {"10 inch at F4 inch/min", false, false, 4, 0, 2.5f, 150, "2min 30secs"},
        {"zero-length steps", false, false, 500, 0, 0, 0, "0min 0secs"},
        {"rapid steps at the rapid rate", true, false, 500, 0, 25, 1.2f, "0min 1secs"},
        {"no feed: at the rapid rate", false, false, 0, 0, 25, 1.2f, "0min 1secs"},
        {"per revolution: S1000 F0.1", false, true, 0.1f, 1000, 25, 60, "1min 0secs"},
        {"per revolution with the spindle stopped", false, true, 0.1f, 0, 25, 0, "0min 0secs"},
        {"an hour and more", false, false, 1, 0, 1000, 4 * 1000 * 60.0f, "4000min 0secs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        f.state.FeedPerRevolution = c.feedPerRev ? 1 : 0;
        f.state.SpindleSpeed = c.speed;
        // Four steps are just what the default budget draws in one tick. The positions grow by
        // c.step, so each step has the same length and the first is measured from X 0.
        for (int i = 1; i <= 4; ++i) f.queue.AddStep(c.step * static_cast<float>(i), 0, 0, 1, c.feed, c.rapid);
        f.timer.Tick();
        EXPECT_EQ(f.queue.Count(), 0u);
        // The tolerance is relative, so the cases with 0 seconds must come out exactly 0.
        EXPECT_NEAR(f.sim.JobSeconds, c.seconds, c.seconds * 1e-5f);
        EXPECT_EQ(f.sim.JobTimeText, c.text);
    }
    // 100 mm at F500 is exactly 12 seconds, and shown so.
    SimulationFixture f;
    for (int i = 1; i <= 4; ++i) f.queue.AddStep(25.0f * static_cast<float>(i), 0, 0, 1, 500);
    f.timer.Tick();
    // Compared exactly: each step adds 25 / 500 x 60 = 3 s, and no rounding error may build up
    // over the four.
    EXPECT_EQ(f.sim.JobSeconds, 12.0f);
    ASSERT_FALSE(f.out.JobTimes.empty());
    EXPECT_EQ(f.out.JobTimes.back(), "0min 12secs");
}

// Under constant surface speed a feed per revolution goes at the speed of
// the diameter the tool tip turns at, no faster than the machine's limit.
// Hand figures, surface speed V, feed f per revolution:
// - along Z at D30, V180 m/min: n = 180 000 / (30 pi) = 1909.86 rev/min,
//   30 mm at F0.1 take 30 / 190.986 min = 9.425 s;
// - the same with the tool's X offset 5 and the slide at radius 20;
// - facing from D52 to the axis, V180, limit 3000: the limit holds below
//   D = 180 000 / (3000 pi) = 19.099; above it the time is
//   pi (52^2 - 19.099^2) / (2 x 180 000 x 2 x 0.1) min = 6.124 s (the
//   radial travel is half the diameter's), below it 9.549 mm at 300
//   mm/min = 1.910 s: 8.034 s;
// - inch: V600 ft/min at D2 in: n = 600 x 12 / (2 pi) = 1145.92, 3 in at
//   F0.004 take 3 / 4.5837 min = 39.27 s;
// - "CSS ON" after S1500 and no S word: 1500 m/min is the surface speed,
//   along Z at D30 n = 15 915.5, held to 3000: 30 mm at 300 mm/min = 6 s.
TEST(SimulationTimer, UnderConstantSurfaceSpeedTheSpindleFollowsTheDiameter) {
    struct Case {
        const char* name;
        std::vector<std::string> words;  // before the steps, CSS on
        bool inch;
        // A value other than 0 is subtracted from the slide's X: 20 - 5 = 15 puts the tip at D30,
        // which is why this case expects the same time as the first.
        float toolOffsetX;
        shared::Point3 from, to;
        float feed;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"along Z at D30", {"NEW SPINDLE SPEED", "180"}, false, 0, {15, 0, 0}, {15, 0, -30}, 0.1f, 9.4248f},
        {"the tip's X offset", {"NEW SPINDLE SPEED", "180"}, false, 5, {20, 0, 0}, {20, 0, -30}, 0.1f, 9.4248f},
        {"facing to the axis", {"NEW SPINDLE SPEED", "180"}, false, 0, {26, 0, 0}, {0, 0, 0}, 0.1f, 8.034f},
        {"inch", {"NEW SPINDLE SPEED", "600"}, true, 0, {1, 0, 0}, {1, 0, -3}, 0.004f, 39.27f},
        {"the S in force", {}, false, 0, {15, 0, 0}, {15, 0, -30}, 0.1f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        // The unit changes the constant that turns surface speed into revolutions: 1000 mm to the
        // metre, or 12 inches to the foot.
        f.config.MetricUnits = c.inch ? 0 : 1;
        f.machine.Values.MaxSpindleSpeed = 3000;
        f.state.FeedPerRevolution = 1;
        // The speed before CSS ON. It becomes the surface speed when no S word follows, and it
        // must still be there at the end.
        f.state.SpindleSpeed = 1500;
        if (c.toolOffsetX != 0) {
            // The X offset is read from column 2 of the row named by OffsetRow, and only while
            // ToolOffsetActive is set, so all three belong together.
            f.machine.Tools.SetCell(3, 2, std::to_string(c.toolOffsetX));
            f.state.ToolOffsetActive = 1;
            f.state.OffsetRow = 3;
        }
        // The time of a step is measured from this point, so the start can be set without drawing
        // a step that would add time of its own.
        f.sim.TimedStep = c.from;
        // CSS ON has to come before the spindle word: the value 180 is then taken as the surface
        // speed and not as 180 rev/min.
        f.queue.Add("CSS ON");
        f.queue.AddLines(c.words);
        f.queue.AddStep(c.to.X, c.to.Y, c.to.Z, 1, c.feed);
        // Each command word ends its tick, so the queue needs several. The bound of ten keeps a
        // word that is never removed from looping for ever.
        for (int tick = 0; tick < 10 && f.queue.Count() != 0; ++tick) f.timer.Tick();
        EXPECT_EQ(f.queue.Count(), 0u);
        // Half a percent leaves room for the rounded hand figures, yet would expose a facing cut
        // timed at one fixed speed.
        EXPECT_NEAR(f.sim.JobSeconds, c.seconds, 0.005f * c.seconds);
        // The speed shown stays the last one the spindle was given.
        EXPECT_EQ(f.state.SpindleSpeed, 1500);
    }
}

// A punch's strike is its ram down from the upper height (50) to the lower
// (-5) and up again, timed as the press's stroke whatever its length; the
// sheet moves at the rapid rate (5000 mm/min here). A mill's Z feed stays a
// feed: 55 mm at F500 take 6.6 s.
TEST(SimulationTimer, APunchStrikeIsTimedAsThePressesStroke) {
    struct Step {
        float x, z;
        bool rapid;
    };
    struct Case {
        const char* name;
        bool punch;
        std::vector<Step> steps;  // from (0, 0, 50), on Y 0
        float seconds;
    };
    // Taken from the timer itself, so the expected times follow when the stroke's length is
    // changed.
    const float stroke = SimulationTimer::kPunchStrokeSeconds;
    const std::vector<Case> cases = {
        {"a strike in steps", true, {{0, 20, false}, {0, -5, false}, {0, 50, true}}, stroke},
        {"two strikes", true, {{0, -5, false}, {0, 50, true}, {0, -5, false}, {0, 50, true}}, 2 * stroke},
        // 100 mm at 5000 mm/min: 1.2 s, then the strike.
        {"a sheet move and a strike", true, {{100, 50, true}, {100, -5, false}, {100, 50, true}}, 1.2f + stroke},
        // The feed down 55 mm at F500: 6.6 s; the rapid up 55 at 5000: 0.66 s.
        {"a mill's Z feed", false, {{0, -5, false}, {0, 50, true}}, 6.6f + 0.66f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationFixture f;
        // Only the control type tells the two kinds apart; the down and up moves of the mill's
        // case are the same as those of a punch.
        if (c.punch) f.control.Checked = shared::ControlType::CNCGravik;
        // Upper and lower height of the ram. The first strike goes down in two steps, 50 to 20 to
        // -5, and must still count as one stroke.
        f.state.PunchZ = {50, -5};
        // The ram starts at the upper height, so the first move down is seen as the start of a
        // strike and the mill's feed is the full 55 mm.
        f.sim.TimedStep = {0, 0, 50};
        for (const Step& step : c.steps) f.queue.AddStep(step.x, 0, step.z, 1, 500, step.rapid);
        // No case has more than four steps, the default budget, so one tick empties the queue.
        f.timer.Tick();
        EXPECT_EQ(f.queue.Count(), 0u);
        EXPECT_NEAR(f.sim.JobSeconds, c.seconds, 1e-4f);
    }
}

// The two lines use different layouts, padded columns without separators and words parted by
// blanks in another order, so each value must be found by its letter and not by its place.
TEST(SimulationTimer, AStepWrittenAsTextIsReadWordByWord) {
    SimulationFixture f;
    f.queue.Add("!!X  10.000Y  -2.500Z   1.000L3F 100.000");
    f.queue.Add("* X20. Y0. Z0. F100. L3");
    f.controls.StepByStep = true;
    f.timer.Tick();
    EXPECT_TRUE(f.out.Has("StopAllControlPanels 3"));
    EXPECT_FLOAT_EQ(f.sim.LastStep.Y, -2.5f);
    // The step beginning with !! is the rapid one; the one beginning with * must turn the flag off
    // again.
    EXPECT_TRUE(f.sim.RapidStep);
    EXPECT_FLOAT_EQ(f.state.FeedRate, 100);
    f.timer.Tick();
    EXPECT_FALSE(f.sim.RapidStep);
    EXPECT_FLOAT_EQ(f.sim.LastStep.X, 20);
    EXPECT_EQ(f.queue.Count(), 0u);
}

}  // namespace
}  // namespace trunovo::app
