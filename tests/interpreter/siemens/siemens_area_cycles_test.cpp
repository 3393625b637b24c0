// The Siemens 802D pocket, face, slot and spigot cycles beyond their golden
// runs: the depth-pass count, the record fields a call rewrites, the
// frame's work datum, the checks with their messages, and calls that would
// never end. Expected values are worked out by hand from the cycles'
// tables; every call starts at (0, 0, 0) with the feed 500.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/siemens/siemens_cycle_calls.h"
#include "interpreter/siemens/siemens_cycle_moves.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

// The Siemens 802D Mill with the recording sink: one line a move.
struct SiemensCycleRun {
    explicit SiemensCycleRun(float cutterRadius = 2) {
        run.Machine.McodeList = testing::MillingMcodes();
        run.Machine.Values.CutterRadius = cutterRadius;
        s.FeedRate = 500;
        s.RapidMove = 1;
    }

    // Every line one call block queues, its passes run to the last (as
    // the runner calls them while the consumer drains the queue).
    Lines ExpandAll(std::string_view block) {
        run.Motion.Queue.clear();
        ExpandSiemensCycle(run.Context, block);
        for (int call = 0; call < 1'000'000 && ContinueCycle(run.Context) == CycleStep::PassQueued; ++call) {
        }
        return {run.Motion.Queue.begin(), run.Motion.Queue.end()};
    }
    std::string Message(int number) const { return run.Messages.Text(number); }

    HeadlessRun run{RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill))};
    InterpreterState& s = run.State;
};

// A step line's X, Y and Z ("* X10.000 Y0.000 Z-2.000 F100.000 L0").
struct Step {
    bool Rapid = false;
    float X = 0, Y = 0, Z = 0;
};
std::optional<Step> StepOf(const std::string& line) {
    Step step;
    char kind = 0;
    if (std::sscanf(line.c_str(), "%c X%f Y%f Z%f", &kind, &step.X, &step.Y, &step.Z) != 4) return std::nullopt;
    if (kind != '*' && kind != '!') return std::nullopt;
    step.Rapid = kind == '!';
    return step;
}
std::vector<Step> StepsOf(const Lines& lines) {
    std::vector<Step> steps;
    for (const std::string& line : lines)
        if (const auto step = StepOf(line)) steps.push_back(*step);
    return steps;
}
Lines ArcsOf(const Lines& lines) {
    Lines arcs;
    for (const std::string& line : lines)
        if (line.rfind("ARC ", 0) == 0) arcs.push_back(line);
    return arcs;
}

const Lines kBracketsOnly{"SIEMENSDATUMACTIVE", "SIEMENSDATUMNOTACTIVE"};

// --- the depth passes ----------------------------------------------------

TEST(SiemensDepthPasses, CountRoundsTheQuotientHalfToEvenAndAddsOneWhenItIsNotWhole) {
    const struct {
        float Depth, Infeed;
        int Count;
        float PassDepth;
    } cases[] = {
        {5, 5, 1, 5},          // the infeed reaches the depth
        {5, 8, 1, 5},          //
        {6, 2, 3, 2},          // 3 exactly
        {10, 3, 4, 2.5f},      // 3.33: Round 3, + 1
        {10, 4, 3, 10.0f / 3}, // 2.5: Round 2 (to even), + 1
        {14, 4, 5, 2.8f},      // 3.5: Round 4 (to even), + 1
        {4, 0.4f, 10, 0.4f},   // whole as a 4-byte float
        {0, 0, 1, 0},          // nothing to cut: one pass of nothing
    };
    for (const auto& c : cases) {
        const std::optional<DepthPassPlan> plan = PlanDepthPasses(c.Depth, c.Infeed);
        ASSERT_TRUE(plan.has_value()) << c.Depth << " / " << c.Infeed;
        EXPECT_EQ(plan->Count, c.Count) << c.Depth << " / " << c.Infeed;
        EXPECT_FLOAT_EQ(plan->PassDepth, c.PassDepth) << c.Depth << " / " << c.Infeed;
        EXPECT_EQ(plan->DepthOf(plan->Count), c.Depth);
    }
}

