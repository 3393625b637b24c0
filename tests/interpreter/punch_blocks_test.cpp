// Single blocks of both punch dialects run as programs through the
// consumer: strikes, head moves, the command lines they queue and the state
// they leave. The datum-shift cases go through the consumer, which applies
// each "DATUMSHIFT" before the next block is decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/punch_capture.h"
#include "interpreter/punch_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using testing::ExpectPoints;
using testing::PunchPoint;
using testing::PunchRun;

// Lines are compared whole, padding included, so " 5" would not count as "5".
long CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// One program and what it must do. Empty strikes or headMoves demand that none were made, while
// empty commands leave the command lines unchecked.
struct BlockCase {
    const char* name;
    std::vector<std::string> program;
    std::vector<PunchPoint> strikes;
    std::vector<PunchPoint> headMoves;
    // Command lines the consumer took, in order, from the first of them.
    std::vector<std::string> commands;
};

// G91 adds to the programmed point: after (10, 5), "G02 X10." strikes at (20, 5), and G90 makes
// the next target absolute again. G05 Y20. lands at 500 - 20 = 480. The number in "PAUSE PROGRAM
// L1" and after "TOOL CHANGE" is the block's index counted from 0. In "G03 T0" the pause of T0
// comes before the stop and the rewind, and the strike at (5, 5) is never made.
TEST(PunchBlocks, GCodeBlocks) {
    const std::vector<BlockCase> cases = {
        {"G02 strikes once", {"G02 X100. Y50."}, {{100, 50}}, {}, {}},
        {"G01 moves without a strike", {"G01 X100. Y50."}, {}, {{100, 50}}, {}},
        {"a one-digit code is its two-digit code", {"G2 X3. Y4."}, {{3, 4}}, {}, {}},
        {"only the first G word counts", {"G01 G02 X10. Y10."}, {}, {{10, 10}}, {}},
        {"no code is modal", {"G02 X1. Y1.", "X5. Y5."}, {{1, 1}}, {}, {}},
        {"G91 makes the targets incremental",
         {"G91", "G02 X10. Y5.", "G02 X10.", "G90", "G02 X1. Y1."},
         {{10, 5}, {20, 5}, {1, 1}},
         {},
         {}},
        {"G05 goes to X 0 and the Y travel limit less Y", {"G05 Y20."}, {}, {{0, 480}}, {}},
        {"G05 without Y does nothing", {"G05 X20."}, {}, {}, {}},
        {"G00 pauses", {"G02 X1. Y1.", "G00"}, {{1, 1}}, {}, {"PAUSE PROGRAM L1"}},
        {"T0 pauses, T5 changes the tool, T100 does nothing",
         {"T0", "T5", "T100"},
         {},
         {},
         {"PAUSE PROGRAM L0", "TOOL NUMBER", "5", "TOOL CHANGE", "1", "STOP ALL MOVEMENT"}},
        {"G03 ends the program after its block",
         {"G02 X1. Y1.", "G03 T0", "G02 X5. Y5."},
         {{1, 1}},
         {},
         {"PAUSE PROGRAM L1", "STOP ALL MOVEMENT", "REWIND TAPE"}},
        {"a new feed is queued once",
         {"G02 X1. Y1. F200.", "G02 X2. Y2. F200."},
         {{1, 1}, {2, 2}},
         {},
         {"FEED CHANGE", " 200.000"}},
        {"G20 shifts the datum of the blocks after it, G21 takes it back",
         {"G20 X10. Y5.", "G02 X0. Y0.", "G21", "G02 X0. Y0."},
         {{10, 5}, {0, 0}},
         {},
         {"DATUMSHIFT", "10.000", "5.000", "0"}},
    };
    for (const BlockCase& c : cases) {
        // A new run for each case keeps G91, a shifted datum or the last feed of one case out of
        // the next.
        PunchRun punch;
        // A run that ends otherwise stops the whole test here, so the cases after it are not
        // tried.
        ASSERT_EQ(punch.Run(c.program), RunEnd::Normal) << c.name;
        // A wrong number of points leaves only the helper, and the loop goes on to the other
        // checks and cases.
        ExpectPoints(punch.Strikes(), c.strikes, c.name);
        ExpectPoints(punch.HeadMoves(), c.headMoves, c.name);
        if (!c.commands.empty()) {
            // LinesFrom cuts a run of consecutive lines starting at the first match of
            // commands.front(), so a foreign line in between fails the case, and so does a first
            // command that was never queued.
            EXPECT_EQ(punch.LinesFrom(c.commands.front(), c.commands.size()), c.commands) << c.name;
        }
        EXPECT_TRUE(punch.run.Shown.empty()) << c.name;
    }
}

