// The block executor of the Heidenhain conversational dialects: the words
// of the move blocks, one line at a time.
#include "interpreter/heidenhain/heidenhain_block_executor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;

TEST(HeidenhainWords, AFeedAtTheUnitsRapidLimitIsTheRapidTraverse) {
    struct Case {
        bool metric;
        float modalFeed;
        const char* line;
        const char* code;
        float rapidRate = 3000;  // the machine's, as the shipped mill's
    };
    const Case cases[] = {
        {true, 200, "L X+100 R0 F998", "G01"},  {true, 200, "L X+100 R0 F999", "G00"},
        {false, 2, "L X+100 R0 F40", "G01"},    {false, 2, "L X+100 R0 F41", "G00"},
        {true, 999, "L X+100 R0", "G00"},       {true, 998, "L X+100 R0", "G01"},
        {false, 41, "X+100 R0", "G00"},
        // A feed above 999 and below the rapid rate is a feed (it was the
        // rapid traverse); from the rapid rate on it is the rapid traverse.
        {true, 200, "L X+100 R0 F1500", "G01"}, {true, 1000, "L X+100 R0", "G01"},
        {true, 200, "L X+100 R0 F3000", "G00"}, {true, 200, "L X+100 R0 F2500", "G00", 2500},
        // F MAX is the rapid traverse of its own block.
        {true, 200, "L X+100 R0 F MAX M3", "G00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        HeidenhainFixture f;
        f.run.Machine.Settings.UnitsOfMeasure1 = k.metric ? 1 : 0;
        f.run.State.RapidRate = k.rapidRate;
        f.run.State.FeedRate = k.modalFeed;
        f.ExecuteFrom({}, k.line);
        const InterpreterState& s = f.run.State;
        EXPECT_EQ(s.ModalMotionCode, k.code);
        EXPECT_EQ(s.BlockMotionCode, k.code);
        EXPECT_EQ(s.RapidMove, std::string(k.code) == "G00" ? 1 : 0);
        EXPECT_FLOAT_EQ(s.ToolPosition.X, 100);
        EXPECT_EQ(s.AxisWordSeen.X, 1);
    }
    // After F MAX the programmed feed holds again.
    HeidenhainFixture f;
    f.run.State.FeedRate = 200;
    f.ExecuteFrom({}, "L X+10 R0 F MAX");
    f.ExecuteFrom({}, "L X+20");
    EXPECT_EQ(f.run.State.BlockMotionCode, "G01");
    EXPECT_EQ(f.run.State.FeedRate, 200);
}

TEST(HeidenhainWords, CompensationWordsAndTheirLamps) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    shared::HeidenhainPanelState& panel = f.run.Panel;

    f.ExecuteFrom({}, "L X+10 Y+5 R0 RL F200");
    EXPECT_EQ(s.CutterCompActive, 1);
    EXPECT_EQ(s.CutterCompLeft, 1);
    EXPECT_EQ(s.CutterCompRight, 0);
    EXPECT_TRUE(panel.LedRLeft);
    EXPECT_FALSE(panel.LedRright);

    f.ExecuteFrom({}, "L X+10 RR");
    EXPECT_EQ(s.CutterCompActive, 1);
    EXPECT_EQ(s.CutterCompRight, 1);
    EXPECT_EQ(s.CutterCompLeft, 0);
    EXPECT_FALSE(panel.LedRLeft);
    EXPECT_TRUE(panel.LedRright);

    f.ExecuteFrom({}, "L X+10 Y+5 R0");
    EXPECT_EQ(s.CutterCompActive, 0);
    EXPECT_FALSE(panel.LedRLeft);
    EXPECT_FALSE(panel.LedRright);

    // An arc's R0 switches compensation off but leaves the lamps alone.
    f.ExecuteFrom({}, "L X+10 RL");
    f.ExecuteFrom({}, "C X+10 Y+0 R0");
    EXPECT_EQ(s.CutterCompActive, 0);
    EXPECT_TRUE(panel.LedRLeft);
}

