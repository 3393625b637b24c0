// The Heidenhain ISO decoder: line classes, G and M words, the ordinary
// block's end points (polar, rotated, paraxial) and the runner's
// look-ahead under cutter compensation. Expected points are worked out by
// hand; the fixture has no datums, so programmed and machine points agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_iso_line.h"
#include "interpreter/heidenhain/heidenhain_iso_moves.h"
#include "interpreter/heidenhain/heidenhain_iso_runner.h"
#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;

// Modal state such as the pole, the rotation, the mirrors and the last arc code stays in the
// fixture from one decoded line to the next. Tests therefore decode a setup line first and build a
// fresh fixture wherever earlier state would spoil a case.
struct IsoFixture : HeidenhainFixture {
    IsoFixture() : HeidenhainFixture(shared::ControlType::HeidenHainISO1) {}

    // The line decoded from the point as the runner decodes the block it runs.
    void DecodeFrom(Point3 start, const std::string& line) {
        // All three positions get the same point, so an incremental step or an axis the line
        // leaves out counts from start whichever position the decoder reads. The axis flags are
        // cleared because they tell what this one block moved.
        run.State.BlockStartPoint = start;
        run.State.ToolPosition = start;
        run.State.ProgrammedPosition = start;
        run.State.AxisWordSeen = {};
        // The last argument says whether the line is being read ahead; false decodes it as the
        // block that runs, so its changes to modal values are kept.
        DecodeIsoLine(c, line, false);
    }
    Point3 Tool() const { return run.State.ToolPosition; }
};

Point3 RecordedEnd(const RecordedMove& move) { return move.End; }

TEST(HeidenhainIsoLines, AreClassedByTheirFirstGWordAndTheirLWord) {
    const struct {
        const char* line;
        std::int16_t kind;
    } cases[] = {
        {"N10 G01 X+10 *", kIsoOrdinaryLine},
        {"N20 G54 X+5 *", kIsoDefinitionLine},
        {"N30 G83 P01 +2 *", kIsoDefinitionLine},
        {"N40 G99 T4 R+5 *", kIsoDefinitionLine},
        {"N50 G17 G30 X+0 Y+0 Z-40 *", kIsoDefinitionLine},  // G30 anywhere
        {"", kIsoDefinitionLine},
        {"N60 G98 L5 *", kIsoLabelMarkLine},
        {"N70 L5.2 *", kIsoLabelCallLine},
        {"N80 G01 L1 *", kIsoLabelCallLine},  // an L word outside G98
        {"N90 G01 G98 L1 *", kIsoLabelCallLine},  // only the first G word counts
    };
    IsoFixture f;
    for (const auto& k : cases) EXPECT_EQ(ClassifyIsoLine(f.c, k.line), k.kind) << k.line;
}

TEST(HeidenhainIsoWords, HeaderAndEndLinesDoNothing) {
    IsoFixture f;
    // The third line holds a rapid move inside brackets. Its G and X words must be passed over as
    // comment text, so neither an axis flag nor a queued line may result.
    for (const char* line : {"%1 G71 *", "N9999 %1 G71 *", "N5 (G00 X+50) *"}) {
        f.DecodeFrom({1, 2, 3}, line);
        EXPECT_EQ(f.run.State.AxisWordSeen.X + f.run.State.AxisWordSeen.Y + f.run.State.AxisWordSeen.Z, 0) << line;
        EXPECT_TRUE(f.sink.Lines.empty()) << line;
    }
}

TEST(HeidenhainIsoWords, MotionCodesSetTheRapidFlagOrLeaveIt) {
    // The two columns give the flag expected when it stood at 0 and at 1 before the code. G06, G15
    // and G16 repeat the starting value, 0 then 1, because they leave the flag alone.
    const struct {
        const char* code;
        int rapidAfterFeed, rapidAfterRapid;
    } cases[] = {
        {"G00", 1, 1}, {"G10", 1, 1}, {"G01", 0, 0}, {"G02", 0, 0}, {"G11", 0, 0}, {"G13", 0, 0},
        {"G06", 0, 1}, {"G15", 0, 1}, {"G16", 0, 1},
    };
    for (const auto& k : cases) {
        for (const int before : {0, 1}) {
            // A new fixture for each pair keeps the flag left by one code from deciding the result
            // of the next.
            IsoFixture f;
            f.run.State.RapidMove = before;
            ApplyIsoGWord(f.c, k.code, k.code, false);
            EXPECT_EQ(f.run.State.ModalMotionCode, k.code);
            EXPECT_EQ(f.run.State.RapidMove, before ? k.rapidAfterRapid : k.rapidAfterFeed) << k.code;
        }
    }
}