TEST(SiemensDepthPasses, AnInfeedOfNothingOrASliverOfTheDepthGivesNoPlan) {
    EXPECT_FALSE(PlanDepthPasses(10, 0).has_value());
    EXPECT_FALSE(PlanDepthPasses(10, -1).has_value());
    EXPECT_FALSE(PlanDepthPasses(10, std::nanf("")).has_value());
    EXPECT_FALSE(PlanDepthPasses(1000, 0.01f).has_value());
    EXPECT_TRUE(PlanDepthPasses(100, 0.01f).has_value());
}

// --- the pockets -----------------------------------------------------------

TEST(SiemensPocket3, TheRecordIsRewrittenWithTheLongSideFirstAndTheFrameTurnedBy90) {
    SiemensCycleRun f;
    f.s.ScaleX = 2;
    f.ExpandAll("POCKET3(10,0,2,-3,12,20,0,50,40,30,3,0,0,400,100,2,1)");
    // 12 scaled by 2 is 24, not below 20: no swap.
    EXPECT_EQ(f.s.Pocket3.P[4], "24.000");
    EXPECT_EQ(f.s.Pocket3.P[5], "20.000");
    EXPECT_EQ(f.s.Pocket3.P[17], "2.000");  // the cutter radius
    EXPECT_EQ(f.s.CycleAngle, 30);

    f.s.ScaleX = 1;
    f.ExpandAll("POCKET3(10,0,2,-3,12,20,0,50,40,30,3,0,0,400,100,2,1,4)");
    EXPECT_EQ(f.s.Pocket3.P[4], "20.000");
    EXPECT_EQ(f.s.Pocket3.P[5], "12.000");
    EXPECT_EQ(f.s.Pocket3.P[17], "4");
    EXPECT_EQ(f.s.CycleAngle, 120);
    EXPECT_EQ(f.s.CycleCentre.X, 50);
    EXPECT_EQ(f.s.CycleCentre.Y, 40);
    EXPECT_EQ(f.s.CycleLocalMode, 0);
}

// With a work datum the cycle's points are resolved once: every move of a
// 20 x 12 pocket about (50, 40) lies within its outline less the cutter,
// shifted by the datum, and every depth below the datum's Z (the ring
// moves kept a resolved X and resolved it again, a Z of the cycle was not
// resolved at all).
TEST(SiemensPocket3, EveryPointIsResolvedOnceAgainstTheWorkDatum) {
    SiemensCycleRun f;
    f.s.WorkDatum = {100, 200, 30};
    const Lines lines = f.ExpandAll("POCKET3(10,0,2,-4,20,12,2,50,40,0,2,0,0,400,100,3,1,2)");
    const std::vector<Step> steps = StepsOf(lines);
    ASSERT_GT(steps.size(), 10u);
    for (const Step& step : steps) {
        EXPECT_GE(step.X, 100 + 50 - 8 - 1e-3) << step.X;
        EXPECT_LE(step.X, 100 + 50 + 8 + 1e-3) << step.X;
        EXPECT_GE(step.Y, 200 + 40 - 4 - 1e-3) << step.Y;
        EXPECT_LE(step.Y, 200 + 40 + 4 + 1e-3) << step.Y;
        EXPECT_GE(step.Z, 30 - 4 - 1e-3) << step.Z;
        EXPECT_LE(step.Z, 30 + 10 + 1e-3) << step.Z;
    }
    EXPECT_FLOAT_EQ(steps.front().Z, 40);
    EXPECT_FLOAT_EQ(steps.back().Z, 40);
    // Two passes (4 / 2), each down to its own depth.
    int atDepth = 0;
    for (const Step& step : steps) atDepth += std::fabs(step.Z - 26) < 1e-3;
    EXPECT_GT(atDepth, 0);
}