TEST(HeidenhainWords, SingleAxisLinesCarryOnOrStopShortByTheCutterRadius) {
    struct Case {
        const char* before;  // an earlier single-axis line, or nothing
        const char* line;
        float start;
        float x, y;
    };
    // The fixture's cutter radius is 5.
    const Case cases[] = {
        {nullptr, "X+10 R+", 0, 15, 0},   {nullptr, "X+10 R-", 0, 5, 0},  {nullptr, "X+3 R-", 0, -2, 0},
        {nullptr, "X-10 R+", 0, -15, 0},  {nullptr, "X-10 R-", 0, -5, 0}, {nullptr, "Y+10 R+", 0, 0, 15},
        {"X+10 R+", "X+20", 10, 25, 0},   // R+ stays in force from line to line
        {"X+10 R+", "X+20 R0", 10, 20, 0},  // R0 asks for none
        {nullptr, "X+10 R0", 0, 10, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        HeidenhainFixture f;
        if (k.before) f.ExecuteFrom({}, k.before);
        f.ExecuteFrom({k.start, 0, 0}, k.line);
        const InterpreterState& s = f.run.State;
        EXPECT_FLOAT_EQ(s.ToolPosition.X, k.x);
        EXPECT_FLOAT_EQ(s.ToolPosition.Y, k.y);
        EXPECT_EQ(s.SingleAxisBlock, 1);
        EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLineStraight);
    }
}

TEST(HeidenhainWords, IncrementalWordsAndWordsWithoutAValue) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.ExecuteFrom({20, 7, -1}, "L IX+10");
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 30);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 7);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, -1);
    EXPECT_EQ(s.AxisWordSeen.X, 1);
    EXPECT_EQ(s.AxisWordSeen.Y, 0);

    // A word after a comment, or one without a value, leaves its axis at
    // the block's start.
    f.ExecuteFrom({20, 7, -1}, "L X+40 ; Y+5");
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 40);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 7);
    EXPECT_EQ(s.AxisWordSeen.Y, 0);
    f.ExecuteFrom({20, 7, -1}, "L X Y+5");
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 20);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 5);
    EXPECT_EQ(s.AxisWordSeen.X, 0);

    // A line of no known kind moves nothing. Read ahead it does nothing;
    // run, it is refused with its message and RESET ends the run.
    s.ToolPosition = {1, 2, 3};
    s.BlockStartPoint = s.ProgrammedPosition = {20, 7, -1};
    s.AxisWordSeen = {};
    f.ReadAhead("HELLO 12");
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 1);
    EXPECT_EQ(s.AxisWordSeen.X, 0);
    EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLineUnknown);
    EXPECT_TRUE(f.run.Shown.empty());
    f.ExecuteFrom({20, 7, -1}, "HELLO 12");
    EXPECT_EQ(s.AxisWordSeen.X, 0);
    EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLineUnknown);
    EXPECT_EQ(f.run.Shown.size(), 1u);
    EXPECT_TRUE(s.RunAborted);
}

TEST(HeidenhainWords, ThePoleDefaultsToTheLastProgrammedPoint) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.ExecuteFrom({20, 30, -2}, "CC IX+10");
    EXPECT_FLOAT_EQ(s.PolePoint.X, 30);
    EXPECT_FLOAT_EQ(s.PolePoint.Y, 30);
    EXPECT_FLOAT_EQ(s.PolePoint.Z, -2);
    EXPECT_FLOAT_EQ(s.LastPolePoint.X, 30);
    EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLinePole);

    f.ExecuteFrom({20, 30, -2}, "CC");
    EXPECT_FLOAT_EQ(s.PolePoint.X, 20);
    EXPECT_FLOAT_EQ(s.PolePoint.Y, 30);
    // A pole moves nothing.
    EXPECT_EQ(s.AxisWordSeen.X, 0);
    EXPECT_EQ(s.AxisWordSeen.Y, 0);

    // The work datum lies under the pole as under every point.
    s.WorkDatum = {100, 200, 0};
    f.ExecuteFrom({}, "CC X+50 Y+50");
    EXPECT_FLOAT_EQ(s.PolePoint.X, 150);
    EXPECT_FLOAT_EQ(s.PolePoint.Y, 250);
    EXPECT_FLOAT_EQ(s.LastPolePoint.X, 50);
}

