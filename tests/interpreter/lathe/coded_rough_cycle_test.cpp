// The coded turning dialect's taper rough cycle, called with its block as
// the coded runner calls it. Moves reach a plain list (see
// fanuc_test_fixture.h), X as a radius; every expected path is worked out
// by hand from the cycle's contour lines and pass lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/lathe_coded_rough_cycle.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

// An Emco lathe in absolute mode with its work zero at machine zero, the
// tool standing at the start point. The cycle's passes are taken as the
// runner takes them, one a call, until its last.
struct CodedRoughFixture {
    CodedRoughFixture() : f(shared::ControlType::EmcoTurn242) {
        testing::LatheAtMachineZero(f.run.State);
    }
    Lines Run(PointXZ start, const std::string& block) {
        InterpreterState& s = f.run.State;
        s.PreviousPosition = s.ToolPosition = {start.X, 0, start.Z};
        RunCodedRoughCycle(f.c, block);
        MostLinesInACall = f.sink.Lines.size();
        for (std::size_t before = MostLinesInACall; ContinueCycle(f.c) != CycleStep::NoCycle; ++Calls) {
            const std::size_t now = f.sink.Lines.size();
            MostLinesInACall = std::max(MostLinesInACall, now - before);
            before = now;
        }
        return f.sink.Moves();
    }
    testing::FanucFixture f;
    // Runner calls after the block's own, and the most lines one call queued.
    int Calls = 0;
    std::size_t MostLinesInACall = 0;
};

std::string Rapid(const char* x, const char* z) { return std::string("RAPID X") + x + " Y0.000 Z" + z; }
std::string Feed(const char* x, const char* z) { return std::string("FEED X") + x + " Y0.000 Z" + z; }