// The oscillating ramp: c = Round(3 / 1) + 1 = 4 strokes across the
// centre, 2H = 4 long, the Z of each move set after it: P2 - j * t / c.
TEST(SiemensPocket3, TheRampOscillatesAcrossTheCentreDownToThePassDepth) {
    SiemensCycleRun f;
    const std::vector<Step> steps =
        StepsOf(f.ExpandAll("POCKET3(10,0,2,-3,20,12,0,50,40,0,3,0,0,400,100,,31,4,,,,2,1)"));
    // The approach (3 moves), the Z back to where the tool stands, out to
    // one side, the four strokes, the move to the centre line.
    ASSERT_GE(steps.size(), 10u);
    const float expected[][2] = {{48, 0}, {52, 0}, {48, -0.75f}, {52, -1.5f}, {48, -2.25f}, {50, -3}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_FLOAT_EQ(steps[4 + i].X, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(steps[4 + i].Z, expected[i][1]) << i;
        EXPECT_FALSE(steps[4 + i].Rapid) << i;
    }
}

// A plunge at feed goes in at feed in the finishing contour too; only
// infeed "0" plunges at rapid.
TEST(SiemensPocket3, OnlyInfeedZeroPlungesAtRapid) {
    for (const auto& [code, rapid] : {std::pair{"12", false}, std::pair{"02", true}}) {
        SiemensCycleRun f;
        const std::string block = std::string("POCKET3(10,0,2,-3,20,12,0,50,40,0,3,0,0,400,100,2,") + code + ",4)";
        const std::vector<Step> steps = StepsOf(f.ExpandAll(block));
        ASSERT_GE(steps.size(), 4u);
        EXPECT_FLOAT_EQ(steps[3].Z, -3) << code;
        EXPECT_EQ(steps[3].Rapid, rapid) << code;
    }
}

TEST(SiemensPocket4, ACircleOfTheWholeRadiusFinishesTheWallAfterAQuarterCircleApproach) {
    SiemensCycleRun f;
    // Finishing "2" without a floor allowance: the contour alone, radius
    // P5 - R = 8, entered from (50 + 8 - 1, 40 + 1) clockwise.
    const Lines lines = f.ExpandAll("POCKET4(10,0,2,-3,10,50,40,3,1,0,400,100,2,2,4)");
    const Lines arcs = ArcsOf(lines);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].substr(0, arcs[0].find(" END")),
              "ARC XYPLANE CW CENTRE 57.000 40.000 ANGLES 1.571 0.000 RADIUS 1.000 1.000");
    EXPECT_EQ(arcs[1].substr(0, arcs[1].find(" END")),
              "ARC XYPLANE CW CENTRE 50.000 40.000 ANGLES 6.283 0.000 RADIUS 8.000 8.000");
}

// --- the face ----------------------------------------------------------------

// A width step above the cutter's diameter becomes 0.8 of it: 8 with R 5,
// so 24 is Round(3) + 1 = 4 spacings of 6 (10 would give 3 of 8).
TEST(SiemensCycle71, AWidthStepBeyondTheDiameterIsFourFifthsOfIt) {
    SiemensCycleRun f(5);
    const std::vector<Step> steps = StepsOf(f.ExpandAll("CYCLE71(10,0,2,-2,0,0,40,24,0,2,50,5,0,,11,5)"));
    std::vector<float> lines;
    for (const Step& step : steps)
        if (step.X == -5 && step.Rapid && (lines.empty() || lines.back() != step.Y)) lines.push_back(step.Y);
    EXPECT_EQ(lines, (std::vector<float>{0, 6, 12, 18, 24}));
    EXPECT_EQ(f.s.Cycle71.P[10], "50");
}

// --- checks and degenerate calls ---------------------------------------------

