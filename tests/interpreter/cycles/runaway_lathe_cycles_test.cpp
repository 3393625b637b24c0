// The lathe's cycles that used to run away, through the headless run with
// the real motion steps and the simulation consumer, tick by tick: a G76
// with no lead and no depth, a G73 repeated a million times, a G71 whose
// depth of cut is a ten-thousandth on a contour of nearly five metres. Each
// is refused with its message in the tick that reads it. Cycles that are
// merely large go out a pass (a repeat) per runner call while the consumer
// drains the queue, so the queue never holds the whole cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

// A Fanuc 0T lathe, the tool parked at X 100 (radius), Z 200.
struct TickedLatheRun {
    explicit TickedLatheRun(const Lines& program)
        : run(testing::FixtureOptions(shared::ControlType::FanucTurn1)) {
        shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
        InterpreterState& s = run.State;
        s.ToolPosition = s.PreviousPosition = {100, 0, 200};
        run.Steps.SetLastQueuedPosition(s.ToolPosition);
        run.LoadProgram(program);
        s.CurrentLine = 0;
        run.CycleStart();
    }

    void TickToEnd(long maxTicks) {
        for (long tick = 0; tick < maxTicks && run.End == RunEnd::Running; ++tick) {
            if (!run.Tick()) break;
            ++Ticks;
            MostQueued = std::max(MostQueued, run.QueuedLines());
        }
    }
    long Count(const std::string& prefix) const {
        return std::count_if(run.Output.begin(), run.Output.end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    HeadlessRun run;
    long Ticks = 0;
    std::size_t MostQueued = 0;
};

// Each is refused by the runner call that reads it, before a feed step of
// its own is queued; RESET ends the run.
TEST(RunawayLatheCycles, ACycleThatWouldRunAwayIsRefusedInTheTickThatReadsIt) {
    const struct {
        const char* name;
        Lines program;
        int message;
    } cases[] = {
        {"a G76 without its first block, lead or depth", {"G76 X0. Z5.", "M30"}, kMsgCycleMakesNoProgress},
        {"G73 repeated a million times",
         {"N10 G00 X60. Z5.", "N20 G73 U6. W0. R1000000", "N30 G73 P40 Q50 U0.4 W0.2 F0.2", "N40 G01 X20.",
          "N50 Z-10.", "N60 M30"},
         kMsgCyclePassesOverLimit},
        {"G73 repeated a thousand million times",
         {"N10 G00 X60. Z5.", "N20 G73 U6. W0. R1000000000", "N30 G73 P40 Q50 U0.4 W0.2 F0.2", "N40 G01 X20.",
          "N50 Z-10.", "N60 M30"},
         kMsgCyclePassesOverLimit},
        {"G71 a ten-thousandth a cut over a taper 4,880 long",
         {"N10 G00 X100. Z5.", "N20 G71 U0.0001 R0.", "N30 G71 P40 Q60 U0.4 W0.2 F0.2", "N40 G01 X20.",
          "N50 X100. Z-4880.", "N60 X100.", "N70 M30"},
         kMsgCycleMakesNoProgress},
        {"G72 the same facing", {"N10 G00 X100. Z5.", "N20 G72 W0.0001 R0.", "N30 G72 P40 Q60 U0.4 W0.2 F0.2",
                                 "N40 G01 Z-4880.", "N50 X20. Z5.", "N60 Z5.", "N70 M30"},
         kMsgCycleMakesNoProgress},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TickedLatheRun t(k.program);
        t.TickToEnd(1000);
        EXPECT_EQ(t.run.End, RunEnd::Reset);
        // Refused by the runner call that reads the cycle's first block.
        EXPECT_LE(t.run.RunnerCalls, 2);
        EXPECT_EQ(t.run.Shown, Lines{t.run.Messages.Text(k.message)});
        EXPECT_EQ(t.Count("*"), 0);
        // Only the rapid to the start (and the tool's placing) went out.
        EXPECT_LT(t.run.Output.size(), 1000u);
    }
}

// The G73 of the program with three repeats: the relief of 6 (X,
// as a radius) shrinks by 2 a repeat, so the contour's end at Z -10 + 0.2
// is cut at X 10 + 4 + 0.4, 10 + 2 + 0.4 and 10 + 0.4; the cycle ends back
// at its start plus the finishing allowances, (30.4, 5.2). One repeat goes
// out a runner call: the queue never holds two.
TEST(RunawayLatheCycles, PatternRepeatsGoOutARepeatARunnerCall) {
    // U0.8 on the diameter leaves 0.4 on the radius.
    TickedLatheRun t({"N10 G00 X60. Z5.", "N20 G73 U6. W0. R3", "N30 G73 P40 Q50 U0.8 W0.2 F0.2", "N40 G01 X20.",
                      "N50 Z-10.", "N60 M30"});
    t.TickToEnd(100000);
    ASSERT_EQ(t.run.End, RunEnd::Normal);
    EXPECT_TRUE(t.run.Shown.empty());
    Lines contourEnds;
    for (const std::string& line : t.run.Output) {
        const std::string x = line.substr(0, line.find('Y'));
        if (line.rfind("*", 0) == 0 && line.find("Z  -9.800") != std::string::npos &&
            (contourEnds.empty() || contourEnds.back() != x))
            contourEnds.push_back(x);
    }
    EXPECT_EQ(contourEnds, (Lines{"*X  14.400", "*X  12.400", "*X  10.400"}));
    EXPECT_NEAR(t.run.State.ToolPosition.X, 30.4f, 1e-4f);
    EXPECT_NEAR(t.run.State.ToolPosition.Z, 5.2f, 1e-4f);
    const std::size_t stepLines = static_cast<std::size_t>(t.Count("*") + t.Count("!"));
    EXPECT_LT(t.MostQueued * 2, stepLines) << t.MostQueued << " of " << stepLines;
}

// A G71 over a taper 50 long at a cut of 2: each rough pass goes out in
// a runner call of its own, and the queue holds no more than a few passes
// at any tick, however many there are.
TEST(RunawayLatheCycles, RoughPassesGoOutAPassARunnerCall) {
    TickedLatheRun t({"N10 G00 X100. Z5.", "N20 G71 U2. R0.5", "N30 G71 P40 Q60 U0.4 W0.2 F0.2", "N40 G01 X80.",
                      "N50 X100. Z-50.", "N60 X100.", "N70 M30"});
    t.TickToEnd(1'000'000);
    ASSERT_EQ(t.run.End, RunEnd::Normal);
    EXPECT_TRUE(t.run.Shown.empty()) << t.run.Shown.front();
    const std::size_t stepLines = static_cast<std::size_t>(t.Count("*") + t.Count("!"));
    EXPECT_LT(t.MostQueued * 3, stepLines) << t.MostQueued << " of " << stepLines;
}

}  // namespace
}  // namespace trunovo::interpreter