TEST(HeidenhainIsoWords, ToolCallQueuesTheToolAndItsOffsetsAndStopsTheLookAhead) {
    IsoFixture f;
    // The line number is set to 7 so that it can be recognised as the value queued after TOOL
    // CHANGE.
    f.run.State.CurrentLine = 7;
    f.DecodeFrom({}, "N10 G17 T3 S1500 *");
    // The queue holds each command name followed by its value as a separate line. T3 gives the
    // number 3 to the tool and to both its offsets, and the tool change must come before the new
    // spindle speed.
    const std::vector<std::string> expected = {"TOOL NUMBER",     "3", "TOOL DIAM OFFSET",  "3",   "Z LENGTH OFFSET",
                                               "3",               "TOOL CHANGE", "7", "NEW SPINDLE SPEED", "1500"};
    EXPECT_EQ(f.sink.Lines, expected);
    EXPECT_EQ(f.run.State.ToolCallSeen, 1);

    // G17 without a T word selects the XY plane and queues nothing, yet it still sets the flag
    // that stops the look-ahead.
    IsoFixture plane;
    plane.run.State.PlaneXY = 0;
    plane.run.State.PlaneXZ = 1;
    plane.DecodeFrom({}, "N20 G17 *");
    EXPECT_TRUE(plane.sink.Lines.empty());
    EXPECT_EQ(plane.run.State.ToolCallSeen, 1);
    EXPECT_EQ(plane.run.State.PlaneXY, 1);
    EXPECT_EQ(plane.run.State.PlaneXZ, 0);

    // A tool number outside 0 to 99 queues no tool; the speed still acts.
    IsoFixture outside;
    outside.DecodeFrom({}, "N30 G17 T100 S800 *");
    EXPECT_EQ(outside.sink.Lines, (std::vector<std::string>{"NEW SPINDLE SPEED", "800"}));
}

TEST(HeidenhainIsoWords, MCodesShowTwoDigitsAndEndTheProgram) {
    IsoFixture f;
    f.DecodeFrom({}, "N10 M3 *");
    EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, "M03");
    // A longer word is read whole: M125 is no M12.
    f.DecodeFrom({}, "N20 M125 *");
    EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, "M125");

    IsoFixture end;
    end.DecodeFrom({}, "N30 M30 *");
    // M30 leaves its commands in the block's held list, where M00 below goes straight to the sink.
    // The size check must stop the test first, since size() - 2 is unsigned and would wrap on a
    // shorter list.
    const auto& held = end.run.State.BlockCommands;
    ASSERT_GE(held.size(), 2u);
    EXPECT_EQ(held[held.size() - 2], "STOP ALL MOVEMENT");
    EXPECT_EQ(held.back(), "REWIND TAPE");

    IsoFixture pause;
    pause.run.State.CurrentLine = 12;
    pause.DecodeFrom({}, "N40 M00 *");
    EXPECT_EQ(pause.sink.Lines, (std::vector<std::string>{"PAUSE PROGRAM L12"}));
}

TEST(HeidenhainIsoMoves, PolarArcEndsOnItsCircleAtTheAngle) {
    IsoFixture f;
    f.DecodeFrom({10, 0, 0}, "N10 I+0 J+0 *");
    // The block gives no R: the expected end lies 10 from the pole, just as the start (10, 0)
    // does, so turning to 90° gives (0, 10).
    f.DecodeFrom({10, 0, 0}, "N20 G12 H+90 *");
    EXPECT_NEAR(f.Tool().X, 0, 1e-4);
    EXPECT_NEAR(f.Tool().Y, 10, 1e-4);
    // A polar arc is handed on under the ordinary arc code, and that code is also kept as the last
    // arc direction, which a later G05 takes up.
    EXPECT_EQ(f.run.State.BlockMotionCode, "G02");
    EXPECT_EQ(f.run.State.LastArcCode, "G02");
    EXPECT_NEAR(f.run.State.ArcCentre.X, 0, 1e-6);
    EXPECT_NEAR(f.run.State.ArcCentre.Y, 0, 1e-6);
    // The block has no X word, but its polar end moves X, so the axis counts as given.
    EXPECT_EQ(f.run.State.AxisWordSeen.X, 1);
}

