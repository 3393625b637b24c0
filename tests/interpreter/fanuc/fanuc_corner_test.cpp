// The look-ahead of the Fanuc mill family and the 21i-M corners built
// from it, as the moves reach the queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

// The moves (not the command lines) that reached the queue.
Lines Moves(const FanucFixture& f) {
    // "FEED CHANGE" shares its prefix with a feed move, so it is dropped by a test of its own. The
    // value queued after it, such as "100.0", is a separate line that matches none of the three
    // prefixes.
    Lines moves;
    for (const std::string& line : f.sink.Lines)
        if (line.rfind("FEED", 0) == 0 || line.rfind("RAPID", 0) == 0 || line.rfind("ARC", 0) == 0)
            if (line.rfind("FEED CHANGE", 0) != 0) moves.push_back(line);
    return moves;
}

// The control comes last with a default, so a row names one only when it is not the 21i-M.
struct CornerCase {
    const char* name;
    Lines program;
    Lines moves;
    ControlType control = ControlType::Fanuc21iM;
};

// The moves start at X0 Y0. With legs along +X and +Y meeting at X50 Y0, a 5 mm rounding leaves
// the first leg at 45,0 and joins the second at 50,5 about the centre 45,5; a chamfer cuts
// straight between the same two points. Where no corner can be built, the block has to reach its
// programmed end.
TEST(FanucCorners, WithoutCompensationTheCornerIsBuiltTowardTheNextMove) {
    const CornerCase cases[] = {
        {"rounding",
         {"G01 X50. Y0 R5. F100.", "Y50.", "M30"},
         {"FEED X45.000 Y0.000 Z0.000", "ARC CCW C45.000 5.000 R5.000 TO 50.000 5.000",
          "FEED X50.000 Y50.000 Z0.000"}},
        {"chamfer",
         {"G01 X50. Y0 C5. F100.", "Y50.", "M30"},
         {"FEED X45.000 Y0.000 Z0.000", "FEED X50.000 Y5.000 Z0.000", "FEED X50.000 Y50.000 Z0.000"}},
        {"a right turn whose legs lie either side of angle 0 is clockwise",
         {"G01 Y50. R5. F100.", "X50.", "M30"},
         {"FEED X0.000 Y45.000 Z0.000", "ARC CW C5.000 45.000 R5.000 TO 5.000 50.000",
          "FEED X50.000 Y50.000 Z0.000"}},
        {"a block that moves no plane axis is looked past",
         {"G01 X50. Y0 R5. F100.", "Z-1.", "Y50.", "M30"},
         {"FEED X45.000 Y0.000 Z0.000", "ARC CCW C45.000 5.000 R5.000 TO 50.000 5.000",
          "FEED X50.000 Y5.000 Z-1.000", "FEED X50.000 Y50.000 Z-1.000"}},
        {"nothing after the corner: the block runs to its end",
         {"G01 X50. Y0 R5. F100.", "M30"},
         {"FEED X50.000 Y0.000 Z0.000"}},
        {"legs in line: no corner",
         {"G01 X50. Y0 R5. F100.", "X80.", "M30"},
         {"FEED X50.000 Y0.000 Z0.000", "FEED X80.000 Y0.000 Z0.000"}},
        {"the Fanuc 0M has no corners",
         {"G01 X50. Y0 R5. F100.", "Y50.", "M30"},
         {"FEED X50.000 Y0.000 Z0.000", "FEED X50.000 Y50.000 Z0.000"},
         ControlType::FanucMill1},
    };
    // A new fixture for each row keeps modal codes and positions of one program out of the next.
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        FanucFixture f(c.control);
        f.Program(c.program);
        f.RunProgram();
        EXPECT_EQ(Moves(f), c.moves);
        // A corner that cannot be built is no error: those rows must stay without a message too.
        EXPECT_TRUE(f.run.Shown.empty());
    }
}

// A reflection in one axis reverses the sense of rotation, so negating X alone would leave the arc
// bulging the wrong way.
TEST(FanucCorners, OneMirroredAxisTurnsTheRoundingArc) {
    FanucFixture f(ControlType::Fanuc21iM);
    f.run.Cycle.MirrorOnX = true;
    f.Program({"G01 X50. Y0 R5. F100.", "Y50.", "M30"});
    f.RunProgram();
    // The unmirrored corner runs 45,0 to 50,5 counterclockwise about 45,5. Mirrored, the X values
    // change sign, Y stays, and CCW becomes CW.
    EXPECT_EQ(Moves(f), (Lines{"FEED X-45.000 Y0.000 Z0.000", "ARC CW C-45.000 5.000 R5.000 TO -50.000 5.000",
                               "FEED X-50.000 Y50.000 Z0.000"}));
    EXPECT_TRUE(f.run.Shown.empty());
}