// The zero shift is queued even with no G20 before it. Its zeros are the bare text "0", unlike the
// "10.000" that G20 writes.
TEST(PunchBlocks, G21QueuesAZeroShift) {
    PunchRun punch;
    ASSERT_EQ(punch.Run({"G21"}), RunEnd::Normal);
    EXPECT_EQ(punch.LinesFrom("DATUMSHIFT", 4), (std::vector<std::string>{"DATUMSHIFT", "0", "0", "0"}));
}

TEST(PunchBlocks, TheHeightsComeFromTheZSettingsAtEveryBlock) {
    PunchRun punch;
    // Set after the constructor has already applied the travel values, so the heights have to be
    // read from the settings while the program runs. They replace the default 190 and 0.
    punch.run.Machine.Settings.EditMaxZ = "50";
    punch.run.Machine.Settings.EditMinZ = "-2";
    ASSERT_EQ(punch.Run({"G02 X1. Y2.", "G01 X3. Y4."}), RunEnd::Normal);
    const std::vector<testing::PunchMove> moves = punch.Moves();
    // Three moves for the G02 strike and one for the G01. The indexing below relies on this count,
    // hence the ASSERT.
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0].Z, 50);
    EXPECT_EQ(moves[1].Kind, '*');
    EXPECT_EQ(moves[1].Z, -2);
    EXPECT_EQ(moves[2].Z, 50);
    EXPECT_EQ(moves[3].Kind, '!');
    EXPECT_EQ(moves[3].Z, 50);
}

TEST(PunchBlocks, APostProcessedStrikeIsOneFeedMoveAtTheUpperHeight) {
    PunchRun punch(testing::PunchOptions(true, true));
    ASSERT_EQ(punch.Run({"G02 X100. Y50."}), RunEnd::Normal);
    const std::vector<std::string>& out = punch.run.Output;
    EXPECT_EQ(CountOf(out, "FEEDLINEAR"), 1);
    EXPECT_EQ(CountOf(out, "FASTLINEAR"), 0);
    // The keyword is followed by X, Y and Z on lines of their own, each padded to eight
    // characters. The Z is the upper height, 190, and there is no feed down to 0.
    EXPECT_EQ(punch.LinesFrom("FEEDLINEAR", 4),
              (std::vector<std::string>{"FEEDLINEAR", " 100.000", "  50.000", " 190.000"}));
}

// In the C90 case the turned offset (4.3301, 2.5) is added to the programmed point: X 10 gives
// 14.3301 and Y 10 gives 12.5. The next COLPO has no C and keeps the offset, so X 20 gives
// 24.3301.
TEST(PunchBlocks, EuromacLines) {
    const std::vector<BlockCase> cases = {
        {"TOOL6010 changes the tool", {"TOOL6010 3"}, {}, {}, {"TOOL NUMBER", "3", "TOOL CHANGE", "0"}},
        {"TOOL6010 0 puts the tool away without a change to wait for",
         {"TOOL6010 0"},
         {},
         {},
         {"TOOL NUMBER", "0", "STOP ALL MOVEMENT"}},
        {"RIPOSIZIONA moves the head", {"RIPOSIZIONA X5. Y6."}, {}, {{5, 6}}, {}},
        {"COLPO strikes", {"COLPO X5. Y6."}, {{5, 6}}, {}, {}},
        {"OFFSET queues the shift as written, Y with two decimals",
         {"OFFSET X12.5 Y-3"},
         {},
         {},
         {"DATUMSHIFT", "12.5", "   -3.00", "0"}},
        // The X is written as the word reader gives it ("3." reads "3.0").
        // Tool row 2 stands at 60 degrees; turned to C90 the station is at
        // -30 degrees, and the punch centre 5 off the turret's (3, 4) lies at
        // (cos(-30) * 5, -sin(-30) * 5) = (4.3301, 2.5).
        {"COLPO C90 with tool row 2 turns the station to -30 degrees",
         {"TOOL6010 2", "OFFSET X3. Y4.", "COLPO X10. Y10. C90", "COLPO X20. Y10."},
         {{14.3301f, 12.5f}, {24.3301f, 12.5f}},
         {},
         {"TOOL CHANGE", "0", "DATUMSHIFT", "3.0", "    4.00", "1", "TOOL CHANGE", "2", "!"}},
        // Row 1 at C0: no turn, the centre lies at (5, 0).
        {"COLPO at the station's own angle", {"OFFSET X3. Y4.", "COLPO X10. Y10. C0"}, {{15, 10}}, {}, {}},
        {"END ends the program once", {"COLPO X1. Y1.", "END", "COLPO X5. Y5."}, {{1, 1}}, {}, {}},
    };
    for (const BlockCase& c : cases) {
        PunchRun punch;
        // The dialect has to be chosen before Run, since the program's blocks are decoded during
        // it.
        punch.run.State.PunchEuromacDialect = 1;
        ASSERT_EQ(punch.Run(c.program), RunEnd::Normal) << c.name;
        ExpectPoints(punch.Strikes(), c.strikes, c.name);
        ExpectPoints(punch.HeadMoves(), c.headMoves, c.name);
        if (!c.commands.empty()) {
            // A copy, because its last line may be replaced before the comparison. It is empty
            // when the first command never came, and back() must not be called then.
            std::vector<std::string> taken = punch.LinesFrom(c.commands.front(), c.commands.size());
            // "!" stands for any rapid.
            if (!taken.empty() && c.commands.back() == "!" && taken.back().rfind("! ", 0) == 0) taken.back() = "!";
            EXPECT_EQ(taken, c.commands) << c.name;
        }
        // Holds with and without an END block: a program that runs out of lines stops once, and
        // END adds no second stop.
        EXPECT_EQ(CountOf(punch.run.Output, "STOP ALL MOVEMENT"), 1) << c.name;
        EXPECT_TRUE(punch.run.Shown.empty()) << c.name;
    }
}