TEST(HeidenhainIsoMoves, PolarLineGoesToRadiusAndAngleAboutThePole) {
    IsoFixture f;
    f.DecodeFrom({30, -7, 0}, "N10 I+0 J+0 *");
    // The start (30, -7) lies off the target circle on purpose: radius and angle are measured from
    // the pole, so the start must not affect the end.
    f.DecodeFrom({30, -7, 0}, "N20 G11 R+20 H+45 *");
    EXPECT_NEAR(f.Tool().X, 14.1421, 1e-3);  // 20 cos 45°
    EXPECT_NEAR(f.Tool().Y, 14.1421, 1e-3);
    EXPECT_EQ(f.run.State.BlockMotionCode, "G01");

    // An incremental radius read ahead is not added to the kept radius.
    DecodeIsoLine(f.c, "N30 G11 G91 R+5 *", true);
    // The same block is decoded twice, once ahead and once when it runs. Adding the step on both
    // passes would give 30 instead of 25.
    EXPECT_FLOAT_EQ(f.run.State.PolarRadius, 20);
    DecodeIsoLine(f.c, "N30 G11 G91 R+5 *", false);
    EXPECT_FLOAT_EQ(f.run.State.PolarRadius, 25);
}

TEST(HeidenhainIsoMoves, ArcInTheLastDirectionNeedsAnEarlierArc) {
    IsoFixture f;
    f.DecodeFrom({}, "N10 G05 X+10 Y+10 *");
    ASSERT_EQ(f.run.Shown.size(), 1u);
    EXPECT_EQ(f.run.Shown[0], f.run.Messages.Text(kMsgNoLastArc));

    // This G03 supplies the direction that the next G05 repeats. The message count stays at 1
    // below because shown messages pile up and no second one may come.
    f.DecodeFrom({}, "N20 G03 X+10 Y+10 I+5 J+5 *");
    f.DecodeFrom({10, 10, 0}, "N30 G05 X+20 Y+20 I+15 J+15 *");
    EXPECT_EQ(f.run.State.BlockMotionCode, "G03");
    EXPECT_EQ(f.run.Shown.size(), 1u);
}

// A G05 with no arc before it: message 256, then the run goes on from the
// moves already made, the G05 block cut as a straight feed move. (The
// block's move was lost and, read ahead, N20's too: the tool went by rapid
// from (0, 0, 5) straight to (30, 10, 5).)
TEST(HeidenhainIsoRunner, AnArcInTheLastDirectionWithoutOneIsCutStraight) {
    IsoFixture f;
    f.Program({"%1 G71 *", "N10 G00 X+0 Y+0 Z+5 *", "N20 G01 X+10 Y+0 F100 *", "N30 G05 X+20 Y+10 *",
               "N40 G00 X+30 *", "N50 M30 *", "N9999 %1 G71 *"});
    f.RunProgram();
    EXPECT_FALSE(f.run.State.RunAborted);
    // The whole list is compared, so the message must appear exactly once, although N30 is decoded
    // both ahead of its turn and as its own block.
    EXPECT_EQ(f.run.Shown, std::vector<std::string>{f.run.Messages.Text(kMsgNoLastArc)});
    // N40 gives no Y, so its Y10 shows that the run really continued from the end of N30.
    EXPECT_EQ(f.sink.Moves(), (std::vector<std::string>{"RAPID X0.000 Y0.000 Z5.000", "FEED X10.000 Y0.000 Z5.000",
                                                       "FEED X20.000 Y10.000 Z5.000",
                                                       "RAPID X30.000 Y10.000 Z5.000"}));
}

TEST(HeidenhainIsoMoves, IncrementalMoveIsTurnedByTheRotation) {
    IsoFixture f;
    f.DecodeFrom({}, "N10 G73 G90 H+90 *");
    EXPECT_FLOAT_EQ(f.run.State.RotationAngle, 90);
    // The angle set by G73 stays in force for this block: a step of 10 along X turned by 90°
    // becomes (0, 10).
    f.DecodeFrom({}, "N20 G91 G01 X+10 *");
    EXPECT_NEAR(f.Tool().X, 0, 1e-4);
    EXPECT_NEAR(f.Tool().Y, 10, 1e-4);
}