TEST(CodedRoughCycle, PassesMeetTheContourAsWorkedOutByHand) {
    struct Case {
        const char* name;
        PointXZ start;
        const char* block;
        Lines moves;
    };
    // Along Z, outside: from (25, 2) to the end (12, -20), the taper from
    // X 12 - 6 = 6 at the start's Z, the X allowance 0.5, depth 5. Contour:
    // taper (6.5, 2) to (12.5, -20), face on to (25.5, -20). Passes:
    // (18.5/5 = 3.7, rounded 4, less one) k = 0..3 at X 25, 20, 15, 10; the
    // first three lie beyond 12.5 and meet the face at Z -20, X 10 meets
    // the taper at 2 - 22 * 3.5/6 = -10.833; X 6.5 meets it at its first
    // point and adds nothing. Then the contour without the allowance.
    const Lines outsideAlongZ = {
        Rapid("20.000", "2.000"),   Feed("20.000", "-20.000"),  Feed("25.000", "-20.000"), Rapid("25.000", "2.000"),
        Rapid("15.000", "2.000"),   Feed("15.000", "-20.000"),  Feed("20.000", "-20.000"), Rapid("20.000", "2.000"),
        Rapid("10.000", "2.000"),   Feed("10.000", "-10.833"),  Feed("15.000", "-20.000"), Rapid("15.000", "2.000"),
        Rapid("6.000", "2.000"),    Feed("12.000", "-20.000"),  Feed("25.000", "-20.000"), Rapid("25.000", "2.000"),
    };
    const Case cases[] = {
        {"along Z, outside", {25, 2}, "G84 X24. Z-20. P0=-6. D0=500 D2=0 D3=5000", outsideAlongZ},
        // U and W count from the start point: the same end point.
        {"along Z, U and W", {25, 2}, "G84 U-26. W-22. P0=-6. D0=500 D2=0 D3=5000", outsideAlongZ},
        // Inside: the taper X 15 + 4 = 19 lies beyond the start X 5, so the
        // passes go outward (14/5 = 2.8, rounded 3, less one: X 5, 10,
        // 15). X 5 and 10 lie short of the taper's end X 15 and meet the
        // face at Z -10; X 15 meets the taper at its end; X 19 at its
        // first point, which adds nothing.
        {"along Z, inside",
         {5, 2},
         "G84 X30. Z-10. P0=4. D0=0 D2=0 D3=5000",
         {Rapid("10.000", "2.000"), Feed("10.000", "-10.000"), Feed("5.000", "-10.000"), Rapid("5.000", "2.000"),
          Rapid("15.000", "2.000"), Feed("15.000", "-10.000"), Feed("10.000", "-10.000"), Rapid("10.000", "2.000"),
          Rapid("19.000", "2.000"), Feed("15.000", "-10.000"), Feed("5.000", "-10.000"), Rapid("5.000", "2.000")}},
        // Across Z (Z comes first): end (5, -6), taper X 9 at the start's
        // Z, the Z allowance 0.5, depth 2. Contour: taper (9, 2.5) to (5,
        // -5.5), face on to (25, -5.5). Passes (7.5/2 = 3.75, rounded 4,
        // less one) at Z 0, -2, -4 meet the taper at X 7.75, 6.75, 5.75; Z
        // -6 lies below -5.5 and runs parallel to the face: its far point
        // (25, -5.5); Z -5.5 meets the taper at its end (5, -5.5). Then
        // the contour from the start X: in at Z -6, the face, the taper.
        {"across Z",
         {25, 2},
         "G84 Z-6. X10. P0=4. D0=0 D2=500 D3=2000",
         {Rapid("25.000", "-2.000"), Feed("6.750", "-2.000"), Feed("7.750", "0.000"),   Rapid("25.000", "0.000"),
          Rapid("25.000", "-4.000"), Feed("5.750", "-4.000"), Feed("6.750", "-2.000"),  Rapid("25.000", "-2.000"),
          Rapid("25.000", "-5.500"), Feed("25.000", "-5.500"), Feed("5.750", "-4.000"), Rapid("25.000", "-4.000"),
          Rapid("25.000", "-5.500"), Feed("5.000", "-5.500"), Feed("25.000", "-5.500"), Rapid("25.000", "-5.500"),
          Rapid("25.000", "-6.000"), Feed("5.000", "-6.000"), Feed("9.000", "2.000"),   Rapid("25.000", "2.000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodedRoughFixture t;
        EXPECT_EQ(t.Run(c.start, c.block), c.moves);
        EXPECT_TRUE(t.f.run.Shown.empty());
        const Point3& at = t.f.run.State.ToolPosition;
        EXPECT_FLOAT_EQ(at.X, c.start.X);
        EXPECT_FLOAT_EQ(at.Z, c.start.Z);
    }
}

// Without D3= the depth is 0.005: 0.02 of stock above the end X 24.98 makes
// 4 passes (X 25 down to 24.985, each meeting the face, and the taper X
// 24.98 parallel to the taper line, taking its end): 5 points, 4 passes of
// 4 moves, and the 4 finishing moves. The same as D3=5 written out.
TEST(CodedRoughCycle, WithoutADepthItCutsFiveThousandthsAPass) {
    CodedRoughFixture plain, written;
    const Lines moves = plain.Run({25, 2}, "G84 X49.96 Z-10. D0=0");
    EXPECT_EQ(moves.size(), 20u);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[1], Feed("24.995", "-10.000"));
    EXPECT_EQ(moves, written.Run({25, 2}, "G84 X49.96 Z-10. D0=0 D3=5"));
}

TEST(CodedRoughCycle, ABlockWithoutBothAxesIsRefused) {
    for (const char* block : {"G84 X20. D3=1000", "G84 W-10. D3=1000", "G84 P0=2. D3=1000"}) {
        SCOPED_TRACE(block);
        CodedRoughFixture t;
        t.f.run.State.PassPoints = {{1, 1}, {2, 2}};
        EXPECT_TRUE(t.Run({25, 2}, block).empty());
        EXPECT_EQ(t.f.run.Shown, Lines{t.f.run.Messages.Text(441)});
        EXPECT_TRUE(t.f.run.State.PassPoints.empty());
    }
}

// A depth of 0 takes the default depth rather than passes without end; a
// depth far too small for the stock (a millionth on a radius of 25) stops
// at 10000 passes after the first: 10002 points, 10001 passes of 4 moves
// and the 4 finishing moves.
TEST(CodedRoughCycle, ADepthOfZeroOrTooSmallStaysBounded) {
    CodedRoughFixture zero, byDefault;
    EXPECT_EQ(zero.Run({25, 2}, "G84 X49.96 Z-10. D0=0 D3=0"), byDefault.Run({25, 2}, "G84 X49.96 Z-10. D0=0"));
    CodedRoughFixture tiny;
    const Lines moves = tiny.Run({25, 2}, "G84 X0. Z-10. D0=0 D3=0.001");
    ASSERT_EQ(moves.size(), 4u * 10001u + 4u);
    // The finishing moves still run.
    EXPECT_EQ(moves.back(), Rapid("25.000", "2.000"));
    // A pass a runner call: the block's call queues the first, each later
    // call one more, the last call the last pass with the finishing moves.
    EXPECT_EQ(tiny.Calls, 10000);
    EXPECT_EQ(tiny.MostLinesInACall, 4u + 4u);
}

// On a lathe of 120 (X) by 300 (Z) travel: a cycle whose reach from its
// start point to its end or taper point is longer than an axis' travel is
// refused before its first move; one on the travel's edge is cut.
TEST(CodedRoughCycle, ACycleBeyondTheTravelIsRefused) {
    struct Case {
        const char* block;
        bool refused;
    };
    const Case cases[] = {
        {"G84 X36. Z-4800", true},                 // 4802 along Z
        {"G84 Z-4800 X36.", true},                 // facing: from Z 0 down
        {"G84 X36. Z-10. P2=-299. D3=1000", true},  // the taper point: 2 + 10 + 299
        {"G84 X-400. Z-10. D3=1000", true},        // X 25 to -200: 225
        {"G84 X36. Z-298. D3=5000", false},        // 300 exactly
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.block);
        CodedRoughFixture f;
        f.f.run.Machine.Values.TravelRanges = {120, 0, 300};
        const Lines moves = f.Run({25, 2}, t.block);
        if (t.refused) {
            EXPECT_TRUE(moves.empty());
            EXPECT_EQ(f.f.run.Shown, Lines{f.f.run.Messages.Text(kMsgCycleBeyondTravel)});
            EXPECT_TRUE(f.f.run.State.RunAborted);
        } else {
            EXPECT_FALSE(moves.empty());
            EXPECT_TRUE(f.f.run.Shown.empty());
        }
    }
}

}  // namespace
}  // namespace trunovo::interpreter