// What no cycle can cut ends it with its message and few lines: an infeed,
// width step or depth step of nothing would never reach its size; a
// cutter of no radius has nothing to cut with.
TEST(SiemensCycleChecks, InfeedsStepsAndCuttersOfNothingEndTheCycleWithItsMessage) {
    const struct {
        float Radius;
        const char* Block;
        int Message;
    } cases[] = {
        {2, "POCKET3(10,0,2,-5,20,12,0,50,40,0,0,0,0,400,100,2,1,4)", 126},          // P11 = 0
        {2, "POCKET3(10,0,2,-5,20,12,0,50,40,0,2,0,0,400,100,2,1,0)", 126},          // P18 = 0
        {2, "POCKET4(10,0,2,-5,10,50,40,0,0,0,400,100,,1,4)", 126},                  // P8 = 0
        {2, "POCKET4(10,0,2,-5,10,50,40,2,0,0,400,100,,1,0)", 126},                  // P15 = 0
        {2, "CYCLE71(10,0,2,-2,0,0,40,24,0,0,8,5,0,,11,5)", 126},                    // P10 = 0
        {2, "LONGHOLE(10,0,2,0,5,1,20,50,40,10,0,0,100,200)", 126},                  // P4 = 0
        {2, "SLOT1(10,0,2,,3,1,30,10,50,40,10,0,0,100,400,0,1,1,1,3)", 126},         // P16 = 0
        {2, "SLOT2(10,0,2,,3,1,90,10,50,40,20,0,0,100,400,3,1,1,2,0)", 126},         // P20 = 0
        {0, "POCKET3(10,0,2,-5,20,12,0,50,40,0,2,0,0,400,100,2,1,4)", 125},          // no cutter
        {0, "POCKET4(10,0,2,-5,10,50,40,2,0,0,400,100,,1,4)", 125},
        {0, "CYCLE71(10,0,2,-2,0,0,40,24,0,2,8,5,0,,11,5)", 125},
        {0, "LONGHOLE(10,0,2,2,5,1,20,50,40,10,0,0,100,200)", 125},
    };
    for (const auto& c : cases) {
        SiemensCycleRun f(c.Radius);
        EXPECT_EQ(f.ExpandAll(c.Block), kBracketsOnly) << c.Block;
        ASSERT_EQ(f.run.Shown.size(), 1u) << c.Block;
        EXPECT_EQ(f.run.Shown.front(), f.Message(c.Message)) << c.Block;
        EXPECT_EQ(f.s.CycleLocalMode, 0) << c.Block;
    }
}

// A negative wall allowance (FAL) turns the finishing contour's quarter
// circle approach out beyond the walls by twice its size, and one larger
// than the pocket carries it across the middle: on a machine of 100 travel
// with the cutter radius 2, the pocket is refused (736) where its sides so
// widened exceed the travel, before any move. The shipped pocket with FAL
// -20000 used to run for minutes.
TEST(SiemensCycleChecks, APocketWidenedByItsWallAllowanceBeyondTheTravelIsRefused) {
    const struct {
        const char* Block;
        bool Refused;
    } cases[] = {
        {"POCKET4(10,-1,2,-5,10,78,60,2,-20000,0,400,100,3,21,5,,,2,1)", true},
        {"POCKET3(10,0,2,-5,20,12,0,50,40,0,2,-20000,0,400,100,2,1,4)", true},
        {"POCKET4(10,0,2,-5,45,50,40,2,-3,0,400,100,,1,4)", true},    // 90 + 4 * 3 = 102
        {"POCKET4(10,0,2,-5,45,50,40,2,-2,0,400,100,,1,4)", false},   // 98
        {"POCKET3(10,0,2,-5,90,40,0,50,40,0,2,-3,0,400,100,2,1,4)", true},   // 102
        {"POCKET3(10,0,2,-5,90,40,0,50,40,0,2,-2,0,400,100,2,1,4)", false},  // 98
        {"POCKET4(10,0,2,-5,10,50,40,2,200,0,400,100,,1,4)", true},  // 2 * (192 + 200 + 2)
        {"POCKET4(10,0,2,-5,10,50,40,2,8,0,400,100,,1,4)", false},   // the approach ends on the centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Block);
        SiemensCycleRun f;
        f.run.Machine.Values.TravelRanges = {100, 100, 100};
        const Lines lines = f.ExpandAll(c.Block);
        if (c.Refused) {
            EXPECT_EQ(lines, kBracketsOnly);
            EXPECT_EQ(f.run.Shown, Lines{f.Message(736)});
        } else {
            EXPECT_GT(lines.size(), kBracketsOnly.size());
            EXPECT_TRUE(f.run.Shown.empty());
        }
    }
}