TEST(HeidenhainWords, ACircleAboutThePoleRunsTheOtherWayUnderOneMirror) {
    struct Case {
        bool mirrorX, mirrorY;
        const char* code;
    };
    for (const Case& k : {Case{false, false, "G02"}, Case{true, false, "G03"}, Case{false, true, "G03"},
                          Case{true, true, "G02"}}) {
        SCOPED_TRACE(std::string(k.mirrorX ? "X" : "") + (k.mirrorY ? "Y" : ""));
        HeidenhainFixture f;
        f.run.Cycle.MirrorOnX = k.mirrorX;
        f.run.Cycle.MirrorOnY = k.mirrorY;
        f.ExecuteFrom({40, 50, 0}, "CC X+50 Y+50");
        f.ExecuteFrom({40, 50, 0}, "C X+60 Y+50 DR- R0 F100");
        const InterpreterState& s = f.run.State;
        EXPECT_EQ(s.BlockMotionCode, k.code);
        EXPECT_EQ(s.ModalMotionCode, "G02");
        EXPECT_FLOAT_EQ(s.ArcCentre.X, 50);
        EXPECT_FLOAT_EQ(s.ArcCentre.Y, 50);
        EXPECT_FLOAT_EQ(s.ToolPosition.X, 60);
        EXPECT_EQ(s.FeedRate, 100);
    }
}

TEST(HeidenhainWords, ACircleByRadiusReadsTheRadiusThatStandsAlone) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.ExecuteFrom({}, "CR X+10 Y+0 R+5 DR-");
    EXPECT_FLOAT_EQ(s.ArcRadius, 5);
    EXPECT_EQ(s.BlockMotionCode, "G02");
    EXPECT_NEAR(s.ArcCentre.X, 5, 1e-4);
    EXPECT_NEAR(s.ArcCentre.Y, 0, 1e-4);

    // The centre of a radius larger than half the chord lies on the side
    // the block's own direction gives, also after a straight move.
    f.ExecuteFrom({}, "L X+0 Y+0 R0");
    f.ExecuteFrom({}, "CR X+10 Y+0 R+10 DR-");
    EXPECT_NEAR(s.ArcCentre.X, 5, 1e-4);
    EXPECT_LT(s.ArcCentre.Y, 0);  // clockwise over the top from (0, 0) to (10, 0)
    f.ExecuteFrom({}, "CR X+10 Y+0 R+10 DR+");
    EXPECT_GT(s.ArcCentre.Y, 0);

    // Without a radius the centre stays.
    s.ArcCentre = {1, 2, 3};
    f.ExecuteFrom({}, "CR X+10 Y+0 DR-");
    EXPECT_FLOAT_EQ(s.ArcCentre.X, 1);
    EXPECT_FLOAT_EQ(s.ArcCentre.Y, 2);
}

TEST(HeidenhainWords, ATangentialArcLeavesAlongTheLastMove) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    // The last block ran east from (0, 0) to (10, 0).
    s.Snapshot.Machine.BlockMotionCode = "G01";
    s.Snapshot.Machine.BlockStartPoint = {0, 0, 0};
    s.Snapshot.Machine.ToolPosition = {10, 0, 0};
    f.ExecuteFrom({10, 0, 0}, "CT X+20 Y+10");
    EXPECT_EQ(s.BlockMotionCode, "G03");
    EXPECT_NEAR(s.ArcCentre.X, 10, 1e-3);
    EXPECT_NEAR(s.ArcCentre.Y, 10, 1e-3);
    EXPECT_NEAR(s.ArcRadius, 10, 1e-3);
    EXPECT_EQ(s.AxisWordSeen.X, 1);
}

