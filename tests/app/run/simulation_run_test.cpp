// The simulation timer running whole programs through the headless run: the
// real move queue and milling runner, the real FinishRun and RESET.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/reader/decoder_table.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using interpreter::HeadlessRun;
using interpreter::HeadlessRunOptions;
using interpreter::InterpreterContext;
using interpreter::RunEnd;

// RESET in the middle of a long program of blocks that are slow to decode
// is taken after the tick it came in: that tick made only its time's share
// of blocks, and none is made after it.
TEST(SimulationRun, ResetInALongRunEndsItWithinATick) {
    HeadlessRunOptions options;
    options.Control = shared::ControlType::FanucMill1;
    options.DataFolder = TRUNOVO_DATA;
    platform::ManualClock* clock = nullptr;
    interpreter::DecoderTable decoders = interpreter::BuiltInDecoders();
    // 5 ms a block: the 50 ms share of a tick is spent after 10 blocks.
    decoders.FanucMillFamily = [&clock](InterpreterContext&) { clock->Advance(5); };
    HeadlessRun run(options, decoders);
    clock = &run.Clock;
    run.LoadProgram(std::vector<std::string>(100000, "G01 X1. Y1."));
    run.State.CurrentLine = 0;
    run.CycleStart();
    ASSERT_TRUE(run.Tick());
    EXPECT_EQ(run.RunnerCalls, 10);
    ASSERT_TRUE(run.Tick());
    EXPECT_EQ(run.RunnerCalls, 20);

    run.ResetButtonClick(true);
    EXPECT_EQ(run.End, RunEnd::Reset);
    EXPECT_FALSE(run.ProgramRunning());
    EXPECT_FALSE(run.Run.CycleActive);
    for (int tick = 0; tick < 3; ++tick) run.Tick();
    EXPECT_EQ(run.RunnerCalls, 20);
}

TEST(SimulationRun, AFanuc0MProgramRunsToTheEndOfOperation) {
    HeadlessRunOptions options;
    options.Control = shared::ControlType::FanucMill1;
    options.DataFolder = TRUNOVO_DATA;
    HeadlessRun run(options);
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    // A program typed on the panel in MDI: its end shows "End of operation".
    run.Run.MdiMode = 1;
    run.LoadProgram({"G00 X10. Y10.", "G01 X30. F250.", "M30"});

    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    EXPECT_EQ(run.Queue.Count(), 0u);
    EXPECT_EQ(run.State.CurrentLine, 0);
    EXPECT_EQ(run.State.RunStatusText, "End of program");
    EXPECT_EQ(run.DwellPanel.Caption, "End of operation");
    EXPECT_FALSE(run.DwellPanel.Visible);
    EXPECT_FALSE(run.ProgramRunning());
    EXPECT_FALSE(run.Run.CycleActive);
    EXPECT_TRUE(run.DebugLog.empty());
    // Every step was drawn, up to the end of the feed move, and timed: the
    // 20 mm feed at F250 takes 4.8 seconds, the rapid move far less.
    EXPECT_FLOAT_EQ(run.Drawing.LastPoint.X, 30);
    EXPECT_FLOAT_EQ(run.Drawing.LastPoint.Y, 10);
    EXPECT_FLOAT_EQ(run.Sim.MdiFeed, 250);
    EXPECT_GT(run.Sim.JobSeconds, 4.8f);
    EXPECT_LT(run.Sim.JobSeconds, 5.2f);
    EXPECT_EQ(run.Sim.JobTimeText, "0min 5secs");
    ASSERT_GE(run.Output.size(), 2u);
    EXPECT_EQ(run.Output[run.Output.size() - 2], "STOP ALL MOVEMENT");
    EXPECT_EQ(run.Output.back(), "REWIND TAPE");
}

