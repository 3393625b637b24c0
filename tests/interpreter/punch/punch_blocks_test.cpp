// Single blocks of both punch dialects run as programs through the
// consumer: strikes, head moves, the command lines they queue and the state
// they leave. The datum-shift cases go through the consumer, which applies
// each "DATUMSHIFT" before the next block is decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/punch/punch_capture.h"
#include "interpreter/punch/punch_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using testing::ExpectPoints;
using testing::PunchPoint;
using testing::PunchRun;

long CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

struct BlockCase {
    const char* name;
    std::vector<std::string> program;
    std::vector<PunchPoint> strikes;
    std::vector<PunchPoint> headMoves;
    // Command lines the consumer took, in order, from the first of them.
    std::vector<std::string> commands;
};

TEST(PunchBlocks, GCodeBlocks) {
    const std::vector<BlockCase> cases = {
        {"G02 strikes once", {"G02 X100. Y50."}, {{100, 50}}, {}, {}},
        {"G01 moves without a strike", {"G01 X100. Y50."}, {}, {{100, 50}}, {}},
        {"a one-digit code is its two-digit code", {"G2 X3. Y4."}, {{3, 4}}, {}, {}},
        // G90 and G91 act before the block's one motion or pattern code,
        // wherever they stand: from (0, 0) the G73 grid starts at (10, 0)
        // and strikes 2 by 2 at a pitch of 5, the second row back along X.
        {"G91 and a pattern on one line", {"G91 G73 X10. Y0 I5. J5. H2 K2"}, {{10, 0}, {15, 0}, {15, 5}, {10, 5}}, {}, {}},
        {"a pattern and G91 on one line", {"G73 G91 X10. Y0 I5. J5. H2 K2"}, {{10, 0}, {15, 0}, {15, 5}, {10, 5}}, {}, {}},
        {"G90 and a strike on one line", {"G91 G02 X10. Y10.", "G90 G02 X0 Y0"}, {{10, 10}, {0, 0}}, {}, {}},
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
        PunchRun punch;
        ASSERT_EQ(punch.Run(c.program), RunEnd::Normal) << c.name;
        ExpectPoints(punch.Strikes(), c.strikes, c.name);
        ExpectPoints(punch.HeadMoves(), c.headMoves, c.name);
        if (!c.commands.empty()) {
            EXPECT_EQ(punch.LinesFrom(c.commands.front(), c.commands.size()), c.commands) << c.name;
        }
        EXPECT_TRUE(punch.run.Shown.empty()) << c.name;
    }
}

