// Pattern repeats and jump-backs of the punch dialect through the headless
// run with the real consumer: the runner queues each pass's datum, the
// consumer applies it before the next pass is decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/punch/punch_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using testing::ExpectPoints;
using testing::PunchPoint;
using testing::PunchRun;

const std::vector<std::string> kDatumWords = {"DATUMX UPDATE", "DATUMY UPDATE"};

// The pattern blocks lie after the program's end: the G83 or G84 block sends
// the run to them, and the run continues after it once the grid is done.
std::vector<std::string> GridProgram(const std::string& repeat) {
    return {"N10 G90",          repeat,           "N30 G21", "N40 G02 X0. Y0.", "N50 G03",
            "N100 G02 X40. Y40.", "N110 G02 X20. Y0."};
}

// The two strikes of a pass under the datum (x, y): the second block is
// incremental inside the pattern.
std::vector<PunchPoint> Pass(float x, float y) { return {{40 + x, 40 + y}, {60 + x, 40 + y}}; }

std::vector<PunchPoint> Passes(const std::vector<PunchPoint>& datums) {
    std::vector<PunchPoint> strikes;
    for (const PunchPoint& d : datums) {
        const std::vector<PunchPoint> pass = Pass(d.X, d.Y);
        strikes.insert(strikes.end(), pass.begin(), pass.end());
    }
    return strikes;
}

TEST(PunchPatternRepeat, AnXFirstGridWalksItsPassesInAZigZagAndContinuesAfterItsBlock) {
    PunchRun punch;
    ASSERT_EQ(punch.Run(GridProgram("N20 G83 V100 W110 H3 K2 I50 J40 D0")), RunEnd::Normal);
    EXPECT_EQ(punch.WordsWithValues(kDatumWords),
              (std::vector<std::string>{"DATUMX UPDATE 50.00", "DATUMX UPDATE 100.00", "DATUMY UPDATE 40.00",
                                        "DATUMX UPDATE 50.00", "DATUMX UPDATE 0.00"}));
    // Six passes, then the block after the G83 (with the shift cancelled).
    std::vector<PunchPoint> expected = Passes({{0, 0}, {50, 0}, {100, 0}, {100, 40}, {50, 40}, {0, 40}});
    expected.push_back({0, 0});
    ExpectPoints(punch.Strikes(), expected, "3 x 2 grid");
    EXPECT_FALSE(punch.run.State.PunchPatternActive);
}

TEST(PunchPatternRepeat, AYFirstGridStepsAlongYFirst) {
    PunchRun punch;
    ASSERT_EQ(punch.Run(GridProgram("N20 G84 V100 W110 H2 K3 I50 J40 D0")), RunEnd::Normal);
    EXPECT_EQ(punch.WordsWithValues(kDatumWords),
              (std::vector<std::string>{"DATUMY UPDATE 40.00", "DATUMY UPDATE 80.00", "DATUMX UPDATE 50.00",
                                        "DATUMY UPDATE 40.00", "DATUMY UPDATE 0.00"}));
    std::vector<PunchPoint> expected = Passes({{0, 0}, {0, 40}, {0, 80}, {50, 80}, {50, 40}, {50, 0}});
    expected.push_back({0, 0});
    ExpectPoints(punch.Strikes(), expected, "2 x 3 grid");
}

TEST(PunchPatternRepeat, XAndYSetTheFirstPassesDatum) {
    PunchRun punch;
    ASSERT_EQ(punch.Run(GridProgram("N20 G83 V100 W110 H2 K1 I50 X10. Y5. D0")), RunEnd::Normal);
    EXPECT_EQ(punch.WordsWithValues(kDatumWords), (std::vector<std::string>{"DATUMX UPDATE 60.00"}));
    std::vector<PunchPoint> expected = Passes({{10, 5}, {60, 5}});
    expected.push_back({0, 0});
    ExpectPoints(punch.Strikes(), expected, "datum from X and Y");
}