TEST(HeidenhainIsoMoves, IncrementalStepIsScaled) {
    IsoFixture f;
    const float feed = f.run.State.FeedRate;
    f.DecodeFrom({}, "N10 G72 F2 *");
    EXPECT_FLOAT_EQ(f.run.State.ScaleX, 2);
    EXPECT_FLOAT_EQ(f.run.State.FeedRate, feed);  // F is the factor, not a feed
    // Just the step is scaled, not the point it starts from: 5 + 10 * 2 = 25, where scaling the
    // sum would give 30.
    f.DecodeFrom({5, 0, 0}, "N20 G91 G01 X+10 *");
    EXPECT_FLOAT_EQ(f.Tool().X, 25);
}

TEST(HeidenhainIsoMoves, ParaxialMovesAreLengthenedOrShortenedByTheCutterRadius) {
    // With a radius of 5, G44 shortens the travel and G43 lengthens it, measured along the
    // direction of the move. X+3 shortened by 5 gives -2: the result is not held at the start, so
    // the tool ends up on its other side.
    const struct {
        const char* line;
        float end;
    } cases[] = {
        {"N10 G07 G44 X+30 *", 25},
        {"N10 G07 G43 X+30 *", 35},
        {"N10 G07 G44 X+3 *", -2},
        {"N10 G07 G43 X-20 *", -25},  // backward: lengthened the other way
    };
    for (const auto& k : cases) {
        IsoFixture f;  // CutterRadius 5
        f.DecodeFrom({}, k.line);
        EXPECT_FLOAT_EQ(f.Tool().X, k.end) << k.line;
        // The corrected end also becomes the programmed position, so the next block counts from
        // where the tool really stands.
        EXPECT_FLOAT_EQ(f.run.State.ProgrammedPosition.X, k.end) << k.line;
        EXPECT_EQ(f.run.State.SingleAxisXBlock, 1);
        EXPECT_EQ(f.run.State.BlockMotionCode, "G01");
    }
}

TEST(HeidenhainIsoMoves, ArcByRadiusFindsItsCentre) {
    IsoFixture f;
    f.DecodeFrom({}, "N10 G02 X+10 Y+10 R+10 *");
    // Clockwise from (0, 0) to (10, 10) on the shorter arc: centre (10, 0).
    EXPECT_NEAR(f.run.State.ArcCentre.X, 10, 1e-4);
    // The other circle of radius 10 through both points has its centre at (0, 10), but going
    // clockwise round it would take three quarters of a turn.
    EXPECT_NEAR(f.run.State.ArcCentre.Y, 0, 1e-4);
    EXPECT_EQ(f.run.State.BlockMotionCode, "G02");
}

TEST(HeidenhainIsoMoves, OneMirroredAxisTurnsArcsTheOtherWay) {
    IsoFixture f;
    f.run.Cycle.MirrorOnX = true;
    f.DecodeFrom({}, "N10 G02 X+10 Y+10 I+10 J+0 *");
    EXPECT_EQ(f.run.State.BlockMotionCode, "G03");
    // X is already mirrored, so this block adds Y. Two mirrors cancel out for the sense of
    // rotation, and the next G02 stays G02.
    f.DecodeFrom({}, "N20 G28 X Y *");
    EXPECT_TRUE(f.run.Cycle.MirrorOnY);
    f.DecodeFrom({}, "N30 G02 X+10 Y+10 I+10 J+0 *");
    EXPECT_EQ(f.run.State.BlockMotionCode, "G02");
}