TEST(FanucLookAhead, CompensationLooksPastBlocksThatDoNotMoveInThePlane) {
    // The fixture's default control has no corners, so compensation is the sole reason to look
    // ahead here.
    FanucFixture f;
    f.run.State.CutterCompActive = f.run.State.CutterCompLeft = 1;
    f.Program({"G01 X10. Y0 F100.", "Z-1.", "F200. M08", "X20. Y10.", "M30"});
    f.run.State.CurrentLine = 0;
    // Recording is called apart from the replay because the replay empties RecordedMoves, which is
    // read in between.
    ASSERT_TRUE(RecordFanucMillBlock(f.c));
    // One record is the block's own move, the other the next move in the plane, found two lines
    // further on.
    ASSERT_EQ(f.run.State.RecordedMoves.size(), 2u);
    EXPECT_EQ(RecordedMoveLine(f.run.State.RecordedMoves[0]), RecordedMoveLine("G01", {10, 0, 0}, {}));
    // Each block read ahead starts from the end of the block being decoded.
    EXPECT_EQ(RecordedMoveLine(f.run.State.RecordedMoves[1]), RecordedMoveLine("G01", {20, 10, 0}, {}));
    // Read ahead, the feed and coolant of line 2 were neither queued nor kept.
    ReplayFanucMillBlock(f.c);
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED CHANGE", "100.0", "FEED X10.000 Y0.000 Z0.000"}));
    // The F200 read ahead must leave 100 in force, and the line must be back at 0, or the runner
    // would step over blocks it had only looked at.
    EXPECT_FLOAT_EQ(f.run.State.FeedRate, 100);
    EXPECT_EQ(f.run.State.CurrentLine, 0);
    EXPECT_EQ(f.run.State.LookAheadRunning, 0);
    EXPECT_TRUE(f.run.State.RecordedMoves.empty());
}

// A stop still yields a second record. When nothing moves before it, that record repeats the
// block's own end, 10,0,0.
TEST(FanucLookAhead, StopsAtTheEndOfTheProgramAndAtACompensationCancel) {
    struct StopCase {
        const char* name;
        Lines program;
        Point3 seen;  // where the look-ahead ended
        bool cancel = false;  // it ended on a compensation cancel
    };
    // The first three programs put X99. Y99. behind the stop, so a look-ahead that ran too far
    // would show up as 99,99.
    const StopCase cases[] = {
        {"M30 ends it", {"G01 X10. Y0 F100.", "M30", "X99. Y99."}, {10, 0, 0}},
        {"G40 ends it", {"G01 X10. Y0 F100.", "G40", "X99. Y99."}, {10, 0, 0}, true},
        {"a tool call ends it", {"G01 X10. Y0 F100.", "T2 M06", "X99. Y99."}, {10, 0, 0}},
        {"the last line is looked at", {"G01 X10. Y0 F100.", "X30. Y5."}, {30, 5, 0}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        FanucFixture f;
        f.run.State.CutterCompActive = f.run.State.CutterCompLeft = 1;
        f.Program(c.program);
        f.run.State.CurrentLine = 0;
        ASSERT_TRUE(RecordFanucMillBlock(f.c));
        ASSERT_EQ(f.run.State.RecordedMoves.size(), 2u);
        // Only the G40 row expects the end mark after the move text; M30 and the tool call stop at
        // the same point without it.
        EXPECT_EQ(RecordedMoveLine(f.run.State.RecordedMoves[1]),
                  RecordedMoveLine("G01", c.seen, {}) + std::string(c.cancel ? kCompensationEndMark : ""));
        // Only the block's own feed: nothing of the blocks read ahead.
        EXPECT_EQ(f.sink.Lines, (Lines{"FEED CHANGE", "100.0"}));
        // An M30 that was merely read ahead must not leave its stop and rewind commands for the
        // current block.
        EXPECT_TRUE(f.run.State.BlockCommands.empty());
    }
}

// G28 Z5. goes by way of Z5 to the reference height, here 170. The third record is the
// look-ahead's and repeats Z170, since M30 follows.
TEST(FanucLookAhead, AReferenceReturnRecordsItsTwoMoves) {
    FanucFixture f;
    // The travel values and the billet height have to be in place before the block is decoded; the
    // fixture sets neither.
    shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
    f.run.Host.Switches().BilletZSize = 20;
    f.Program({"G28 Z5.", "M30"});
    f.run.State.CurrentLine = 0;
    ASSERT_TRUE(RecordFanucMillBlock(f.c));
    EXPECT_EQ(RecordedMoveLines(f.run.State.RecordedMoves),
              (Lines{RecordedMoveLine("G00", {0, 0, 5}, {}), RecordedMoveLine("G00", {0, 0, 170}, {}),
                     RecordedMoveLine("G00", {0, 0, 170}, {})}));
    ReplayFanucMillBlock(f.c);
    // The fixture starts in G01, so G00 and the rapid flag show that the return leaves rapid
    // motion in force after the replay.
    EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
    EXPECT_EQ(f.run.State.RapidMove, 1);
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Z, 170);
}

}  // namespace
}  // namespace trunovo::interpreter