// D picks the passes whose blocks are decoded: from pass D on, or with D1
// (and without D) the first pass only. The datum steps through every pass.
TEST(PunchPatternRepeat, TheDValueChoosesThePassesThatStrike) {
    struct Case {
        const char* d;
        std::vector<PunchPoint> datums;
    };
    const std::vector<Case> cases = {
        {" D0", {{0, 0}, {50, 0}, {100, 0}}},
        {" D2", {{50, 0}, {100, 0}}},
        {" D3", {{100, 0}}},
        {" D1", {{0, 0}}},
        {"", {{0, 0}}},
    };
    for (const Case& c : cases) {
        PunchRun punch;
        ASSERT_EQ(punch.Run(GridProgram(std::string("N20 G83 V100 W110 H3 K1 I50") + c.d)), RunEnd::Normal) << c.d;
        EXPECT_EQ(punch.WordsWithValues(kDatumWords).size(), 2u) << c.d;
        std::vector<PunchPoint> expected = Passes(c.datums);
        expected.push_back({0, 0});
        ExpectPoints(punch.Strikes(), expected, std::string("D value") + c.d);
    }
}

TEST(PunchPatternRepeat, AJumpBackRunsItsBlocksAndReturns) {
    PunchRun punch;
    ASSERT_EQ(punch.Run({"N10 G70 V100 W110", "N20 G02 X0. Y0.", "N30 G03", "N100 G02 X40. Y40.",
                         "N110 G02 X60. Y40."}),
              RunEnd::Normal);
    ExpectPoints(punch.Strikes(), {{40, 40}, {60, 40}, {0, 0}}, "jump-back");
    EXPECT_FALSE(punch.run.State.JumpBackActive);
}

TEST(PunchPatternRepeat, ALineNumberNotFoundEndsTheRunWithItsMessage) {
    for (const char* block : {"N20 G83 V999 W110 H3 K1 I50", "N20 G84 V100 W999 H3 K1 I50", "N20 G70 V999 W110",
                              "N20 G70 V100 W999"}) {
        PunchRun punch;
        EXPECT_EQ(punch.Run(GridProgram(block)), RunEnd::Reset) << block;
        EXPECT_EQ(punch.run.Shown, std::vector<std::string>{punch.run.Messages.Text(575)}) << block;
        EXPECT_TRUE(punch.Strikes().empty()) << block;
    }
}

TEST(PunchPatternRepeat, ABlockWithoutVStartsNoPattern) {
    PunchRun punch;
    ASSERT_EQ(punch.Run(GridProgram("N20 G83 W110 H3 K1 I50")), RunEnd::Normal);
    ExpectPoints(punch.Strikes(), {{0, 0}}, "no V");
    EXPECT_TRUE(punch.WordsWithValues(kDatumWords).empty());
}

// RESET in the middle of a pattern leaves its state behind; the next run
// must not take its blocks for pattern blocks.
TEST(PunchPatternRepeat, APatternBrokenOffByResetIsGoneAtTheNextCycleStart) {
    PunchRun punch;
    punch.run.Options.MaxRunnerCalls = 3;
    ASSERT_EQ(punch.Run({"N10 G83 V20 W30 H3 K1 I10 D0", "N20 G02 X1. Y1.", "N30 G02 X1. Y1."}), RunEnd::Reset);
    ASSERT_TRUE(punch.run.State.PunchPatternActive);

    punch.run.Options.MaxRunnerCalls = kDefaultMaxBlocks;
    punch.run.RunnerCalls = 0;
    punch.run.Output.clear();
    ASSERT_EQ(punch.Run({"G02 X5. Y5.", "G02 X6. Y6.", "G02 X7. Y7."}), RunEnd::Normal);
    ExpectPoints(punch.Strikes(), {{5, 5}, {6, 6}, {7, 7}}, "after the reset");
}

}  // namespace
}  // namespace trunovo::interpreter
