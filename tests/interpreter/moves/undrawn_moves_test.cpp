// A move the simulator will not draw (longer than 5,000 in one move, to a
// point that is no number, or an arc of such a radius) is refused with its
// message and RESET ends the run, as for other refused blocks. (Such moves
// used to be left out of the queue without a word while the position
// jumped to 5e19 or 1e30.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"

namespace trunovo::interpreter {
namespace {

constexpr int kMsgMoveNotDrawn = 765;

TEST(UndrawnMoves, AreRefusedWithTheirMessageAndTheRunStops) {
    const struct {
        const char* name;
        shared::ControlType control;
        std::vector<std::string> program;
        long queuedFeedSteps;  // "*" lines before the refused block
    } cases[] = {
        {"a turning move to X 1e20", shared::ControlType::FanucTurn1,
         {"G01 X99999999999999999999. Z-1e38 F0.2", "M30"}, 0},
        {"a Siemens drilling cycle at a depth of 1e30", shared::ControlType::Siemens802DMill,
         {"G90 G17 G00 X0 Y0 Z5", "CYCLE81(1e30,0,2,-5)", "M30"}, 0},
        // 10 from the start is drawn; 6,000 further is not.
        {"a mill move 6,000 long", shared::ControlType::FanucMill1,
         {"G90 G00 X0 Y0 Z5", "G01 X10. F100", "G01 X6010.", "M30"}, 1},
        // A full circle of radius 6,000 about (6000, 0).
        {"an arc of radius 6,000", shared::ControlType::FanucMill1,
         {"G90 G00 X0 Y0 Z5", "G02 X0 Y0 I6000. J0 F100", "M30"}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        HeadlessRun run(testing::FixtureOptions(k.control));
        run.Machine.McodeList = testing::MillingMcodes();
        run.LoadProgram(k.program);
        EXPECT_EQ(run.RunToEnd(), RunEnd::Reset);
        EXPECT_EQ(run.Shown, std::vector<std::string>{run.Messages.Text(kMsgMoveNotDrawn)});
        long feedEnds = 0;
        for (const std::string& line : run.Output)
            if (line.rfind("**", 0) == 0) ++feedEnds;  // the last step of a feed move
        EXPECT_EQ(feedEnds, k.queuedFeedSteps) << run.OutputText();
        EXPECT_LE(run.Output.size(), 500u);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