// A program that calls them runs to its end all the same.
TEST(SiemensCycleChecks, AProgramWithCyclesOfNothingRunsToItsEnd) {
    SiemensCycleRun f;
    f.run.LoadProgram({"G00 X10 Y10 Z10", "POCKET3(10,0,2,-5,20,12,0,50,40,0,0,0,0,400,100,2,1,4)",
                       "SLOT1(10,0,2,,3,1,30,10,50,40,10,0,0,100,400,0,1,1,1,3)", "G00 X20", "M30"});
    EXPECT_EQ(f.run.RunToEnd(), RunEnd::Normal);
    EXPECT_EQ(f.run.Shown.size(), 2u);
    EXPECT_LT(f.run.Output.size(), 30u);
}

TEST(SiemensSlotChecks, SlotsGiveTheirPlaneDepthAndWidthMessages) {
    const struct {
        const char* Block;
        int Message;
    } cases[] = {
        // a = b with a relative depth.
        {"SLOT1(5,5,2,,3,1,30,10,50,40,10,0,0,100,400,3,1,1,1,3)", 682},
        // Neither depth.
        {"SLOT2(10,0,2,,,1,90,10,50,40,20,0,0,100,400,3,1,1,1,3)", 683},
        // 8 is narrower than 2 R + 2 FA = 4 + 6.
        {"SLOT1(10,0,2,,3,1,30,8,50,40,10,0,0,100,400,3,1,3,1,3)", 684},
    };
    for (const auto& c : cases) {
        SiemensCycleRun f;
        EXPECT_EQ(f.ExpandAll(c.Block), kBracketsOnly) << c.Block;
        ASSERT_EQ(f.run.Shown.size(), 1u) << c.Block;
        EXPECT_EQ(f.run.Shown.front(), f.Message(c.Message)) << c.Block;
    }
    // Finishing leaves no allowance: the same slot fits at 8 = 2 R + 4.
    SiemensCycleRun f;
    EXPECT_GT(f.ExpandAll("SLOT1(10,0,2,,3,1,30,8,50,40,10,0,0,100,400,3,1,3,2,3)").size(), 10u);
    EXPECT_TRUE(f.run.Shown.empty());
}

// A cycle a runner call a pass: the call block queues the first ring, and
// the rest follows as the runner is called again.
TEST(SiemensCyclePasses, APocketQueuesARingARunnerCall) {
    SiemensCycleRun f;
    ExpandSiemensCycle(f.run.Context, "POCKET4(10,0,2,-3,10,50,40,3,0,0,400,100,,1,2)");
    const std::size_t first = f.run.Motion.Queue.size();
    EXPECT_TRUE(CyclePending(f.s));
    EXPECT_EQ(f.run.Motion.Queue.back().rfind("* X", 0), 0u);
    int calls = 0;
    while (ContinueCycle(f.run.Context) == CycleStep::PassQueued && calls < 100) ++calls;
    // G = 6 in Round(6 / 2 + 1) = 4 rings: three more calls after the first.
    EXPECT_EQ(calls, 3);
    EXPECT_GT(f.run.Motion.Queue.size(), first);
    EXPECT_EQ(f.run.Motion.Queue.back(), "SIEMENSDATUMNOTACTIVE");
}

