// The pocket and slot routines called straight over their centre (or the
// slot's start): the Heidenhain cycles with the form as the cycle
// definition leaves it, the macros with the pocket variables as their
// parameter line leaves them. The golden runs in cases/pocket_macro_* show
// whole macro programs.
#include "interpreter/cycles/pocket_cycles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_test_fixture.h"
#include "interpreter/cycles/pocket_moves.h"

namespace trunovo::interpreter {
namespace {

using testing::CycleFixture;
using testing::SinkMove;
using Lines = std::vector<std::string>;

// The refusal number. The tests take its wording from the run's own message table, so they check
// which message is shown, not how it reads.
constexpr int kMsgToolTooWide = 125;

// Starts inside out, so the first feed move replaces all four limits. With no feed move at all the
// 1e9 limits stay, and a comparison with a real size fails.
struct Extent {
    float MinX = 1e9f, MaxX = -1e9f, MinY = 1e9f, MaxY = -1e9f;
};

// Measures the tool's centre on straight feed moves; arcs and rapids are left out. The wall lies
// one cutter radius further out: MaxX 15 with a radius-5 cutter means a wall at X20.
Extent FeedExtent(const std::vector<SinkMove>& moves) {
    Extent e;
    for (const SinkMove& m : moves) {
        if (m.Kind != "FEED") continue;
        e.MinX = std::min(e.MinX, m.X);
        e.MaxX = std::max(e.MaxX, m.X);
        e.MinY = std::min(e.MinY, m.Y);
        e.MaxY = std::max(e.MaxY, m.Y);
    }
    return e;
}

// A Heidenhain cycle definition: sides, clearance, depth, infeed, feeds.
void DefineCycle(CycleFixture& f, const char* first, const char* second, const char* depth, const char* infeed) {
    shared::CycleDefinition& form = f.run.Cycle;
    form.FirstSideLength = first;
    form.SecondSideLength = second;
    form.SetUpClearance = "2";
    form.TotalHoleDepth = depth;
    form.PeckingDepth = infeed;
    form.FeedrateforPecking = "50";
    form.FeedRate = "150";
    // 1 runs the rings anticlockwise, 0 clockwise.
    form.Direction = 1;
}

// A macro's words: sides, R level Z2, the floor and |Q|, step-over 50 %.
void DefineMacro(CycleFixture& f, const char* first, const char* second, const char* floor, const char* infeed) {
    // Fills the form as well as the pocket variables, so one call serves macros and Heidenhain
    // cycles alike. The depth text reads differently in the two: for a macro it is the Z of the
    // floor, for a cycle a distance down from the clearance height.
    DefineCycle(f, first, second, floor, infeed);
    InterpreterState& s = f.run.State;
    s.PocketStepOver = 50;
    s.PocketSpindleSpeed = 1200;
    s.PocketPlungeFeed = 40;
    s.PocketMillFeed = 120;
    s.PocketFeed = 90;
}

TEST(RunCircularPocketCycle, CutsRingsOutToTheWallInEachPass) {
    CycleFixture f(5);
    f.PlaceTool(0, 0, 2);
    DefineCycle(f, "20", "20", "-10", "-5");
    // 7 is a height this cycle does not visit, so finding it again at the end shows that the
    // programmed position was left alone.
    const float programmedZ = f.run.State.ProgrammedPosition.Z = 7;
    RunCircularPocketCycle(f.c);
    f.RunOutCycle();

    // The clearance of 2 is added to the start at Z2, and the depths count from that Z4: 4 - 5 =
    // -1, then 4 - 10 = -6.
    Lines expected = {"RAPID X0.000 Y0.000 Z4.000"};
    for (const char* z : {"-1.000", "-6.000"}) {
        expected.push_back(std::string("FEED X0.000 Y0.000 Z") + z);
        // Rings lie 5 apart, and the last is the pocket radius less the cutter's, 20 - 5 = 15,
        // which puts the cutter's edge on the wall. Each ring is two half circles, out to -X and
        // back.
        for (const char* ring : {"5.000", "10.000", "15.000"}) {
            expected.push_back(std::string("FEED X") + ring + " Y0.000 Z" + z);
            expected.push_back(std::string("ARC CCW C0.000 0.000 R") + ring + " TO -" + ring + " 0.000");
            expected.push_back(std::string("ARC CCW C0.000 0.000 R") + ring + " TO " + ring + " 0.000");
        }
        // Back to the centre at depth, so that the next plunge and the final retract both happen
        // there.
        expected.push_back(std::string("FEED X0.000 Y0.000 Z") + z);
    }
    expected.push_back("RAPID X0.000 Y0.000 Z2.000");
    EXPECT_EQ(f.sink.Lines, expected);
    EXPECT_EQ(f.run.State.ProgrammedPosition.Z, programmedZ);
    EXPECT_TRUE(f.run.Shown.empty());
}

TEST(RunCircularPocketCycle, AClockwisePocketRunsItsHalvesTheOtherWay) {
    CycleFixture f(5);
    f.PlaceTool(10, 10, 0);
    // An infeed of 0 takes the whole depth in one pass, so the sink holds the arcs of one pass
    // only.
    DefineCycle(f, "8", "8", "-2", "0");
    f.run.Cycle.Direction = 0;
    RunCircularPocketCycle(f.c);
    f.RunOutCycle();
    std::vector<float> sweeps = f.sink.Sweeps;
    ASSERT_EQ(sweeps.size(), 2u);  // the finishing ring alone: 8 - 5 leaves no room for one of 5
    EXPECT_FLOAT_EQ(sweeps[0], -shared::kPi);
    EXPECT_FLOAT_EQ(sweeps[1], -shared::kPi);
}

// A tool wider than the pocket or slot, or one without a radius: message
// 125 (rectangles add the radius), nothing queued, and the Heidenhain
// rectangle and slot leave the scale as they found it.
TEST(PocketCycles, AToolThatDoesNotFitCutsNothing) {
    struct FitCase {
        const char* name;
        std::function<void(InterpreterContext&)> routine;
        float radius;
        const char* first;
        const char* second;
        const char* radiusText;  // after the message, for rectangles
    };
    // With the scale of 2 the too-wide rectangle is 40 x 20 against a tool 21 across, and the
    // too-wide slot 50 x 10 against one 12 across. In the other three cases the radius of 0 alone
    // causes the refusal.
    const FitCase cases[] = {
        // The Heidenhain sizes are doubled by the scale of 2.
        {"circle, diameter 42 in 40", RunCircularPocketCycle, 21, "10", "10", nullptr},
        {"circle, no radius", RunCircularPocketMacro, 0, "20", "20", nullptr},
        {"rectangle, too wide", RunRectPocketCycle, 10.5f, "20", "10", "  10.500"},
        {"rectangle, no radius", RunRectPocketMacro2, 0, "40", "20", "   0.000"},
        {"slot, too wide", RunSlotCycle, 6, "25", "5", nullptr},
        {"slot, no radius", RunSlotMacro, 0, "50", "10", nullptr},
    };
    for (const FitCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f(t.radius);
        f.PlaceTool(0, 0, 2);
        DefineMacro(f, t.first, t.second, "-10", "-5");
        // The scale has two uses here: it doubles the Heidenhain sides, and it is the value that
        // must still stand after the refusal.
        f.run.State.ScaleX = f.run.State.ScaleY = 2;
        t.routine(f.c);
        f.RunOutCycle();
        const std::string message = f.run.Messages.Text(kMsgToolTooWide);
        EXPECT_EQ(f.run.Shown, Lines{t.radiusText ? message + "Tool Radius = " + t.radiusText : message});
        const Lines spindle = {"NEW SPINDLE SPEED", "1200"};
        // A prefix test on the case's name, so renaming that case changes what is expected. Only
        // the macro rectangle has its spindle speed queued although the pocket is refused; the
        // circle and slot macros queue nothing.
        const bool macroRectangle = std::string(t.name).rfind("rectangle, no", 0) == 0;
        EXPECT_EQ(f.sink.Lines, macroRectangle ? spindle : Lines{});
        EXPECT_EQ(f.run.State.ScaleX, 2);
        EXPECT_EQ(f.run.State.ScaleY, 2);
    }
}

TEST(RunRectPocketMacro, StartsWithTheSpindleAndEndsOnTheWalls) {
    struct RectCase {
        const char* first;
        const char* second;
        float ringX, ringY;  // the finishing ring's half-sizes
    };
    // The same pocket both ways round, so the long side is tried along X and along Y. Half of each
    // side less the radius gives the ring: 20 - 5 = 15 and 10 - 5 = 5.
    for (const RectCase& t : {RectCase{"40", "20", 15, 5}, RectCase{"20", "40", 5, 15}}) {
        SCOPED_TRACE(std::string(t.first) + " x " + t.second);
        CycleFixture f(5);
        f.PlaceTool(0, 0, 10);
        DefineMacro(f, t.first, t.second, "-5", "5");
        RunRectPocketMacro(f.c);
        f.RunOutCycle();
        ASSERT_GE(f.sink.Lines.size(), 2u);
        EXPECT_EQ(f.sink.Lines[0], "NEW SPINDLE SPEED");
        EXPECT_EQ(f.sink.Lines[1], "1200");
        const Extent e = FeedExtent(f.Moves());
        EXPECT_FLOAT_EQ(e.MaxX, t.ringX);
        EXPECT_FLOAT_EQ(e.MinX, -t.ringX);
        EXPECT_FLOAT_EQ(e.MaxY, t.ringY);
        EXPECT_FLOAT_EQ(e.MinY, -t.ringY);
        // Rings every 2.5 (half the radius) out to 12.5, then the finishing
        // ring: six moves each, in two passes (R level Z2 down to Z-3, Z-5).
        const std::vector<SinkMove> moves = f.Moves();
        const auto feeds = std::count_if(moves.begin(), moves.end(), [](const SinkMove& m) { return m.Kind == "FEED"; });
        // Each pass has 36 ring moves and two more feed moves, one of them the plunge: 2 x 38 =
        // 76.
        EXPECT_EQ(feeds, 2 * (1 + 6 * 6 + 1));
        EXPECT_EQ(moves.front().Kind, "RAPID");
        EXPECT_EQ(moves.front().Z, 2);
        EXPECT_EQ(moves[1].Z, -3);
        EXPECT_EQ(moves.back().Z, 10);
    }
}

TEST(RunRectPocketCycle, ScalesItsSidesNotItsPointsAndKeepsTheScale) {
    CycleFixture f(2.5f);
    f.PlaceTool(0, 0, 0);
    DefineCycle(f, "20", "10", "-2", "0");
    f.run.State.ScaleX = f.run.State.ScaleY = 2;
    RunRectPocketCycle(f.c);
    f.RunOutCycle();
    const Extent e = FeedExtent(f.Moves());
    // Half of 40 less 2.5. Were the finished points scaled as well, this would come out as 35.
    EXPECT_FLOAT_EQ(e.MaxX, 17.5f);  // 40 x 20 less the radius
    EXPECT_FLOAT_EQ(e.MinY, -7.5f);
    EXPECT_EQ(f.run.State.ScaleX, 2);
    EXPECT_EQ(f.run.State.ScaleY, 2);
}

TEST(RunRectPocketCycle, TurnsWithTheCycleRotation) {
    CycleFixture f(2.5f);
    f.PlaceTool(5, 5, 0);
    DefineCycle(f, "20", "10", "-2", "0");
    // The quarter turn lays the side of 20 along Y: 10 - 2.5 = 7.5 there and 5 - 2.5 = 2.5 along
    // X. The pocket stands off the origin to show that it turns about its own centre; about the
    // origin the centre would land on X-5.
    f.run.State.RotationAngle = 90;
    RunRectPocketCycle(f.c);
    f.RunOutCycle();
    const Extent e = FeedExtent(f.Moves());
    EXPECT_FLOAT_EQ(e.MaxX, 5 + 2.5f);
    EXPECT_FLOAT_EQ(e.MaxY, 5 + 7.5f);
}

TEST(RunSlotCycle, StrokesAlongTheSlotAndFinishesRoundThem) {
    CycleFixture f(3);
    f.PlaceTool(0, 0, 0);
    DefineCycle(f, "50", "10", "-6", "-2");
    RunSlotCycle(f.c);
    f.RunOutCycle();
    const std::vector<SinkMove> moves = f.Moves();
    const Extent e = FeedExtent(moves);
    // The tool starts at the centre of the slot's rounded end, so the stroke is length less width,
    // 50 - 10 = 40. The finishing path lies half the width less the radius outside it, 5 - 3 = 2,
    // hence X from -2 to 42.
    EXPECT_FLOAT_EQ(e.MinX, -2);
    EXPECT_FLOAT_EQ(e.MaxX, 42);
    EXPECT_FLOAT_EQ(e.MinY, -2);
    EXPECT_FLOAT_EQ(e.MaxY, 2);
    // The plunges alternate between the start and the end of the 40 stroke.
    std::vector<std::pair<float, float>> plunges;
    float z = 0;
    for (const SinkMove& m : moves) {
        // A plunge is a feed move that ends lower than the move before it. Arcs do not upset this,
        // because Moves() gives them the Z of the last straight move.
        if (m.Kind == "FEED" && m.Z < z) plunges.emplace_back(m.X, m.Z);
        z = m.Z;
    }
    // The passes count from the clearance at Z2: 2 - 2 = 0, then -2, and 2 - 6 = -4 for the full
    // depth. Each pass starts at the end where the one before it stopped.
    const std::vector<std::pair<float, float>> expected = {{0, 0}, {40, -2}, {0, -4}};
    EXPECT_EQ(plunges, expected);
    EXPECT_EQ(moves.front().Kind, "RAPID");
    EXPECT_EQ(moves.front().Z, 2);
    EXPECT_EQ(moves.back().Kind, "RAPID");
    EXPECT_EQ(moves.back().Z, 0);
}

TEST(RunSlotCycle, RunsAlongTheLongerSideInTheDirectionOfItsSign) {
    CycleFixture f(3);
    f.PlaceTool(0, 0, 0);
    // The second side is the longer, so the slot runs along Y, and its minus sign sends it
    // downwards: the stroke ends at -40 and the finishing path at -42.
    DefineCycle(f, "10", "-50", "-2", "0");
    RunSlotCycle(f.c);
    f.RunOutCycle();
    const Extent e = FeedExtent(f.Moves());
    EXPECT_FLOAT_EQ(e.MaxY, 2);
    EXPECT_FLOAT_EQ(e.MinY, -42);
    EXPECT_FLOAT_EQ(e.MaxX, 2);
}

TEST(RunSlotCycle, ASlotWithNoRoomToTravelCutsNothingAndSaysNothing) {
    CycleFixture f(3);
    f.PlaceTool(0, 0, 0);
    // Equal sides leave a stroke of nothing. The radius-3 tool does fit the width, so this is no
    // case for message 125, and the scale must survive this way out too.
    DefineCycle(f, "10", "10", "-6", "-2");
    f.run.State.ScaleX = 3;
    RunSlotCycle(f.c);
    f.RunOutCycle();
    EXPECT_TRUE(f.sink.Lines.empty());
    EXPECT_TRUE(f.run.Shown.empty());
    EXPECT_EQ(f.run.State.ScaleX, 3);
}

// Whoever calls, the tool goes down into the material at feed.
TEST(PocketCycles, TheFirstInfeedIsAlwaysAFeedMove) {
    struct Routine {
        const char* name;
        std::function<void(InterpreterContext&)> run;
        const char* infeed;  // Heidenhain signs for the cycles
    };
    const Routine routines[] = {
        {"RunCircularPocketCycle", RunCircularPocketCycle, "-2"},
        {"RunRectPocketCycle", RunRectPocketCycle, "-2"},
        {"RunSlotCycle", RunSlotCycle, "-2"},
        {"RunCircularPocketMacro", RunCircularPocketMacro, "2"},
        {"RunCircularPocketMacro2", RunCircularPocketMacro2, "2"},
        {"RunRectPocketMacro", RunRectPocketMacro, "2"},
        {"RunRectPocketMacro2", RunRectPocketMacro2, "2"},
        {"RunSlotMacro", RunSlotMacro, "2"},
    };
    for (const Routine& routine : routines) {
        SCOPED_TRACE(routine.name);
        CycleFixture f(2);
        // From Z10 the cycles rise to Z12 while the macros drop to the R level at Z2. The checks
        // therefore compare the first two moves with each other and not with fixed heights.
        f.PlaceTool(0, 0, 10);
        DefineMacro(f, "30", "12", "-5", routine.infeed);
        routine.run(f.c);
        f.RunOutCycle();
        const std::vector<SinkMove> moves = f.Moves();
        ASSERT_GE(moves.size(), 2u);
        EXPECT_EQ(moves[0].Kind, "RAPID");
        EXPECT_EQ(moves[1].Kind, "FEED");
        EXPECT_LT(moves[1].Z, moves[0].Z);
    }
}

// Degenerate sizes: each routine ends, without a point that is not a
// number. (A step-over of nothing is refused; see runaway_cycles_test.)
TEST(PocketCycles, NoStepOrRoomEndsTheCycle) {
    struct EndCase {
        const char* name;
        std::function<void(InterpreterContext&)> routine;
        const char* first;
        const char* second;
        // A percentage of the cutter's radius: 400 of 5 is a step of 20, the whole pocket radius,
        // so no ring fits before the finishing one.
        float stepOver;
    };
    const EndCase cases[] = {
        {"circle, a step-over as large as the pocket: the finishing ring alone", RunCircularPocketMacro, "20", "20",
         400},
        {"rectangle exactly as wide as the tool", RunRectPocketMacro, "10", "10", 50},
        {"circle exactly as wide as the tool", RunCircularPocketCycle, "5", "5", 50},
    };
    for (const EndCase& t : cases) {
        SCOPED_TRACE(t.name);
        CycleFixture f(5);
        f.PlaceTool(0, 0, 10);
        DefineMacro(f, t.first, t.second, "-6", "3");
        f.run.State.PocketStepOver = t.stepOver;
        t.routine(f.c);
        f.RunOutCycle();
        EXPECT_TRUE(f.run.Shown.empty());
        const std::vector<SinkMove> moves = f.Moves();
        // A tool exactly as wide as the pocket is accepted and still cuts, although its finishing
        // ring has shrunk to a point.
        EXPECT_FALSE(moves.empty());
        EXPECT_LT(moves.size(), 200u);
        for (const SinkMove& m : moves) {
            EXPECT_TRUE(std::isfinite(m.X) && std::isfinite(m.Y) && std::isfinite(m.Z));
        }
    }
}

TEST(DepthPasses, StepDownByTheFirstInfeedToTheTotal) {
    struct PassCase {
        float first, total;
        bool limitToMagnitude;
        std::vector<float> depths;
    };
    // Sizes are compared without their signs, and the step that would pass the total is replaced
    // by it: 3, 6, 9, then 10 instead of 12. For 5 and -12 that last step is the signed total,
    // -12, unless the limit to the magnitude makes it 12.
    const PassCase cases[] = {
        {5, 10, false, {5, 10}},
        {3, 10, false, {3, 6, 9, 10}},
        {0, 10, false, {10}},
        {15, 10, false, {10}},
        // An infeed against the depth cuts above the start and stops there.
        {-5, 10, false, {-5, -10}},
        {5, -12, false, {5, 10, -12}},
        {5, -12, true, {5, 10, 12}},
        {0, 0, false, {0}},
    };
    for (const PassCase& t : cases) {
        SCOPED_TRACE(std::to_string(t.first) + " to " + std::to_string(t.total));
        DepthPasses passes(t.first, t.total, t.limitToMagnitude);
        std::vector<float> depths;
        // The count of 100 keeps a sequence that does not end from hanging the test.
        for (float depth = 0; passes.Next(depth) && depths.size() < 100;) depths.push_back(depth);
        EXPECT_EQ(depths, t.depths);
    }
    // Steps this small would need 1e12 passes, and a float sum of them stops growing long before
    // 1e6. The cap on the passes ends the loop, and the last pass must still be the exact total.
    DepthPasses tiny(1e-6f, 1e6f);
    int count = 0;
    float last = 0;
    for (float depth = 0; tiny.Next(depth);) {
        ++count;
        last = depth;
    }
    EXPECT_LE(count, kMostDepthPasses);
    EXPECT_EQ(last, 1e6f);
}

}  // namespace
}  // namespace trunovo::interpreter