// A block with a second motion, pattern or datum code, or with a G code
// the punch does not know, is not run at all: the message names the code
// and the block, and the run goes on with the next block (the strike at
// (7, 7)). (Only the first G word used to count, the others silently
// dropped.)
TEST(PunchBlocks, ABlockWithACodeNotActedOnIsRefusedByName) {
    struct Case {
        const char* block;
        int message;
        const char* code;
    };
    const Case cases[] = {
        {"G01 G02 X10. Y10.", 787, "G02"},
        {"G02 X1. Y1. G21", 787, "G21"},
        {"G20 X5. Y5. G73 I5. J5. H2 K2", 787, "G73"},
        {"G17 G02 X1. Y1.", 788, "G17"},
        {"G91.1 G02 X1. Y1.", 788, "G91.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        PunchRun punch;
        ASSERT_EQ(punch.Run({c.block, "G02 X7. Y7."}), RunEnd::Normal);
        ExpectPoints(punch.Strikes(), {{7, 7}}, c.block);
        ExpectPoints(punch.HeadMoves(), {}, c.block);
        EXPECT_EQ(CountOf(punch.run.Output, "DATUMSHIFT"), 0);
        EXPECT_EQ(punch.run.Shown,
                  std::vector<std::string>{punch.run.Messages.Text(c.message) + " " + c.code + "  " + c.block});
    }
}

// The shipped Bracket on the shipped punch (rapid 4000 mm/min) by hand.
// 63 strikes: the 4 corners, the row of 9 (G71), the bolt circle of 8
// (G72), the 5 x 3 grid (G73) and the slot nibbled at 0.6 x S10 = 6 along
// 150 (26 strikes, and the one the nibble ends on): 63 x the press's
// stroke. The sheet moves, counted on each axis as the job clock counts
// them, from the corner of the travel where the head starts (600, 400):
// to (30, 30) 940; the corners 440 + 240 + 440; to the row (80, 30) 290 and
// along it 320; to the circle's first hole (200, 160) 330 and round it
// 7 x 50 (each 45 degree step of radius 50 is 14.64 + 35.36); to the grid
// (300, 120) 119.3 and through it 4 x 80 less one row's 80, plus 2 x 20:
// 280; to the slot's start (260, 232.5) 192.5 and along it 150; G05 Y300
// to (0, 100) 542.5. In all 4634.3 mm, 69.5 s. (A strike timed as a
// 55 mm feed at F500 made it 8 min 57 s.)
TEST(PunchJobTime, TheShippedBracketIsTimedByItsStrikesAndSheetMoves) {
    const double kHandSeconds = 4634.3 / 4000 * 60 + 63 * app::SimulationTimer::kPunchStrokeSeconds;
    HeadlessRunOptions options;
    options.Control = shared::ControlType::CNCGravik;
    options.KeepRecords = false;
    HeadlessRun run(options);
    ASSERT_EQ(run.LoadInstallation({TRUNOVO_DATA, "", false}), "");
    ASSERT_FLOAT_EQ(run.State.ToolPosition.X, 600);
    ASSERT_FLOAT_EQ(run.State.ToolPosition.Y, 400);
    ASSERT_TRUE(run.LoadProgramFile(std::string(TRUNOVO_DATA) + "/CncFiles/Gravik/Bracket.cnc"));
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
    EXPECT_NEAR(run.Sim.JobSeconds, kHandSeconds, 0.25 * kHandSeconds);
}

TEST(PunchBlocks, G21QueuesAZeroShift) {
    PunchRun punch;
    ASSERT_EQ(punch.Run({"G21"}), RunEnd::Normal);
    EXPECT_EQ(punch.LinesFrom("DATUMSHIFT", 4), (std::vector<std::string>{"DATUMSHIFT", "0", "0", "0"}));
}

TEST(PunchBlocks, TheHeightsComeFromTheZSettingsAtEveryBlock) {
    PunchRun punch;
    punch.run.Machine.Settings.EditMaxZ = "50";
    punch.run.Machine.Settings.EditMinZ = "-2";
    ASSERT_EQ(punch.Run({"G02 X1. Y2.", "G01 X3. Y4."}), RunEnd::Normal);
    const std::vector<testing::PunchMove> moves = punch.Moves();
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
    EXPECT_EQ(punch.LinesFrom("FEEDLINEAR", 4),
              (std::vector<std::string>{"FEEDLINEAR", " 100.000", "  50.000", " 190.000"}));
}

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
        punch.run.State.PunchEuromacDialect = 1;
        ASSERT_EQ(punch.Run(c.program), RunEnd::Normal) << c.name;
        ExpectPoints(punch.Strikes(), c.strikes, c.name);
        ExpectPoints(punch.HeadMoves(), c.headMoves, c.name);
        if (!c.commands.empty()) {
            std::vector<std::string> taken = punch.LinesFrom(c.commands.front(), c.commands.size());
            // "!" stands for any rapid.
            if (!taken.empty() && c.commands.back() == "!" && taken.back().rfind("! ", 0) == 0) taken.back() = "!";
            EXPECT_EQ(taken, c.commands) << c.name;
        }
        EXPECT_EQ(CountOf(punch.run.Output, "STOP ALL MOVEMENT"), 1) << c.name;
        EXPECT_TRUE(punch.run.Shown.empty()) << c.name;
    }
}

TEST(PunchBlocks, TheEuromacEndRewindsTheTape) {
    PunchRun punch;
    punch.run.State.PunchEuromacDialect = 1;
    ASSERT_EQ(punch.Run({"END"}), RunEnd::Normal);
    EXPECT_EQ(punch.LinesFrom("STOP ALL MOVEMENT", 2), (std::vector<std::string>{"STOP ALL MOVEMENT", "REWIND TAPE"}));
}

// A tool change puts the tool back at angle 0: the same C after it turns
// the tool again.
TEST(PunchBlocks, ATurnedToolIsTurnedAgainAfterAToolChange) {
    PunchRun punch;
    punch.run.State.PunchEuromacDialect = 1;
    ASSERT_EQ(punch.Run({"COLPO X1. Y1. C90", "COLPO X2. Y1. C90", "TOOL6010 1", "COLPO X3. Y1. C90"}),
              RunEnd::Normal);
    EXPECT_EQ(punch.WordsWithValues({"TOOL CHANGE"}),
              (std::vector<std::string>{"TOOL CHANGE 0", "TOOL CHANGE 2", "TOOL CHANGE 3"}));
}

struct CapturedStrikes final : PunchCaptureOutput {
    void CapturePunchStrike(float x, float y) override { Strikes.push_back({x, y}); }
    std::vector<std::pair<float, float>> Strikes;
};

// While the design window captures strikes they go to it at their drawing
// positions; nothing reaches the queue.
TEST(PunchBlocks, CapturedStrikesGoToTheDesignWindow) {
    PunchRun punch;
    CapturedStrikes captured;
    punch.run.Context.PunchOutput = &captured;
    punch.run.State.PunchCapture = 1;
    ASSERT_EQ(punch.Run({"G02 X10. Y20.", "G71 X10. Y20. I5. A0. H2"}), RunEnd::Normal);
    EXPECT_EQ(captured.Strikes, (std::vector<std::pair<float, float>>{{10, 20}, {10, 20}, {15, 20}}));
    EXPECT_TRUE(punch.Moves().empty());
}

}  // namespace
}  // namespace trunovo::interpreter