// Two cycles in one block: each one's moves between its own datum words,
// the drilling cycle after both.
TEST(SiemensCyclePasses, TheCyclesOfOneBlockRunOneAfterTheOther) {
    SiemensCycleRun f;
    const Lines lines = f.ExpandAll("POCKET4(10,0,2,-3,10,50,40,3,0,0,400,100,,1,2) LONGHOLE CYCLE81");
    std::vector<std::size_t> brackets;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("SIEMENSDATUM", 0) == 0) brackets.push_back(i);
    ASSERT_EQ(brackets.size(), 4u);
    EXPECT_EQ(lines[brackets[0]], "SIEMENSDATUMACTIVE");
    EXPECT_EQ(lines[brackets[1]], "SIEMENSDATUMNOTACTIVE");
    EXPECT_EQ(lines[brackets[2]], "SIEMENSDATUMACTIVE");
    EXPECT_EQ(lines[brackets[3]], "SIEMENSDATUMNOTACTIVE");
    // The pocket is cut between its words; the drill (10, 0, 2, -3, 10:
    // from Z2 to 10 below the reference plane) runs between the pocket's
    // words and the long hole's, which are tested after the drilling
    // cycles (its depth step -3 cuts nothing).
    EXPECT_GT(brackets[1] - brackets[0], 10u);
    ASSERT_EQ(brackets[2] - brackets[1], 4u);
    EXPECT_EQ(StepOf(lines[brackets[1] + 2])->Z, -10);
}

// --- the spigots ---------------------------------------------------------------

// CYCLE77 with direction "1" has no path: each pass plunges beside the
// blank and comes back to the start point. 6 deep in passes of 3; blank
// 40 about (50, 40), R 2: the start point is x 20 + 50 + 2 = 72.
TEST(SiemensCycle77, WithoutAPathEachPassPlungesAndReturnsOnly) {
    SiemensCycleRun f;
    const Lines lines = f.ExpandAll("CYCLE77(10,0,2,-6,,20,50,40,3,0,0,400,100,1,2,40)");
    EXPECT_TRUE(ArcsOf(lines).empty());
    const std::vector<Step> steps = StepsOf(lines);
    // Safety plane, over the start point, safety plane, reference plane
    // twice; two passes of a plunge and the return; the retract.
    ASSERT_EQ(steps.size(), 10u);
    for (const Step& step : steps) {
        if (&step == &steps.front()) continue;
        EXPECT_FLOAT_EQ(step.X, 72);
        EXPECT_FLOAT_EQ(step.Y, 40);
    }
    EXPECT_FLOAT_EQ(steps[5].Z, -3);
    EXPECT_FLOAT_EQ(steps[7].Z, -6);
    EXPECT_FLOAT_EQ(steps.back().Z, 2);
    EXPECT_TRUE(steps.back().Rapid);
    EXPECT_TRUE(f.run.Shown.empty());
}

// The cutter wider than the stock: the approach is queued, then message
// 684, and nothing further (w = (24 - 20) / 2 = 2 is less than R 3).
TEST(SiemensCycle77, ACutterWiderThanTheStockStopsAfterTheApproachWithMessage684) {
    SiemensCycleRun f(3);
    const Lines lines = f.ExpandAll("CYCLE77(10,0,2,-6,,20,50,40,3,0,0,400,100,2,2,24)");
    ASSERT_EQ(f.run.Shown.size(), 1u);
    EXPECT_EQ(f.run.Shown.front(), f.Message(684));
    const std::vector<Step> steps = StepsOf(lines);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps.back().X, 12 + 50 + 3);
    EXPECT_FLOAT_EQ(steps.back().Z, 0);
    EXPECT_EQ(lines.back(), "SIEMENSDATUMNOTACTIVE");
    EXPECT_EQ(f.s.CycleLocalMode, 0);
}