TEST(HeidenhainIsoRunner, CompensatedLookAheadPassesZOnlyBlocks) {
    IsoFixture f;
    f.Program({"N10 G41 G01 X+10 Y+10 *", "N20 G01 Z-5 *", "N30 G01 X+50 *", "N40 M30 *"});
    f.run.State.CurrentLine = 0;
    RecordHeidenhainIsoBlock(f.c);
    const auto& moves = f.run.State.RecordedMoves;
    ASSERT_EQ(moves.size(), 2u);
    // The ends are copied here because moves refers to the live list, which the replay below
    // empties.
    const Point3 block = RecordedEnd(moves[0]), ahead = RecordedEnd(moves[1]);
    EXPECT_FLOAT_EQ(block.X, 10);
    EXPECT_FLOAT_EQ(block.Y, 10);
    // N30 keeps the Y and Z that N10 ended at: the look-ahead starts there.
    EXPECT_FLOAT_EQ(ahead.X, 50);
    EXPECT_FLOAT_EQ(ahead.Y, 10);
    // Z stays 0 because the look-ahead passes over N20 without taking its Z-5 into the recorded
    // end.
    EXPECT_FLOAT_EQ(ahead.Z, 0);
    EXPECT_EQ(f.run.State.CurrentLine, 0);
    ReplayHeidenhainIsoBlock(f.c);
    EXPECT_TRUE(f.run.State.RecordedMoves.empty());
    EXPECT_EQ(f.run.State.CutterCompActive, 1);
}

TEST(HeidenhainIsoRunner, UncompensatedLookAheadReadsOneBlockAndG40ContributesNoEnd) {
    IsoFixture plain;
    plain.Program({"N10 G01 X+10 Y+10 *", "N20 G01 Z-5 *", "N30 G01 X+50 *"});
    plain.run.State.CurrentLine = 0;
    RecordHeidenhainIsoBlock(plain.c);
    ASSERT_EQ(plain.run.State.RecordedMoves.size(), 2u);
    // Without compensation the very next block is taken even though it moves Z alone, so the
    // second end is N10's X and Y with Z at -5.
    EXPECT_FLOAT_EQ(RecordedEnd(plain.run.State.RecordedMoves[1]).Z, -5);
    EXPECT_FLOAT_EQ(RecordedEnd(plain.run.State.RecordedMoves[1]).X, 10);

    IsoFixture cancel;
    cancel.run.State.CutterCompActive = 1;
    cancel.Program({"N10 G40 G01 X+10 Y+0 *", "N20 G01 X+50 Y+50 *"});
    cancel.run.State.CurrentLine = 0;
    RecordHeidenhainIsoBlock(cancel.c);
    // There are still two records after G40, but the second repeats N10's own end (10, 0) instead
    // of N20's (50, 50).
    ASSERT_EQ(cancel.run.State.RecordedMoves.size(), 2u);
    const Point3 ahead = RecordedEnd(cancel.run.State.RecordedMoves[1]);
    EXPECT_FLOAT_EQ(ahead.X, 10);
    EXPECT_FLOAT_EQ(ahead.Y, 0);
}

TEST(HeidenhainIsoRunner, CompensatedLookAheadEndsAtTheProgramsEnd) {
    IsoFixture f;
    std::vector<std::string> lines = {"N10 G41 G01 X+10 Y+10 *"};
    // None of these blocks moves in X or Y, so the search finds no contour move. It must stop at
    // the last line and record N10's end again as the second move.
    for (int i = 0; i < 50; ++i) lines.push_back("N20 G01 Z-5 *");
    f.Program(lines);
    f.run.State.CurrentLine = 0;
    RecordHeidenhainIsoBlock(f.c);
    ASSERT_EQ(f.run.State.RecordedMoves.size(), 2u);
    EXPECT_FLOAT_EQ(RecordedEnd(f.run.State.RecordedMoves[1]).X, 10);
}

TEST(HeidenhainIsoRunner, ProgramRunsToItsEnd) {
    IsoFixture f;
    f.Program({"%1 G71 *", "N10 G00 X+0 Y+0 Z+10 *", "N20 G01 Z-2 F100 *", "N30 G01 X+40 *",
               "N40 G25 R5 *", "N50 G01 Y+30 *", "N60 G00 Z+10 *", "N70 M30 *", "N9999 %1 G71 *"});
    f.RunProgram();
    EXPECT_TRUE(f.run.State.StopAllQueued || f.run.State.ProgramEndQueued);
    EXPECT_FALSE(f.run.State.RunAborted);
    // Each axis was last set by a different block, X by N30, Y by N50 and Z by N60, so the end
    // point also checks that omitted axes keep their values past the G25 block.
    EXPECT_FLOAT_EQ(f.Tool().X, 40);
    EXPECT_FLOAT_EQ(f.Tool().Y, 30);
    EXPECT_FLOAT_EQ(f.Tool().Z, 10);
}

}  // namespace
}  // namespace trunovo::interpreter
