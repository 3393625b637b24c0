/*
 * Runs small programs through HeadlessRun with lambdas as decoders and checks how runner calls,
 * queue and Output work together. A test loads a program, then either starts the cycle and ticks
 * by hand or calls RunToEnd. In a runner call the decoder reads the block at State.CurrentLine and
 * queues records or raises flags, and the ticks move the queued records on to Output. The tests of
 * the recording motion sink load no program: they call the sink directly and compare its queued
 * text and the position it remembers.
 */
#include "interpreter/driver/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;

// A Fanuc 0M run whose decoder is a function of the block text.
struct DriverFixture {
    // Settings a test makes, such as MaxRunnerCalls or Keywords, pass through RecordingMoves and
    // still hold in the run.
    explicit DriverFixture(std::function<void(InterpreterContext&, const std::string&)> decode,
                           HeadlessRunOptions options = {})
        : run(RecordingMoves(options), Table(std::move(decode))) {}

    // Fills the one table entry that the fixture's control uses; another control would find no
    // runner here. It is static because it runs in the initializer list, before run exists. The
    // lambda keeps its own copy of decode, but whatever decode itself captured by reference must
    // outlive the run.
    static DecoderTable Table(std::function<void(InterpreterContext&, const std::string&)> decode) {
        DecoderTable table;
        table.FanucMillFamily = [decode](InterpreterContext& c) { decode(c, c.ProgramLine(c.State.CurrentLine)); };
        return table;
    }
    HeadlessRun run;
};

// Every block "MOVE Xx" is a feed move to (x, 0, 0).
void MoveDecoder(InterpreterContext& c, const std::string& block) {
    if (block.rfind("MOVE", 0) != 0) return;
    // Cleared before the move is queued, because a feed move is recorded as a line starting with
    // "*" and a rapid one with "!". The subprogram test counts the "* X" lines.
    c.State.RapidMove = 0;
    c.QueueLinearMove(true, c.Words.WordValue('X', block), 0, 0);
}

TEST(HeadlessRun, TheConsumerFillsTheQueueToItsBudgetPerTick) {
    DriverFixture f(MoveDecoder);
    f.run.LoadProgram(std::vector<std::string>(12, "MOVE X1."));
    // Ticking by hand needs the start line and CycleStart first; the tests that call RunToEnd do
    // neither themselves.
    f.run.State.CurrentLine = 0;
    f.run.CycleStart();
    ASSERT_TRUE(f.run.Tick());
    EXPECT_EQ(f.run.RunnerCalls, 5);
    EXPECT_EQ(f.run.Output.size(), 5u);
    f.run.Tick();
    f.run.Tick();
    // Twelve moves, then the end, which takes the last tick's fourth call.
    EXPECT_EQ(f.run.RunnerCalls, 13);
    EXPECT_EQ(f.run.End, RunEnd::Normal);
    EXPECT_EQ(f.run.Output.back(), "LEAVE TAPE");
    // Twelve move lines, one per block, and the two records that close the run.
    EXPECT_EQ(f.run.Output.size(), 14u);
}

// One reason for the consumer to wait, with the record that ends it. The decoder stores the record
// and calls setFlag in the same runner call, so the flag is already up when the consumer reaches
// the record.
struct StopCase {
    const char* name;
    std::vector<std::string> record;  // queued by block 1, with its flag
    std::function<void(InterpreterState&)> setFlag;
    std::function<void(const InterpreterState&)> check;
    int waitMs = 0;  // the record starts a wait that holds the flag this long
};

