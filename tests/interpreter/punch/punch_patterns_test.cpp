// The pattern blocks of the punch dialect, each run as a program through
// the consumer: where the strikes land, which head moves are made and what
// the block says when its words make no pattern. Expected points are worked
// out by hand from the words (angles in degrees, I and J signs giving the
// direction); the G81 steps from tan(S/R)/2 = tan(0.1)/2 = 0.0501673 rad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/punch/punch_patterns.h"
#include "interpreter/punch/punch_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using testing::ExpectPoints;
using testing::PunchPoint;
using testing::PunchRun;

struct PatternCase {
    const char* name;
    std::vector<std::string> program;
    std::vector<PunchPoint> strikes;
    std::vector<PunchPoint> headMoves;
    std::vector<int> messages;
    bool metric = true;
};

std::vector<PunchPoint> Row(std::vector<float> xs, float y) {
    std::vector<PunchPoint> points;
    for (float x : xs) points.push_back({x, y});
    return points;
}

std::vector<PunchPoint> Column(float x, std::vector<float> ys) {
    std::vector<PunchPoint> points;
    for (float y : ys) points.push_back({x, y});
    return points;
}

std::vector<PunchPoint> Join(std::vector<std::vector<PunchPoint>> parts) {
    std::vector<PunchPoint> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<PatternCase>& Cases() {
    static const std::vector<PatternCase> cases = {
        {"G71 line upwards", {"G71 X5. Y0. I10. A90. H3"}, Column(5, {0, 10, 20}), {}, {}},
        {"G71 with no strikes", {"G71 X5. Y0. I10. A90. H0"}, {}, {}, {}},
        {"G72 quarter steps", {"G72 X50. Y50. R10. A0. B90. H4"}, {{60, 50}, {50, 60}, {40, 50}, {50, 40}}, {}, {}},
        {"G73 zig-zag rows",
         {"G73 X0. Y0. I5. J5. H3 K2"},
         Join({Row({0, 5, 10}, 0), Row({10, 5, 0}, 5)}),
         {},
         {}},
        {"G74 zig-zag columns after a move to the start",
         {"G74 X0. Y0. I5. J5. H2 K3"},
         Join({Column(0, {0, 5, 10}), Column(5, {10, 5, 0})}),
         {{0, 0}},
         {}},
        {"G81 anticlockwise at tan(0.1)/2, then the end angle",
         {"G81 X0. Y0. R20. S2. A0. B10."},
         {{20, 0}, {19.9748f, 1.0029f}, {19.8994f, 2.0033f}, {19.7739f, 2.9987f}, {19.6962f, 3.4730f}},
         {},
         {}},
        {"G81 clockwise for a negative R",
         {"G81 X0. Y0. R-20. S2. A10. B0."},
         {{19.6962f, 3.4730f}, {19.8455f, 2.4809f}, {19.9450f, 1.4826f}, {19.9942f, 0.4806f}, {20, 0}},
         {},
         {}},
        {"G81 without S steps 0.6 rad",
         {"G81 X0. Y0. R10. A0. B90."},
         {{10, 0}, {8.2534f, 5.6464f}, {3.6236f, 9.3204f}, {0, 10}},
         {},
         {}},
        {"G81 metric: one step over two degrees", {"G81 X0. Y0. R1. A0. B2."}, {{1, 0}, {0.9994f, 0.0349f}}, {}, {}},
        {"G81 inch: steps of 0.6/25.4 rad",
         {"G81 X0. Y0. R1. A0. B2."},
         {{1, 0}, {0.9997f, 0.0236f}, {0.9994f, 0.0349f}},
         {},
         {},
         false},
        {"G80 moved aside by half the width, pitch 0.6 S",
         {"G80 X0. Y0. A0. L10. S5. P4."},
         Row({0, 3, 6, 9, 10}, 2),
         {{0, 2}},
         {}},
        {"G61 with six gaps takes five: six groups of four",
         {"G61 X0. Y0. L100. R5. P2. H6 I5. J10. A0."},
         Join({Row({7.5f, 10.2778f, 13.0556f, 15.8333f}, 5), Row({22.8333f, 25.6111f, 28.3889f, 31.1667f}, 5),
               Row({38.1667f, 40.9444f, 43.7222f, 46.5f}, 5), Row({53.5f, 56.2778f, 59.0556f, 61.8333f}, 5),
               Row({68.8333f, 71.6111f, 74.3889f, 77.1667f}, 5), Row({84.1667f, 86.9444f, 89.7222f, 92.5f}, 5)}),
         {},
         {608}},
        {"G61 with no strike in a group", {"G61 X0. Y0. L10. R0. P0. H0 I50. J0. A0."}, {}, {}, {609}},
        {"G61 with a punch longer than its group goes on",
         {"G61 X0. Y0. L10. R0. P0. H0 I15. J-4. A0."},
         Row({7.5f, 2.5f}, -2),
         {},
         {609}},
        {"G61 with no punch length makes nothing", {"G61 X0. Y0. L10. R0. P0. H0 I0. J0. A0."}, {}, {}, {609}},
        {"G65 rows along X",
         {"G65 X0. Y0. I10. J10. L30. R20."},
         Join({Row({5, 11.6667f, 18.3333f, 25}, 5), Row({25, 18.3333f, 11.6667f, 5}, 10),
               Row({5, 11.6667f, 18.3333f, 25}, 15)}),
         {},
         {}},
        {"G65 towards minus X and Y",
         {"G65 X100. Y100. I-10. J-10. L30. R20."},
         Join({Row({95, 88.3333f, 81.6667f, 75}, 95), Row({75, 81.6667f, 88.3333f, 95}, 90),
               Row({95, 88.3333f, 81.6667f, 75}, 85)}),
         {},
         {}},
        {"G65 with a zero punch size", {"G65 X0. Y0. I0. J10. L30. R20."}, {}, {}, {126}},
        {"G65 with a zero count", {"G65 X0. Y0. I10. J10. L4. R20."}, {}, {}, {126}},
        {"G66 columns along Y",
         {"G66 X0. Y0. I10. J10. L30. R20."},
         Join({Column(5, {5, 10, 15}), Column(11.6667f, {15, 10, 5}), Column(18.3333f, {5, 10, 15}),
               Column(25, {15, 10, 5})}),
         {},
         {}},
        {"G63 outline, X edges first",
         {"G63 X0. Y0. I10. J5. L50. R30. P2."},
         Join({Row({5, 13, 21, 29, 37, 45}, 2.5f), Column(45, {9.5f, 13.1667f, 16.8333f, 20.5f}),
               Row({45, 37, 29, 21, 13, 5}, 27.5f), Column(5, {20.5f, 16.8333f, 13.1667f, 9.5f})}),
         {{5, 2.5f}},
         {}},
        {"G63 with a punch longer than the outline", {"G63 X0. Y0. I60. J5. L50. R30. P2."}, {}, {}, {594}},
        {"G63 with a zero punch size", {"G63 X0. Y0. I10. J0. L50. R30. P2."}, {}, {}, {126}},
        {"G64 outline, Y edges first",
         {"G64 X0. Y0. I5. J10. L30. R50. P2."},
         Join({Column(2.5f, {5, 13, 21, 29, 37, 45}), Row({9.5f, 13.1667f, 16.8333f, 20.5f}, 45),
               Column(27.5f, {45, 37, 29, 21, 13, 5}), Row({20.5f, 16.8333f, 13.1667f, 9.5f}, 5)}),
         {{2.5f, 5}},
         {}},
        {"G64 with a punch taller than the outline", {"G64 X0. Y0. I5. J60. L30. R50. P2."}, {}, {}, {593}},
    };
    return cases;
}

TEST(PunchPatterns, StrikeWhereTheirWordsSay) {
    for (const PatternCase& c : Cases()) {
        PunchRun punch(testing::PunchOptions(c.metric));
        ASSERT_EQ(punch.Run(c.program), RunEnd::Normal) << c.name;
        ExpectPoints(punch.Strikes(), c.strikes, c.name);
        ExpectPoints(punch.HeadMoves(), c.headMoves, c.name);
        std::vector<std::string> said;
        for (int message : c.messages) said.push_back(punch.run.Messages.Text(message));
        EXPECT_EQ(punch.run.Shown, said) << c.name;
    }
}

// The head is left on the pattern's last point; incremental words of the
// next block count, as every block's do, from the programmed point (the
// pattern's reference point).
TEST(PunchPatterns, TheHeadStaysOnThePatternsLastPoint) {
    PunchRun grid;
    ASSERT_EQ(grid.Run({"G73 X0. Y0. I5. J5. H3 K2"}), RunEnd::Normal);
    EXPECT_FLOAT_EQ(grid.run.State.ToolPosition.X, 0);
    EXPECT_FLOAT_EQ(grid.run.State.ToolPosition.Y, 5);

    PunchRun after;
    ASSERT_EQ(after.Run({"G73 X10. Y0. I5. J5. H3 K2", "G91", "G02 X1. Y1."}), RunEnd::Normal);
    ExpectPoints({after.Strikes().back()}, {{11, 1}}, "incremental after the grid");
}

// Counts and pitches that would make endless strikes stop at the bound
// (the default machine's travel is -50 to 500 on X and Y): the pattern
// says it is cut short, strikes as many as a block may and the run goes on
// to its end. A pattern of exactly that many strikes says nothing.
TEST(PunchPatterns, HugeCountsAndTinyStepsStopAtTheBoundAndSaySo) {
    struct Case {
        const char* block;
        bool cutShort;
    };
    const Case cases[] = {
        {"G71 X0. Y0. I0.01 A0. H999999999", true},
        {"G72 X200. Y200. R100. A0. B1. H100000000", true},
        {"G73 X0. Y0. I0.01 J0.01 H99999 K99999", true},
        {"G80 X0. Y0. A0. L400. S0.001", true},
        {"G61 X0. Y0. L400. R0. P0. H0 I0.0001 J1. A0.", true},
        {"G65 X0. Y0. I0.0001 J0.0001 L300. R300.", true},
        {"G71 X0. Y0. I0.01 A0. H20000", false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.block);
        PunchRun punch;
        punch.run.Options.KeepRecords = false;
        std::size_t strikes = 0;
        punch.run.OnOutputLine = [&strikes](const std::string& line) {
            if (line.rfind("* ", 0) == 0) ++strikes;
        };
        std::vector<std::string> shown;
        punch.run.OnMessage = [&shown](const std::string& text) { shown.push_back(text); };
        ASSERT_EQ(punch.Run({t.block, "G03"}), RunEnd::Normal);
        EXPECT_EQ(strikes, static_cast<std::size_t>(kMaxPatternStrikes));
        if (t.cutShort)
            EXPECT_EQ(shown, std::vector<std::string>{punch.run.Messages.Text(kMsgPatternCutShort) + " 20000"});
        else
            EXPECT_TRUE(shown.empty());
    }
}

// On the shipped punch's 600 x 400 table: a pattern with a strike or a head
// move off the table is refused before it punches anything, and the run
// ends there; one whose strikes reach the table's edges is punched whole.
TEST(PunchPatterns, APatternLeavingTheTravelIsRefusedWhole) {
    struct Case {
        const char* block;
        bool refused;
    };
    const Case cases[] = {
        {"G71 X0 Y0 I4999. A0 H20000", true},            // X 4999 on the second strike
        {"G61 X0 Y0 L99999999 I10. J10.", true},         // the slots run off the table
        {"G73 X0 Y0 I4999. J4999. H200 K100", true},
        {"G80 X0 Y0 P0 A0 L1000000000. S1.", true},      // nibbles out to X 11,999.4
        {"G72 X10. Y200. R20. A0. B90. H4", true},       // X -10 at 180 degrees
        {"G74 X0. Y0. I5. J-5. H2 K3", true},            // a column downwards from Y 0
        {"G63 X590. Y0. I10. J5. L50. R30. P2.", true},  // the outline reaches X 640
        {"G73 X0. Y0. I600. J400. H2 K2", false},        // the four corners
        {"G72 X300. Y200. R200. A90. B180. H2", false},  // the top and bottom edges
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.block);
        PunchRun punch;
        punch.run.Machine.Values.TravelLimits = {0, 600, 0, 400, -5, 50};
        punch.run.Machine.Values.TravelRanges = {600, 400, 55};
        const RunEnd end = punch.Run({t.block, "G03"});
        if (t.refused) {
            EXPECT_EQ(end, RunEnd::Reset);
            EXPECT_EQ(punch.run.Shown, std::vector<std::string>{punch.run.Messages.Text(kMsgPatternBeyondTravel)});
            EXPECT_TRUE(punch.Strikes().empty());
            EXPECT_TRUE(punch.HeadMoves().empty());
        } else {
            EXPECT_EQ(end, RunEnd::Normal);
            EXPECT_TRUE(punch.run.Shown.empty());
            EXPECT_FALSE(punch.Strikes().empty());
        }
    }
}

// A pattern is punched a strike a runner call: the queue never holds more
// than two strikes' three moves of it (the consumer asks for more while
// fewer than its budget of 5 lines wait), however many strikes it has, and
// the block after it waits for the last one. Queued whole, the 200 strikes
// held 600 moves.
TEST(PunchPatterns, APatternIsPunchedAStrikeARunnerCall) {
    PunchRun punch;
    punch.run.Options.KeepRecords = false;
    std::size_t mostQueued = 0, moves = 0;
    punch.run.OnOutputLine = [&](const std::string& line) {
        mostQueued = std::max(mostQueued, punch.run.QueuedLines());
        if (line.rfind("* ", 0) == 0 || line.rfind("! ", 0) == 0) ++moves;
    };
    // 200 strikes 2 apart along X, then a strike at (7, 7).
    ASSERT_EQ(punch.Run({"G71 X0. Y0. I2. A0. H200", "G02 X7. Y7.", "G03"}), RunEnd::Normal);
    EXPECT_EQ(moves, 3u * 201u);
    EXPECT_LE(mostQueued, 6u);
    EXPECT_GE(punch.run.RunnerCalls, 201);
}

}  // namespace
}  // namespace trunovo::interpreter
