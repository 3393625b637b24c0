// The lathe's peck and groove cycles: G74 and G75 through the Fanuc 0T
// runner (which passes their second block), the coded dialect's groove and
// drilling cycles called as its runner calls them. Moves reach a plain list
// (see fanuc_test_fixture.h), X as a radius; every expected path is worked
// out by hand from the cycle's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "interpreter/lathe/lathe_peck_cycles.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

std::string PeckXZ(const char* kind, float x, float z) {
    const shared::NumberStyle numbers;
    const auto n = [&](float v) { return numbers.Fixed(std::fabs(v) < 5e-4f ? 0.0f : v); };
    return std::string(kind) + " X" + n(x) + " Y0.000 Z" + n(z);
}
std::string In(float x, float z) { return PeckXZ("FEED", x, z); }
std::string Out(float x, float z) { return PeckXZ("RAPID", x, z); }

// A lathe in absolute mode with its work zero at machine zero, as cycle
// start leaves it, the tool at (x, z).
struct PeckFixture {
    explicit PeckFixture(shared::ControlType control = shared::ControlType::FanucTurn1) : f(control) {
        InterpreterState& s = f.run.State;
        testing::LatheAtMachineZero(s);
        s.RapidMove = 1;
        s.MoveWordSeen = 0;
        s.ModalMotionCode = "G00";
        shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
    }
    void At(float x, float z) {
        InterpreterState& s = f.run.State;
        s.PreviousPosition = s.ToolPosition = {x, 0, z};
    }
    // The runner on the block at line 0 until the block is done.
    void RunFirstBlock(const Lines& program) {
        f.Program(program);
        f.run.State.CurrentLine = 0;
        SimTurnMoves(f.c);
        for (long call = 0; call < 1'000'000 && CyclePending(f.run.State); ++call) SimTurnMoves(f.c);
    }
    // A cycle called straight, and its remaining passes.
    void RunOut() { f.RunOutCycle(); }
    const Lines& Sink() const { return f.sink.Lines; }
    Lines Moves() const { return f.sink.Moves(); }
    long Count(const std::string& line) const { return std::count(Sink().begin(), Sink().end(), line); }

    testing::FanucFixture f;
};

