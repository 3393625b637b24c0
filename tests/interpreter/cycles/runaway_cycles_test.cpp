// Cycles that would run away: an upward hole that pecks without end, a
// pocket larger than the machine, a step-over of a sliver. They are refused
// with their message before anything is queued. Cycles that are merely
// large are queued a pass per runner call while the simulation consumer
// drains the queue, so the run's timer ticks (the event loop's turns) come
// between their passes and the queue never holds more than a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/cycles/cycle_test_fixture.h"
#include "interpreter/cycles/drill_cycles.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;
using testing::FixtureOptions;

// A Fanuc 0M mill of 500 x 400 x 300 travel with a radius-5 tool, its
// program run by the simulation consumer tick by tick.
struct TickedRun {
    explicit TickedRun(const Lines& program)
        : run(RecordingMoves(FixtureOptions(shared::ControlType::FanucMill1))) {
        run.Machine.Values.CutterRadius = 5;
        run.Machine.Values.TravelRanges = {500, 400, 300};
        run.Machine.McodeList = testing::MillingMcodes();
        run.LoadProgram(program);
        run.State.CurrentLine = 0;
        run.CycleStart();
    }

    // Ticks until the run ends or no timer runs, at most maxTicks.
    void TickToEnd(long maxTicks) {
        for (long tick = 0; tick < maxTicks && run.End == RunEnd::Running; ++tick) {
            const long callsBefore = run.RunnerCalls;
            if (!run.Tick()) break;
            ++Ticks;
            MostQueued = std::max(MostQueued, run.QueuedLines());
            MostCallsInATick = std::max(MostCallsInATick, run.RunnerCalls - callsBefore);
            if (run.State.CurrentLine == WatchedLine) ++TicksOnWatchedLine;
        }
    }