// A Siemens 802D Mill run whose L12 calls a sub-program file.
struct CallRun {
    explicit CallRun(std::function<void(InterpreterContext&, const std::string&)> inCalled) {
        HeadlessRunOptions options = interpreter::RecordingMoves();
        options.Control = shared::ControlType::Siemens802DMill;
        interpreter::DecoderTable table;
        table.SiemensMill = [this, inCalled](InterpreterContext& c) {
            const std::string block = c.ProgramLine(c.State.CurrentLine);
            if (block == "L12") {
                c.AddMoveCommand("CALLSUBPROGRAM");
                c.AddMoveCommand(called);
                c.AddMoveCommand(std::to_string(c.State.CurrentLine));
                c.State.CallReturnPending = 1;
            } else if (block.rfind("MOVE", 0) == 0) {
                c.State.RapidMove = 0;
                c.QueueLinearMove(true, c.Words.WordValue('X', block), 0, 0);
            } else {
                inCalled(c, block);
            }
        };
        run = std::make_unique<HeadlessRun>(options, table);
        run->LoadProgram(main);
    }

    testing::TempFolder folder;
    std::string called = folder.File("L12.SPF");
    const std::vector<std::string> main = {"MOVE X1.", "L12", "MOVE X2."};
    std::unique_ptr<HeadlessRun> run;
};

// The end of a run inside a called program puts the main program back into
// the editor. (Taken literally, the called program would stay there.)
TEST(SimulationRun, AnyEndOfARunInsideACalledProgramRestoresTheMainProgram) {
    struct Case {
        const char* name;
        std::function<void(InterpreterContext&, const std::string&)> inCalled;
        RunEnd end;
    };
    const Case cases[] = {
        {"RESET", [](InterpreterContext& c, const std::string& block) {
             if (block == "RESET") c.Control.ResetButtonClick(true);
         },
         RunEnd::Reset},
        {"the program's end", [](InterpreterContext& c, const std::string& block) {
             if (block != "END") return;
             c.AddMoveCommand("STOP ALL MOVEMENT");
             c.AddMoveCommand("LEAVE TAPE");
         },
         RunEnd::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallRun f(c.inCalled);
        ASSERT_TRUE(platform::WriteTextLines(f.called, {"MOVE X5.", "RESET", "END", "MOVE X6."}));
        EXPECT_EQ(f.run->RunToEnd(), c.end);
        EXPECT_EQ(f.run->Editor.Lines(), f.main);
        EXPECT_EQ(f.run->Run.ProgramLines, f.main);
        EXPECT_FALSE(f.run->Run.EditorBackedUp);
        // The called program did run.
        EXPECT_EQ(f.run->Sim.ReturnLine, 1);
    }
}

TEST(SimulationRun, ACallOfAMissingFileShowsThePathAndResets) {
    CallRun f([](InterpreterContext&, const std::string&) {});
    EXPECT_EQ(f.run->RunToEnd(), RunEnd::Reset);
    EXPECT_EQ(f.run->Shown, std::vector<std::string>{f.called});
    EXPECT_EQ(f.run->Editor.Lines(), f.main);
    EXPECT_FALSE(f.run->ProgramRunning());
}

// A program stop and a manual tool change pause the run; Cycle Start goes
// on from where it stopped.
TEST(SimulationRun, APausedRunGoesOnWithCycleStart) {
    HeadlessRunOptions options;
    options.DataFolder = TRUNOVO_DATA;
    HeadlessRun run(options);
    run.Machine.Settings.ToolChangeOptions1 = 1;  // Manual Tooling
    run.LoadProgram({"G01 X5. F500.", "M00", "T2 M06", "G01 X8.", "M02"});
    run.State.CurrentLine = 0;
    run.CycleStart();
    while (run.Tick()) {
    }
    // Stopped at M00 with the caption over the editor.
    EXPECT_EQ(run.End, RunEnd::Running);
    EXPECT_FALSE(run.Run.CycleActive);
    EXPECT_TRUE(run.DwellPanel.Visible);
    EXPECT_EQ(run.DwellPanel.Caption, "Program stopped. Press Cycle Start to continue.");
    EXPECT_FLOAT_EQ(run.Sim.LastStep.X, 5);

    run.ContinueCycle();
    while (run.Tick()) {
    }
    // The manual tool change waits for the tool.
    EXPECT_EQ(run.End, RunEnd::Running);
    EXPECT_EQ(run.State.ToolChangePending, 0);
    EXPECT_EQ(run.State.CurrentToolRow, 2);

    run.ContinueCycle();
    while (run.Tick()) {
    }
    EXPECT_EQ(run.End, RunEnd::Normal);
    EXPECT_FLOAT_EQ(run.Sim.LastStep.X, 8);
}

}  // namespace
}  // namespace trunovo::app