TEST(HeidenhainWords, PolarBlocksAboutThePole) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.ExecuteFrom({}, "CC X+0 Y+0");
    f.ExecuteFrom({}, "LP PR+20 PA+90 R0 F100");
    EXPECT_NEAR(s.ToolPosition.X, 0, 1e-4);
    EXPECT_NEAR(s.ToolPosition.Y, 20, 1e-4);
    EXPECT_EQ(s.BlockMotionCode, "G01");
    EXPECT_FLOAT_EQ(s.ArcRadius, 20);
    f.ExecuteFrom(s.ToolPosition, "LP IPA+90");
    EXPECT_NEAR(s.ToolPosition.X, -20, 1e-4);
    EXPECT_NEAR(s.ToolPosition.Y, 0, 1e-4);
    f.ExecuteFrom(s.ToolPosition, "LP IPR+5 PA+0");
    EXPECT_NEAR(s.ToolPosition.X, 25, 1e-4);
    EXPECT_NEAR(s.ToolPosition.Y, 0, 1e-4);
    EXPECT_FLOAT_EQ(s.PolarRadius, 25);

    // A polar block read ahead keeps its radius and angle to itself.
    f.run.State.BlockStartPoint = s.ToolPosition;
    f.ReadAhead("LP PR+30 PA+45");
    EXPECT_FLOAT_EQ(s.PolarRadius, 25);
    EXPECT_FLOAT_EQ(s.PolarAngle, 0);

    // CP: on the circle through the start point to the polar angle.
    f.ExecuteFrom({20, 0, 0}, "CP IPA+90 DR+");
    EXPECT_NEAR(s.ToolPosition.X, 0, 1e-4);
    EXPECT_NEAR(s.ToolPosition.Y, 20, 1e-4);
    EXPECT_FLOAT_EQ(s.ArcRadius, 20);
    EXPECT_FLOAT_EQ(s.ArcCentre.X, 0);
    EXPECT_FLOAT_EQ(s.ArcCentre.Y, 0);
    EXPECT_EQ(s.BlockMotionCode, "G03");
    EXPECT_EQ(s.AxisWordSeen.X, 1);
    EXPECT_EQ(s.AbsoluteMode, 0);
}

TEST(HeidenhainWords, APolarArcInTheYZPlaneMovesY) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    s.PlaneXY = 0;
    s.PlaneYZ = 1;
    f.ExecuteFrom({}, "CC Y+0 Z+0");
    s.PreviousPosition = {0, 0, 10};  // the start: Z 10 above the pole
    f.ExecuteFrom({0, 0, 10}, "CP PA+90 DR+");
    EXPECT_NEAR(s.ToolPosition.Z, 0, 1e-4);
    EXPECT_NEAR(s.ToolPosition.Y, 10, 1e-4);
    EXPECT_EQ(s.AxisWordSeen.Y, 1);
}

TEST(HeidenhainWords, ABlockReadAheadQueuesNoFeedAndBlocksThatMoveNothingWaitForTheirOwnRun) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.run.State.BlockStartPoint = {};
    f.ReadAhead("L X+10 F300");
    EXPECT_TRUE(f.sink.Lines.empty());
    f.Execute("L X+10 F250");
    EXPECT_EQ(f.sink.Lines, (std::vector<std::string>{"FEED CHANGE", "250"}));

    // A CYCL CALL marks its call in both modes.
    s.CycleCallPending = 0;
    f.ReadAhead("CYCL CALL");
    EXPECT_EQ(s.CycleCallPending, 1);

    // The arc sense turns under one mirror after a block has been carried
    // out, but not after a tool block read ahead, which is not.
    f.run.Cycle.MirrorOnX = true;
    s.BlockMotionCode = "G02";
    f.ReadAhead("TOOL CALL 1 Z S1000");
    EXPECT_EQ(s.BlockMotionCode, "G02");
    EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLineToolCall);
    f.Execute("TOOL CALL 1 Z S1000");
    EXPECT_EQ(s.BlockMotionCode, "G03");
}

}  // namespace
}  // namespace trunovo::interpreter