    long Count(const std::string& prefix) const {
        return std::count_if(run.Output.begin(), run.Output.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    HeadlessRun run;
    long Ticks = 0;
    std::size_t MostQueued = 0;
    long MostCallsInATick = 0;
    int WatchedLine = -1;
    long TicksOnWatchedLine = 0;
};

// Each refused block: its message, the run ended through RESET in the first
// tick, and nothing of the cycle queued (the positioning before it is
// allowed).
TEST(RunawayCycles, ACycleThatWouldRunAwayIsRefusedBeforeItQueuesAnything) {
    struct RefusedCase {
        const char* name;
        Lines program;
        int message;
    };
    const RefusedCase cases[] = {
        {"G83 whose bottom lies above R pecks upwards without end",
         {"G90 G00 X0 Y0 Z10.", "G99 G83 X10. R2. Z60000. Q5. F100.", "G80", "M30"}, kMsgCycleDepthWrongSide},
        {"the same in G91: Z up from the R level",
         {"G90 G00 X0 Y0 Z10.", "G91 G98 G83 X10. R-5. Z20. Q1. F100.", "G80", "M30"}, kMsgCycleDepthWrongSide},
        {"a G81 deeper than the Z travel", {"G90 G00 X0 Y0 Z10.", "G81 X10. R2. Z-400. F100.", "G80", "M30"},
         kMsgCycleBeyondTravel},
        // Its move to the pocket's start, 50 m away, is refused first.
        {"a rectangular pocket of 100 m",
         {"G172 I100000. J100000. P0 Q5. R2. X0 Y0 Z-5.", "G173 P50. S1000 R50. F100.", "M30"}, 765},
        {"a circular pocket of 100 m", {"G170 K50000. Q5. R2. X0 Y0 Z-5.", "G171 P50. F100.", "M30"},
         kMsgCycleBeyondTravel},
        {"a slot of 100 m", {"G174 I100000. J20. Q2. R2. X0 Y0 Z-4.", "G175 F100.", "M30"}, kMsgCycleBeyondTravel},
        {"a pocket whose floor lies above its R level",
         {"G172 I40. J20. P0 Q5. R2. X0 Y0 Z12.", "G173 P50. F100.", "M30"}, kMsgCycleDepthWrongSide},
        {"a step-over of 0.00001 %", {"G172 I40. J20. P0 Q5. R2. X0 Y0 Z-5.", "G173 P0.00001 F100.", "M30"},
         kMsgStepOverTooSmall},
        {"a step-over of 0", {"G170 K20. Q5. R2. X0 Y0 Z-5.", "G171 P0 F100.", "M30"}, kMsgStepOverTooSmall},
        {"a step-over just below a tenth of the radius",
         {"G170 K20. Q5. R2. X0 Y0 Z-5.", "G171 P9.9 F100.", "M30"}, kMsgStepOverTooSmall},
    };
    for (const RefusedCase& t : cases) {
        SCOPED_TRACE(t.name);
        TickedRun f(t.program);
        f.TickToEnd(1);
        EXPECT_EQ(f.run.End, RunEnd::Reset);
        EXPECT_EQ(f.run.Shown, Lines{f.run.Messages.Text(t.message)});
        // At most the move over the hole or pocket, never a move of the cycle.
        EXPECT_LE(f.Count("* X") + f.Count("! X") + f.Count("ARC"), 1);
        EXPECT_EQ(f.run.QueuedLines(), 0u);
    }
}

// At the smallest step-over allowed, and for a hole drilled a hair at a
// time, the cycle runs to its end.
TEST(RunawayCycles, TheLeastStepOverAndAnyPeckAreCut) {
    TickedRun pocket({"G170 K20. P0 Q5. R2. X0 Y0 Z-5.", "G171 P10. F100.", "M30"});
    pocket.TickToEnd(100'000);
    EXPECT_EQ(pocket.run.End, RunEnd::Normal);
    EXPECT_TRUE(pocket.run.Shown.empty());
    // Rings 0.5 apart out to 15 (20 less the radius): 29 rings and the
    // finishing ring, two half-circles each, in each of the two passes.
    EXPECT_EQ(pocket.Count("ARC"), 2 * 2 * 30);

    // A peck of a thousandth on a hole 20 deep: the control's bound on
    // pecks, then the full depth, each peck its own runner call.
    TickedRun hole({"G90 G00 X0 Y0 Z10.", "G99 G73 X10. R2. Z-20. Q0.001 F100.", "G80", "M30"});
    hole.TickToEnd(1'000'000);
    EXPECT_EQ(hole.run.End, RunEnd::Normal);
    EXPECT_LE(hole.MostQueued, 5u + 6u);
}

// A large pocket and a deep pecked hole: every tick (one turn of the
// event loop) takes at most the consumer's budget of runner calls, the
// queue never holds more than a pass or two of the cycle's thousands of
// moves, and the block stays current over many ticks until its last pass;
// the block's own M word is queued after that pass. The moves are those of
// the cycle queued whole, which a hand count gives.
TEST(RunawayCycles, ALargeCycleIsQueuedAPassATickAsTheQueueDrains) {
    // 400 x 300 about (0, 0) at a step-over of 50 % of the radius 5: rings
    // 2.5 apart while a ring leaves more than 195 (200 less the radius):
    // 77 rings and the finishing ring, six feed moves each, in each of 3
    // passes (Q5. down to 15 below R2.), each pass with its plunge and the
    // way back to the centre.
    TickedRun pocket({"G00 X0 Y0 Z10.", "G172 I400. J300. P0 Q5. R2. X-200. Y-150. Z-13.", "G173 P50. F100.",
                      "M30"});
    pocket.WatchedLine = 1;
    pocket.TickToEnd(100'000);
    EXPECT_EQ(pocket.run.End, RunEnd::Normal);
    EXPECT_TRUE(pocket.run.Shown.empty());
    EXPECT_EQ(pocket.Count("* X"), 3 * (78 * 6 + 2));
    EXPECT_GT(pocket.TicksOnWatchedLine, 3 * 78 / 5);
    EXPECT_LE(pocket.MostCallsInATick, 5);
    EXPECT_LE(pocket.MostQueued, 24u);

    // G91 G83 Q1 to 100 below R: 99 pecks, then the bottom and the way out,
    // at two holes (K2); the block's M30 ends the program after both.
    TickedRun hole({"G90 G00 X0 Y0 Z10.", "G91 G99 G83 X10. R-8. Z-100. Q1. K2 F100. M30"});
    hole.WatchedLine = 1;
    hole.TickToEnd(100'000);
    EXPECT_EQ(hole.run.End, RunEnd::Normal);
    EXPECT_GT(hole.TicksOnWatchedLine, 2 * 99 / 5);
    EXPECT_LE(hole.MostQueued, 5u + 6u);
    const std::vector<std::string>& out = hole.run.Output;
    const auto end = std::find(out.begin(), out.end(), "STOP ALL MOVEMENT");
    ASSERT_NE(end, out.end());
    EXPECT_EQ(std::count_if(out.begin(), end, [](const std::string& l) { return l.rfind("* X", 0) == 0; }),
              2 * (99 + 1));
}

// RESET between two passes: nothing more of the cycle is queued, the next
// Cycle Start runs the program from its start with no pass left over.
TEST(RunawayCycles, ResetBetweenPassesEndsTheCycle) {
    testing::CycleFixture f;
    f.Program({"G90 G00 X0 Y0 Z10.", "G99 G83 X10. R2. Z-50. Q1. F100.", "G80", "M30"});
    f.RunBlock(0);
    f.run.State.CurrentLine = 1;
    InterpretMillBlock(f.c);
    ASSERT_TRUE(CyclePending(f.run.State));
    InterpretMillBlock(f.c);
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    f.run.ResetButtonClick(true);
    EXPECT_FALSE(CyclePending(f.run.State));
    f.sink.Lines.clear();
    f.run.State.CurrentLine = 2;
    InterpretMillBlock(f.c);
    // The G80 block runs, no further peck.
    EXPECT_EQ(f.run.State.CurrentLine, 3);
    EXPECT_TRUE(f.sink.Moves().empty());
}

}  // namespace
}  // namespace trunovo::interpreter