TEST(FacePeckCycleG74, PecksColumnsAndTheRunnerPassesTheSecondBlock) {
    struct Case {
        const char* name;
        Lines program;
        float startX, startZ;
        Lines moves;
    };
    const Case cases[] = {
        // No P or Q: one column at the start X, one peck to the target
        // (Z -10 from Z 2), out by R 0.5, to the bottom and back.
        {"no P and Q: one peck, one column", {"G74 R0.5", "G74 Z-10. F0.1", "M30"}, 0, 2,
         {In(0, 2), In(0, -10), Out(0, -9.5f), In(0, -10), Out(0, 2)}},
        // Q4000: pecks of 4 over 12, three of them.
        {"pecks of Q", {"G74 R1.", "G74 Z-10. Q4000 F0.1", "M30"}, 0, 2,
         {In(0, 2), In(0, -2), Out(0, -1), In(0, -2), In(0, -6), Out(0, -5), In(0, -6), In(0, -10), Out(0, -9),
          In(0, -10), Out(0, 2)}},
        // Q8000 over 12: 1.5 pecks round to two, and the second stops at
        // the bottom rather than 4 beyond it.
        {"no peck beyond the bottom", {"G74 R1.", "G74 Z-10. Q8000 F0.1", "M30"}, 0, 2,
         {In(0, 2), In(0, -6), Out(0, -5), In(0, -6), In(0, -10), Out(0, -9), In(0, -10), Out(0, 2)}},
        // A face groove from radius 10 out toward 16 (X32.) by P2000: 6/2 =
        // 3 columns at 10, 12, 14, each one peck of the whole 6 to Z -4.
        {"columns of P", {"G74 R0.5", "G74 X32. Z-4. P2000 F0.1", "M30"}, 10, 2,
         {In(10, 2), In(10, -4), Out(10, -3.5f), In(10, -4), Out(10, 2), In(12, 2), In(12, -4), Out(12, -3.5f),
          In(12, -4), Out(12, 2), In(14, 2), In(14, -4), Out(14, -3.5f), In(14, -4), Out(14, 2)}},
        // A P wider than twice the way across still cuts its one column.
        {"a wide P keeps one column", {"G74 R0.5", "G74 X24. Z-4. P9000 F0.1", "M30"}, 10, 2,
         {In(10, 2), In(10, -4), Out(10, -3.5f), In(10, -4), Out(10, 2)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PeckFixture t;
        t.At(k.startX, k.startZ);
        t.RunFirstBlock(k.program);
        EXPECT_EQ(t.Moves(), k.moves);
        ASSERT_FALSE(t.Sink().empty());
        EXPECT_EQ(t.Sink()[0], "FEED CHANGE");
        EXPECT_EQ(t.Sink()[1], "   0.100");
        const InterpreterState& s = t.f.run.State;
        EXPECT_EQ(s.CurrentLine, 2);
        EXPECT_FLOAT_EQ(s.FeedRate, 0.1f);
        EXPECT_FLOAT_EQ(s.ToolPosition.X, k.startX);
        EXPECT_FLOAT_EQ(s.ToolPosition.Z, k.startZ);
    }
}

// P and Q are thousandths of a millimetre: in inch work Q25400 is a peck of
// one inch, twelve of them over 12.
TEST(FacePeckCycleG74, InInchWorkTheStepsAreMillimetresTurnedToInches) {
    PeckFixture t;
    t.f.run.Config.MetricUnits = 0;
    t.At(0, 2);
    t.RunFirstBlock({"G74 R0.1", "G74 Z-10. Q25400 F0.01", "M30"});
    EXPECT_EQ(t.Count(Out(0, -9.9f)), 1);
    EXPECT_EQ(t.Count(Out(0, 0.1f)), 1);  // the second peck's retract
    long retracts = 0;
    for (const std::string& move : t.Moves()) retracts += move.rfind("RAPID", 0) == 0;
    EXPECT_EQ(retracts, 12 + 1);
}

TEST(GrooveCycleG75, ColumnsOfPecksAndOneMoreAtTheTarget) {
    struct Case {
        const char* name;
        Lines program;
        float startX, startZ;
        Lines moves;
    };
    const Case cases[] = {
        // The start Z is the target Z: one column, from radius 10 in by 2
        // to the target 5 (the last step stopping there), each peck out by
        // R 0.5; at the end the column's bottom once more and back to the
        // start.
        {"the target Z at the start: one column", {"G75 R0.5", "G75 X10. Z2. P2000 F0.1", "M30"}, 10, 2,
         {In(10, 2), In(10.5f, 2), In(8, 2), In(8.5f, 2), In(6, 2), In(6.5f, 2), In(5, 2), Out(10, 2), In(5, 2),
          Out(10, 2), Out(10, 2)}},
        // W-5 by Q2000: columns at 0, -2, -4 and the pecks of one more at
        // -5; radius 10 to 8 in one step.
        {"columns to the target Z", {"G75 R0.5", "G75 X16. W-5. P2000 Q2000 F0.1", "M30"}, 10, 0,
         {In(10, 0), In(10.5f, 0), In(8, 0), Out(10, 0), In(10, -2), In(10.5f, -2), In(8, -2), Out(10, -2),
          In(10, -4), In(10.5f, -4), In(8, -4), Out(10, -4), In(10, -5), In(10.5f, -5), In(8, -5), Out(10, -5),
          Out(10, 0)}},
        // A step of 0 or below is the whole distance: a column at the
        // start Z and the one at the target.
        {"steps of 0 and below", {"G75 R0.5", "G75 X16. Z-5. P0 Q-2000 F0.1", "M30"}, 10, 0,
         {In(10, 0), In(10.5f, 0), In(8, 0), Out(10, 0), In(10, -5), In(10.5f, -5), In(8, -5), Out(10, -5),
          Out(10, 0)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PeckFixture t;
        t.At(k.startX, k.startZ);
        t.RunFirstBlock(k.program);
        EXPECT_EQ(t.Moves(), k.moves);
        const InterpreterState& s = t.f.run.State;
        EXPECT_EQ(s.CurrentLine, 2);
        EXPECT_EQ(s.ModalMotionCode, "G75");
        EXPECT_FLOAT_EQ(s.ToolPosition.X, k.startX);
        EXPECT_FLOAT_EQ(s.ToolPosition.Z, k.startZ);
    }
}

// Inch: from radius 0.64 at Z-1.08 to X1. Z-1.2 with columns 0.06 apart
// (Q60): columns at -1.08, -1.14 and -1.2, each cut once to the bottom
// (radius 0.5) and left at the rapid out to 0.64. (Two steps of 0.06 from -1.08 stop a hair short
// of -1.2 in floats: that column used to be cut, then the target's.)
TEST(GrooveCycleG75, AColumnLandingOnTheTargetIsCutOnce) {
    PeckFixture t;
    t.f.run.Config.MetricUnits = 0;
    t.At(0.64f, -1.08f);
    t.RunFirstBlock({"G75 R0.02", "G75 X1. Z-1.2 P40 Q60 F0.003", "M30"});
    for (const float z : {-1.08f, -1.14f, -1.2f}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(t.Count(In(0.5f, z)), 1);  // the column's bottom
        // Out of the column; at the start Z the cycle's end comes back too.
        EXPECT_EQ(t.Count(Out(0.64f, z)), z == -1.08f ? 2 : 1);
    }
}

// The coded groove G86 from (10, 0) to X16. (radius 8) at Z-12. with a tool
// 3 wide: the target moves back to -9, a groove 9 long, and the columns
// step by 9/3 = 3, at most 3 - 0.1: at 0, -2.9, -5.8, -8.7 and -9. Pecks
// of 1 (D3=1000): at 10 and 9 in each column, each followed by a dwell of
// 15 tenths.
TEST(CodedGrooveCycle, ColumnsOverlapByATenthAndEveryPeckDwells) {
    PeckFixture t(shared::ControlType::EmcoTurn242);
    t.f.Program({"G86 X16. Z-12. D5=3000 D3=1000 D4=15 F0.1", "M30"});
    InterpreterState& s = t.f.run.State;
    s.LatheCycleState.G75Retract = 0.5f;
    t.At(10, 0);
    RunLathePeckCycle(t.f.c, 0);
    EXPECT_TRUE(CyclePending(s));
    t.RunOut();

    std::set<std::string> bottoms;
    for (const std::string& move : t.Moves())
        if (move.rfind("FEED X8.000", 0) == 0) bottoms.insert(move);
    EXPECT_EQ(bottoms, (std::set<std::string>{In(8, 0), In(8, -2.9f), In(8, -5.8f), In(8, -8.7f), In(8, -9)}));
    // The first column: a peck, its dwell, out by the retract; again at 9.
    const Lines first(t.Sink().begin(), t.Sink().begin() + 10);
    EXPECT_EQ(first, (Lines{"FEED CHANGE", "   0.100", In(10, 0), "DWELL", "1.5", In(10.5f, 0), In(9, 0), "DWELL",
                            "1.5", In(9.5f, 0)}));
    EXPECT_EQ(t.Count("DWELL"), 2 * 5);
    EXPECT_EQ(s.GrooveDwell, 1);
    EXPECT_EQ(s.DwellBlock, 1);
    EXPECT_EQ(t.f.run.Cycle.DwellTimeinSecs, "1.5");
    EXPECT_EQ(t.Moves().back(), Out(10, 0));
}

// The coded drilling cycles from (0, 2) to Z-10.: a first peck of 2 to Z 0,
// then 100/50 = 2 further pecks of (-10 - 0)/2.
TEST(CodedDrillingCycle, ChipBreakOrFullRetractAndTheirBounds) {
    struct Case {
        const char* name;
        const char* block;
        int mode;
        Lines lines;
    };
    const Case cases[] = {
        {"chip break", "G87 Z-10. D3=2000 D5=50 F0.1", 0,
         {"FEED CHANGE", "0.1", In(0, 0), In(0, 0.5f), In(0, -5), In(0, -4.5f), In(0, -10), In(0, -9.5f),
          Out(0, 2)}},
        {"full retract with a dwell", "G88 Z-10. D3=2000 D4=5 D5=50 F0.1", 1,
         {"FEED CHANGE", "0.1", In(0, 0), "DWELL", "0.5", Out(0, 2), In(0, -5), "DWELL", "0.5", Out(0, 2),
          In(0, -10), "DWELL", "0.5", Out(0, 2), Out(0, 2)}},
        // Without D3 the first peck lies 1000 down, beyond the hole: only
        // the way back.
        {"no first peck", "G87 Z-10. D5=50 F0.1", 0, {"FEED CHANGE", "0.1", Out(0, 2)}},
        // A first peck on the bottom is the only one.
        {"first peck at the bottom", "G87 Z-10. D3=12000 F0.1", 0,
         {"FEED CHANGE", "0.1", In(0, -10), In(0, -9.5f), Out(0, 2)}},
        // D5=0 shares nothing out: the hole in one peck.
        {"a percentage of 0", "G87 Z-10. D3=2000 D5=0 F0.1", 0,
         {"FEED CHANGE", "0.1", In(0, -10), In(0, -9.5f), Out(0, 2)}},
        // D5=300 leaves one further peck, not none.
        {"a percentage over 200", "G87 Z-10. D3=2000 D5=300 F0.1", 0,
         {"FEED CHANGE", "0.1", In(0, 0), In(0, 0.5f), In(0, -10), In(0, -9.5f), Out(0, 2)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PeckFixture t(shared::ControlType::EmcoTurn242);
        t.At(0, 2);
        RunCodedPeckCycle(t.f.c, k.block, k.mode);
        t.RunOut();
        EXPECT_EQ(t.Sink(), k.lines);
        EXPECT_FLOAT_EQ(t.f.run.State.FeedRate, 0.1f);
        EXPECT_EQ(t.f.run.State.RapidMove, 1);
    }
}

// Words no cycle can cut as written still end, with a bounded count of
// moves: steps of a thousandth over a metre are widened, a width of 0
// divides nothing.
TEST(LathePeckCycles, StepsFarTooSmallOrZeroStillEnd) {
    PeckFixture g74;
    g74.At(0, 2);
    g74.RunFirstBlock({"G74 R0.5", "G74 X2000. Z-1000. P1 Q1 F0.1", "M30"});
    EXPECT_LE(g74.Moves().size(), 10'001u * 5u);
    EXPECT_EQ(g74.f.run.State.CurrentLine, 2);

    PeckFixture g75;
    g75.At(500, 2);
    g75.RunFirstBlock({"G75 R0.5", "G75 X0. Z-1000. P1 Q1 F0.1", "M30"});
    EXPECT_EQ(g75.f.run.State.CurrentLine, 2);
    EXPECT_EQ(g75.Moves().back(), Out(500, 2));

    PeckFixture groove(shared::ControlType::EmcoTurn242);
    groove.f.Program({"G86 X16. Z-12. D5=0 F0.1", "M30"});
    groove.At(10, 0);
    RunLathePeckCycle(groove.f.c, 0);
    groove.RunOut();
    // The whole width at once: the column at 0 and the one at -12.
    EXPECT_EQ(groove.Moves(), (Lines{In(10, 0), In(10, 0), In(8, 0), Out(10, 0), In(10, -12), In(10, -12),
                                     In(8, -12), Out(10, -12), Out(10, 0)}));
}

}  // namespace
}  // namespace trunovo::interpreter