TEST(PunchBlocks, TheEuromacEndRewindsTheTape) {
    PunchRun punch;
    punch.run.State.PunchEuromacDialect = 1;
    ASSERT_EQ(punch.Run({"END"}), RunEnd::Normal);
    // The rewind must be the very next line after the stop.
    EXPECT_EQ(punch.LinesFrom("STOP ALL MOVEMENT", 2), (std::vector<std::string>{"STOP ALL MOVEMENT", "REWIND TAPE"}));
}

// A tool change puts the tool back at angle 0: the same C after it turns
// the tool again.
TEST(PunchBlocks, ATurnedToolIsTurnedAgainAfterAToolChange) {
    PunchRun punch;
    punch.run.State.PunchEuromacDialect = 1;
    ASSERT_EQ(punch.Run({"COLPO X1. Y1. C90", "COLPO X2. Y1. C90", "TOOL6010 1", "COLPO X3. Y1. C90"}),
              RunEnd::Normal);
    // The values are block indexes: block 0 turns the tool, block 1 asks for the same C90 and
    // queues nothing, block 2 is the tool change and block 3 turns the tool again.
    EXPECT_EQ(punch.WordsWithValues({"TOOL CHANGE"}),
              (std::vector<std::string>{"TOOL CHANGE 0", "TOOL CHANGE 2", "TOOL CHANGE 3"}));
}

// Stands in for the design window and keeps the strikes in the order they arrive.
struct CapturedStrikes final : PunchCaptureOutput {
    void CapturePunchStrike(float x, float y) override { Strikes.push_back({x, y}); }
    std::vector<std::pair<float, float>> Strikes;
};

// While the design window captures strikes they go to it at their drawing
// positions; nothing reaches the queue.
TEST(PunchBlocks, CapturedStrikesGoToTheDesignWindow) {
    PunchRun punch;
    CapturedStrikes captured;
    // The context holds only a pointer, so captured has to live until Run has returned.
    punch.run.Context.PunchOutput = &captured;
    punch.run.State.PunchCapture = 1;
    ASSERT_EQ(punch.Run({"G02 X10. Y20.", "G71 X10. Y20. I5. A0. H2"}), RunEnd::Normal);
    // The first point is the G02, the other two are the G71 at angle 0: X 10 and 10 + 5 = 15, both
    // at Y 20. The pairs are compared exactly, without the tolerance of ExpectPoints.
    EXPECT_EQ(captured.Strikes, (std::vector<std::pair<float, float>>{{10, 20}, {10, 20}, {15, 20}}));
    EXPECT_TRUE(punch.Moves().empty());
}

}  // namespace
}  // namespace trunovo::interpreter