TEST(HeadlessRun, TheConsumerWaitsForTheRecordThatClearsAStopFlag) {
    // The tool change has an empty setFlag because the TOOL CHANGE line raises ToolChangePending
    // itself as it is queued. The dwell's 2.5 is in seconds, hence its waitMs of 2500; the other
    // records clear their flag as soon as they are taken.
    const StopCase cases[] = {
        {"dwell", {"DWELL", "2.5"}, [](InterpreterState& s) { s.DwellBlock = 1; },
         [](const InterpreterState& s) { EXPECT_EQ(s.DwellBlock, 0); }, 2500},
        {"tool change", {"TOOL CHANGE", "1"}, [](InterpreterState&) {},
         [](const InterpreterState& s) { EXPECT_EQ(s.ToolChangePending, 0); }},
        {"datum X", {"DATUMX UPDATE", "   12.50"}, [](InterpreterState& s) { s.DatumUpdatePending = 1; },
         [](const InterpreterState& s) {
             EXPECT_EQ(s.DatumUpdatePending, 0);
             EXPECT_FLOAT_EQ(s.DatumShift.X, 12.5f);
         }},
        {"datum shift", {"DATUMSHIFT", "   1.000", "   2.000", "1"},
         [](InterpreterState& s) { s.DatumUpdatePending = 1; },
         [](const InterpreterState& s) {
             EXPECT_FLOAT_EQ(s.DatumShift.Y, 2);
             EXPECT_FLOAT_EQ(s.PunchDatumShift.X, 1);
         }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        DriverFixture f([&c](InterpreterContext& ctx, const std::string& block) {
            if (block != "STOP") return;
            ctx.State.BlockCommands = c.record;
            c.setFlag(ctx.State);
        });
        // A is the first runner call and STOP the second. B and C would still fit into the same
        // tick's budget of five, so a count of 2 shows that the flag held the consumer back.
        f.run.LoadProgram({"A", "STOP", "B", "C"});
        f.run.State.CurrentLine = 0;
        f.run.CycleStart();
        f.run.Tick();
        // The consumer stopped asking after the block that set the flag and
        // took the record, which cleared it (a dwell's at the end of its
        // wait, on the clock the ticks move on).
        EXPECT_EQ(f.run.RunnerCalls, 2);
        EXPECT_EQ(f.run.Output, c.record);
        const std::int64_t started = f.run.Clock.MonotonicMs();
        // With waitMs 0 the body is skipped. For the dwell it ticks through the 2500 ms, and until
        // then the flag must stay up and no further block may be decoded.
        while (f.run.Clock.MonotonicMs() - started < c.waitMs) {
            EXPECT_EQ(f.run.State.DwellBlock, 1);
            EXPECT_EQ(f.run.RunnerCalls, 2);
            ASSERT_TRUE(f.run.Tick());
        }
        c.check(f.run.State);
        // One tick is enough for the rest: B, C and the end are three calls out of a budget of
        // five.
        f.run.Tick();
        EXPECT_EQ(f.run.End, RunEnd::Normal);
        // The end of the run takes the datum shift back.
        EXPECT_FLOAT_EQ(f.run.State.DatumShift.X, 0);
    }
}

TEST(HeadlessRun, ASubprogramCallRunsTheFileAndReturnsAfterTheCallingLine) {
    testing::TempFolder folder;
    const std::string called = folder.File("L12.cnc");
    ASSERT_TRUE(platform::WriteTextLines(called, {"MOVE X5.", "M17"}));

    std::vector<std::string> decoded;
    HeadlessRunOptions options = RecordingMoves();
    // The control has to match the table entry filled below, or the run would stop without a
    // single runner call.
    options.Control = ControlType::Siemens802DMill;
    DecoderTable table;
    table.SiemensMill = [&](InterpreterContext& c) {
        const std::string block = c.ProgramLine(c.State.CurrentLine);
        decoded.push_back(block);
        MoveDecoder(c, block);
        if (block == "L12") {
            // The call is three records in a fixed order: the keyword, the file to run and the
            // index of the calling line, here 1. The run goes on after that index, so MOVE X2.
            // comes next and L12 is not decoded a second time.
            c.AddMoveCommand("CALLSUBPROGRAM");
            c.AddMoveCommand(called);
            c.AddMoveCommand(std::to_string(c.State.CurrentLine));
            c.State.CallReturnPending = 1;
        }
    };
    HeadlessRun run(options, table);
    run.LoadProgram({"MOVE X1.", "L12", "MOVE X2."});
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    // M17 reaches the decoder like any other block, but MoveDecoder ignores it, so the return is
    // not the decoder's work.
    EXPECT_EQ(decoded, (std::vector<std::string>{"MOVE X1.", "L12", "MOVE X5.", "M17", "MOVE X2."}));
    // The called file's lines must not stay in the editor: after the return it holds the main
    // program again.
    EXPECT_EQ(run.Editor.Lines(), (std::vector<std::string>{"MOVE X1.", "L12", "MOVE X2."}));
    EXPECT_EQ(run.State.CalledProgramRunning, 0);
    EXPECT_EQ(std::count_if(run.Output.begin(), run.Output.end(),
                            [](const std::string& line) { return line.rfind("* X", 0) == 0; }),
              3);
}

TEST(HeadlessRun, AFlagNothingWillClearEndsTheRunThroughReset) {
    DriverFixture f([](InterpreterContext& c, const std::string& block) {
        // The flag goes up without a DWELL record in the queue, so no later tick can take it down.
        if (block == "WAIT") c.State.DwellBlock = 1;
    });
    f.run.LoadProgram({"A", "WAIT", "B"});
    EXPECT_EQ(f.run.RunToEnd(), RunEnd::Reset);
    EXPECT_NE(f.run.State.RunStatusText.find("dwell"), std::string::npos);
    EXPECT_FALSE(f.run.ProgramRunning());
}

TEST(HeadlessRun, AProgramThatNeverEndsIsStopped) {
    HeadlessRunOptions options;
    options.MaxRunnerCalls = 200;
    // The runner steps on from the line the decoder leaves, so -1 leads back to block 0 and the
    // program repeats until MaxRunnerCalls stops it.
    DriverFixture f([](InterpreterContext& c, const std::string&) { c.State.CurrentLine = -1; }, options);
    f.run.LoadProgram({"LOOP"});
    EXPECT_EQ(f.run.RunToEnd(), RunEnd::Reset);
    EXPECT_EQ(f.run.RunnerCalls, 200);
}

TEST(HeadlessRun, AControlWithoutItsRunnerEntryStopsAtOnce) {
    HeadlessRunOptions options;
    options.Control = ControlType::FanucTurn1;
    HeadlessRun run(options, DecoderTable{});
    EXPECT_FALSE(run.ControlInterpreted());
    run.LoadProgram({"G00 X10. Z2."});
    EXPECT_EQ(run.RunToEnd(), RunEnd::Reset);
    EXPECT_EQ(run.RunnerCalls, 0);
}

TEST(HeadlessRun, PostProcessingRunsOnItsOwnTimerWithKeywordBlocks) {
    HeadlessRunOptions options;
    options.Keywords = true;
    DriverFixture f(
        [](InterpreterContext& c, const std::string& block) {
            // Only N1 is rapid. N4 alone changes the feed, so the expected records cover a move
            // after a rapid, one at an unchanged feed and one at a new feed.
            c.State.RapidMove = block == "N1";
            if (block == "N4") c.State.FeedRate = 200;
            c.QueueLinearMove(true, 1, 2, 3);
        },
        options);
    f.run.LoadProgram({"N1", "N2", "N3", "N4"});
    f.run.State.CurrentLine = 0;
    f.run.CycleStart();
    EXPECT_TRUE(f.run.Timers.PostProcessTimer.Enabled());
    EXPECT_FALSE(f.run.Timers.MachineTimer.Enabled());
    while (f.run.End == RunEnd::Running && f.run.Tick()) {
    }
    const std::vector<std::string> values = {"   1.000", "   2.000", "   3.000"};
    std::vector<std::string> expected = {"FAST TRAVERSE", "FASTLINEAR"};
    // Appends what follows a move keyword: three coordinates, the feed and the zero-based line
    // index, so N1 is "0". Numbers are padded to eight characters with three decimals.
    const auto move = [&](const char* feed, const char* line) {
        expected.insert(expected.end(), values.begin(), values.end());
        expected.push_back(feed);
        expected.push_back(line);
    };
    move(" 500.000", "0");
    expected.insert(expected.end(), {"FEED CHANGE", " 500.000", "FEEDLINEAR"});  // after a rapid move
    move(" 500.000", "1");
    expected.push_back("FEEDLINEAR");  // same feed: no change record
    move(" 500.000", "2");
    expected.insert(expected.end(), {"FEED CHANGE", " 200.000", "FEEDLINEAR"});
    move(" 200.000", "3");
    expected.insert(expected.end(), {"STOP ALL MOVEMENT", "LEAVE TAPE"});
    EXPECT_EQ(f.run.Output, expected);
    const std::string text = f.run.OutputText();
    EXPECT_TRUE(text.starts_with("FAST TRAVERSE\nFASTLINEAR\n   1.000\n")) << text;
    // The position is where the keyword moves took the tool: (1, 2, 3).
    EXPECT_TRUE(text.ends_with("STOP ALL MOVEMENT\nLEAVE TAPE\nPOSITION X1.000 Y2.000 Z3.000\n")) << text;
}

TEST(RecordingMotionSink, SimulationLinesForMovesAndArcs) {
    HeadlessRun run;
    InterpreterState& s = run.State;
    s.CurrentLine = 4;
    s.FeedRate = 100;
    s.ModalMotionCode = "G02";
    s.ArcCentre = {10, 0, 0};
    run.Motion.SetLastQueuedPosition({15, 0, 0});
    // The third and fourth arguments are the start and end angle, then come two radii and the end
    // height. From angle 0 to -pi/2 with radius 5 about (10, 0) the tool ends at (10 + 0, 0 - 5),
    // with Z at -2.
    run.Motion.InterpolateArc(0, 0, 0, -1.5707964f, 5, 5, -2);
    run.Motion.InterpolateArc(0, 0, 0, 1, 0.001f, 0.001f, 0);  // too small to move
    s.RapidMove = 1;
    run.Motion.QueueLinearMove(false, 7, 7, 7);  // drawn, not queued
    const std::vector<std::string> expected = {
        "ARC XYPLANE CW CENTRE 10.000 0.000 ANGLES 0.000 -1.571 RADIUS 5.000 5.000 END -2.000 F100.000 L4"};
    EXPECT_EQ(std::vector<std::string>(run.Motion.Queue.begin(), run.Motion.Queue.end()), expected);
    EXPECT_NEAR(run.Motion.LastQueuedPosition().X, 10, 1e-4);
    EXPECT_NEAR(run.Motion.LastQueuedPosition().Y, -5, 1e-4);
    EXPECT_FLOAT_EQ(run.Motion.LastQueuedPosition().Z, -2);
    // The move to (7, 7, 7) is the one drawn, and it left the last queued position at the arc's
    // end.
    ASSERT_EQ(run.Motion.Drawn.size(), 1u);

    // In the XZ plane a counter-clockwise arc leaves Y alone.
    s.PlaneXY = 0;
    s.PlaneXZ = 1;
    s.ArcCentre = {0, 9, 0};
    run.Motion.EmptyMoveQueue();
    // The angle ends at pi, so X is 0 + 2 * cos(pi) = -2. The centre's Y of 9 is not used, and Y
    // is still -5 from the first arc because emptying the queue does not touch the remembered
    // position.
    run.Motion.InterpolateArc(0, 0, 0, 3.1415927f, 2, 7, 0);
    EXPECT_EQ(run.Motion.Queue.front().rfind("ARC ZXPLANE ANTI_CW CENTRE 0.000 0.000", 0), 0u);
    EXPECT_FLOAT_EQ(run.Motion.LastQueuedPosition().Y, -5);
    EXPECT_NEAR(run.Motion.LastQueuedPosition().X, -2, 1e-5);
}

TEST(RecordingMotionSink, PostProcessedArcIsAnArcBlock) {
    HeadlessRunOptions options;
    options.Keywords = true;
    HeadlessRun run(options);
    run.State.CurrentLine = 2;
    run.State.FeedRate = 100;
    run.State.PlaneXY = 0;
    run.State.PlaneYZ = 1;
    run.State.ArcCentre = {0, 1, 2};
    run.Motion.InterpolateArc(0, 0, 1, 0, 3, 3, 0);
    // After the plane and direction come the start and end angle, the centre's Y and Z, the feed,
    // the line, the end position on the remaining axis and the radius.
    const std::vector<std::string> expected = {"ARC",      "FEED",     "ZYPLANE CW", "   1.000", "   0.000",
                                               "   1.000", "   2.000", " 100.000",   "2",        "   0.000",
                                               "   3.000"};
    EXPECT_EQ(std::vector<std::string>(run.Motion.Queue.begin(), run.Motion.Queue.end()), expected);
}

}  // namespace
}  // namespace trunovo::interpreter