TEST(SiemensCycle77, ItLeavesTheRotationCentreAtZeroAndTheCircleOnTheProgrammedCentre) {
    SiemensCycleRun f;
    f.s.RotationCentre = {5, 5, 0};
    const Lines arcs = ArcsOf(f.ExpandAll("CYCLE77(10,0,2,-3,,20,50,40,3,0,0,400,100,3,2,40)"));
    EXPECT_EQ(f.s.RotationCentre.X, 0);
    EXPECT_EQ(f.s.RotationCentre.Y, 0);
    // Path B: in on a half circle below, round the spigot at 10 + 2
    // counterclockwise, out on a half circle above.
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].substr(0, arcs[0].find(" END")),
              "ARC XYPLANE CW CENTRE 67.000 38.000 ANGLES 0.000 -3.142 RADIUS 5.000 5.000");
    EXPECT_EQ(arcs[1].substr(0, arcs[1].find(" END")),
              "ARC XYPLANE ANTI_CW CENTRE 50.000 40.000 ANGLES 0.000 6.283 RADIUS 12.000 12.000");
    EXPECT_EQ(arcs[2].substr(0, arcs[2].find(" END")),
              "ARC XYPLANE CW CENTRE 67.000 42.000 ANGLES 3.142 0.000 RADIUS 5.000 5.000");
}

// CYCLE76 turned by 30 degrees: every arc's angles are the table's plus
// 30 degrees (0.524), and the first corner's centre, local (65, 30) about
// (50, 40), is turned with it: (50 + 15 cos 30 + 10 sin 30,
// 40 + 15 sin 30 - 10 cos 30) = (67.990, 38.840).
TEST(SiemensCycle76, EveryArcIsTurnedByTheCycleAngle) {
    SiemensCycleRun f(5);
    const Lines arcs = ArcsOf(f.ExpandAll("CYCLE76(10,0,2,-5,,40,30,5,50,40,30,5,0,0,400,100,2,2,60)"));
    ASSERT_EQ(arcs.size(), 6u);
    const char* angles[] = {"ANGLES 0.524 3.665", "ANGLES 0.524 -1.047", "ANGLES -1.047 -2.618",
                            "ANGLES -2.618 -4.189", "ANGLES 2.094 0.524", "ANGLES 3.665 6.807"};
    for (std::size_t i = 0; i < arcs.size(); ++i) EXPECT_NE(arcs[i].find(angles[i]), std::string::npos) << arcs[i];
    EXPECT_NE(arcs[1].find("CENTRE 67.990 38.840"), std::string::npos) << arcs[1];
    EXPECT_EQ(f.s.CycleAngle, 30);
}

// A zero infeed, or no cutter, ends the spigot cycles with their message
// before a move.
TEST(SiemensSpigotChecks, AZeroInfeedOrNoCutterEndsTheCycle) {
    const struct {
        float Radius;
        const char* Block;
        int Message;
    } cases[] = {
        {2, "CYCLE77(10,0,2,-6,,20,50,40,0,0,0,400,100,2,2,40)", 126},
        {2, "CYCLE76(10,0,2,-5,,40,30,5,50,40,0,0,0,0,400,100,2,2,60)", 126},
        {0, "CYCLE77(10,0,2,-6,,20,50,40,3,0,0,400,100,2,2,40)", 125},
    };
    for (const auto& c : cases) {
        SiemensCycleRun f(c.Radius);
        EXPECT_EQ(f.ExpandAll(c.Block), kBracketsOnly) << c.Block;
        ASSERT_EQ(f.run.Shown.size(), 1u) << c.Block;
        EXPECT_EQ(f.run.Shown.front(), f.Message(c.Message)) << c.Block;
    }
}

}  // namespace
}  // namespace trunovo::interpreter
