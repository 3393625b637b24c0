// A headless run through the real move queue: the consumer takes the queue's
// own lines, steps and command words alike, in the order they were made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::motion {
namespace {

using interpreter::DecoderTable;
using interpreter::HeadlessRun;
using interpreter::HeadlessRunOptions;
using interpreter::InterpreterContext;
using interpreter::RunEnd;

// "G00 Xx Yy" and "G01 Xx Yy" blocks of a Fanuc 0M program, and "M06" as
// a tool change.
DecoderTable MoveDecoders() {
    DecoderTable table;
    table.FanucMillFamily = [](InterpreterContext& c) {
        const std::string block = c.ProgramLine(c.State.CurrentLine);
        // Queues two command words and returns before the position is touched. The second word is
        // the zero-based block index, so M06 as the third block gives "2".
        if (block == "M06") {
            c.AddMoveCommand("TOOL CHANGE");
            c.AddMoveCommand(std::to_string(c.State.CurrentLine));
            return;
        }
        c.State.RapidMove = block.rfind("G00", 0) == 0;
        // Both words come from this block alone, with no fallback to the previous position, so the
        // test programs name X and Y in each motion block.
        c.State.ToolPosition = {c.Words.WordValue('X', block), c.Words.WordValue('Y', block), 0};
        c.QueueLinearMove(true, c.State.ToolPosition.X, c.State.ToolPosition.Y, 0);
    };
    return table;
}

TEST(HeadlessQueue, ARunPrintsTheQueuesOwnLines) {
    HeadlessRun run({}, MoveDecoders());
    // Gives the F 100.000 of the expected lines, the rapid ones included.
    run.State.FeedRate = 100;
    run.LoadProgram({"G00 X8. Y0.", "G01 X8. Y5.", "M06", "G01 X0. Y5."});
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
    const std::vector<std::string>& out = run.Output;
    // Rapid steps of 8 mm at scale 1 and the default speed: 1.6 mm.
    EXPECT_EQ(out.front(), "!X   0.000Y   0.000Z   0.000L0F 100.000");
    EXPECT_EQ(out[1], "!X   1.600Y   0.000Z   0.000L0F 100.000");
    // A line that is not in the output gives out.size(), past every real index, so a missing rapid
    // or feed end fails the order checks below.
    const auto at = [&](const std::string& line) { return std::find(out.begin(), out.end(), line) - out.begin(); };
    // A doubled mark, "!!" for a rapid or "**" for a feed, is the end of a move. The number after
    // L is the zero-based block, so the move after M06 says L3.
    const auto rapidEnd = at("!!X   8.000Y   0.000Z   0.000L0F 100.000");
    const auto feedEnd = at("**X   8.000Y   5.000Z   0.000L1F 100.000");
    const auto toolChange = at("TOOL CHANGE");
    const auto lastEnd = at("**X   0.000Y   5.000Z   0.000L3F 100.000");
    EXPECT_LT(rapidEnd, feedEnd);
    EXPECT_LT(feedEnd, toolChange);
    EXPECT_EQ(out[static_cast<std::size_t>(toolChange) + 1], "2");
    EXPECT_LT(toolChange, lastEnd);
    EXPECT_EQ(std::vector<std::string>(out.end() - 2, out.end()),
              (std::vector<std::string>{"STOP ALL MOVEMENT", "LEAVE TAPE"}));
    // One end for each of the three motion blocks; M06 adds none.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.rfind("**", 0) == 0 || l.rfind("!!", 0) == 0; }),
              3);
    // AddMoveCommand sets this flag on a TOOL CHANGE line, so zero means the run has cleared it
    // again.
    EXPECT_EQ(run.State.ToolChangePending, 0);
    EXPECT_TRUE(run.Queue.Empty());
}

TEST(HeadlessQueue, PostProcessingPrintsKeywordBlocks) {
    HeadlessRunOptions options;
    options.Keywords = true;
    HeadlessRun run(options, MoveDecoders());
    run.LoadProgram({"G00 X8. Y0.", "G01 X8. Y5."});
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
    // Each move is one block of keyword, X, Y, Z, rate and zero-based program line, with no steps
    // in between. The test sets no feed, so 500 is the rate the run starts with.
    EXPECT_EQ(run.Output, (std::vector<std::string>{"FAST TRAVERSE", "FASTLINEAR", "   8.000", "   0.000", "   0.000",
                                                    "5000", "0", "FEED CHANGE", " 500.000", "FEEDLINEAR", "   8.000",
                                                    "   5.000", "   0.000", " 500.000", "1", "STOP ALL MOVEMENT",
                                                    "LEAVE TAPE"}));
}

}  // namespace
}  // namespace trunovo::motion
