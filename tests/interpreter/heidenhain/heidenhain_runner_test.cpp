// The runner of the Heidenhain conversational dialects: one block a call,
// the block after it read ahead, corners, M words and the cycle call.
#include "interpreter/heidenhain/heidenhain_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_m_codes.h"
#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;
using Lines = std::vector<std::string>;

struct Move {
    std::string Code;
    Point3 End, Centre;
};

Move ParseMove(const std::string& line) {
    shared::WordReader w;
    Move m;
    w.WordText('G', line, m.Code);
    m.Code = "G" + m.Code;
    m.End = {w.WordValue('X', line), w.WordValue('Y', line), w.WordValue('Z', line)};
    m.Centre = {w.WordValue('I', line), w.WordValue('J', line), w.WordValue('K', line)};
    return m;
}

void ExpectMove(const std::string& line, const char* code, float x, float y) {
    SCOPED_TRACE(line);
    const Move m = ParseMove(line);
    EXPECT_EQ(m.Code, code);
    EXPECT_NEAR(m.End.X, x, 1e-3);
    EXPECT_NEAR(m.End.Y, y, 1e-3);
}

void ExpectCentre(const std::string& line, float x, float y) {
    SCOPED_TRACE(line);
    const Move m = ParseMove(line);
    EXPECT_NEAR(m.Centre.X, x, 1e-3);
    EXPECT_NEAR(m.Centre.Y, y, 1e-3);
}

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The program's blocks up to the one given run as the runner runs them;
// that block is then recorded (not replayed), so its moves can be read.
struct RunnerFixture : HeidenhainFixture {
    void RunTo(const Lines& program, int line) {
        Program(program);
        run.State.CurrentLine = 0;
        while (run.State.CurrentLine < line && !Ended()) InterpretMillBlock(c);
        RecordHeidenhainBlock(c);
    }
    Lines Recorded() const { return RecordedMoveLines(run.State.RecordedMoves); }
};

TEST(HeidenhainRunner, APoleAndTheBlockAfterItRunInOneCall) {
    HeidenhainFixture f;
    f.Program({"L X+40 Y+50 R0 F200", "CC X+50 Y+50", "C X+60 Y+50 DR-", "L X+60 Y+0"});
    f.RunBlock(0);
    f.sink.Lines.clear();
    f.run.State.CurrentLine = 1;
    DecodeHeidenhainBlock(f.c);
    EXPECT_EQ(f.run.State.CurrentLine, 2);
    EXPECT_EQ(f.sink.Lines, (Lines{"ARC CW C50.000 50.000 R10.000 TO 60.000 50.000"}));
}

TEST(HeidenhainRunner, TheBlockAfterTheCurrentOneIsReadAheadOnceAndLeavesNoTrace) {
    RunnerFixture f;
    f.RunTo({"L X+0 Y+0 R0 F200", "L X+10 Y+0", "L X+10 Y+20 F300"}, 1);
    ASSERT_EQ(f.Recorded().size(), 2u);
    ExpectMove(f.Recorded()[0], "G01", 10, 0);
    ExpectMove(f.Recorded()[1], "G01", 10, 20);
    ReplayHeidenhainBlock(f.c);
    const InterpreterState& s = f.run.State;
    EXPECT_EQ(s.FeedRate, 200);
    EXPECT_FALSE(Has(f.sink.Lines, "300"));
    EXPECT_FLOAT_EQ(s.BlockStartPoint.X, 10);
    EXPECT_FLOAT_EQ(s.BlockStartPoint.Y, 0);
    EXPECT_EQ(s.CurrentLine, 1);
}

TEST(HeidenhainRunner, ALabelCallAheadIsReadAtTheLabelsFirstBlock) {
    const Lines program = {"L X+0 Y+0 R0 F200", "L X+10 Y+0",   "CALL LBL 3", "L X+99 Y+99",
                           "LBL 3",             "L X+10 Y+50", "LBL 0"};
    RunnerFixture f;
    f.RunTo(program, 1);
    ASSERT_EQ(f.Recorded().size(), 2u);
    ExpectMove(f.Recorded()[1], "G01", 10, 50);
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());

    // A label that no LBL line carries is no jump: the line after the call
    // is read.
    Lines missing = program;
    missing[2] = "CALL LBL 9";
    RunnerFixture g;
    g.run.State.LabelLine = 5;  // a search made earlier
    g.RunTo(missing, 1);
    ASSERT_EQ(g.Recorded().size(), 2u);
    ExpectMove(g.Recorded()[1], "G01", 99, 99);
}

TEST(HeidenhainRunner, ABlockThatMovesOnlyZIsReplayedAloneWithoutLookAhead) {
    RunnerFixture f;
    f.RunTo({"L X+10 Y+20 Z+0 R0 F200", "L Z-5", "L X+50 Y+50"}, 1);
    ASSERT_EQ(f.Recorded().size(), 2u);
    // Nothing was read ahead: the second move is the block's own end.
    EXPECT_EQ(f.Recorded()[0], f.Recorded()[1]);
    f.sink.Lines.clear();
    f.run.State.ScaleX = 2;  // no transform takes part
    ReplayHeidenhainBlock(f.c);
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X10.000 Y20.000 Z-5.000"}));
}

TEST(HeidenhainRunner, AnArcWhoseEndIsOffItsCircleEndsTheRun) {
    HeidenhainFixture f;
    f.Program({"L X+40 Y+50 R0 F200", "CC X+50 Y+50", "C X+70 Y+50 DR-"});
    f.RunProgram();
    EXPECT_EQ(f.run.Shown, (Lines{f.run.Messages.Text(254) + " " + "  10.000"}));
    EXPECT_EQ(f.run.State.RunAborted, 1);
}

TEST(HeidenhainRunner, TheMWordsOfTheBlock) {
    struct Case {
        const char* line;
        const char* shown;  // the code display afterwards
        Lines queued;       // what the block handed on
        Lines held;         // what waits for the block's moves
    };
    const Case cases[] = {
        {"L X+0 R0 F MAX M3", "M03", {"MCODE", "SPINDLEON", "M03", "1"}, {}},
        {"STOP M00", "M00", {"PAUSE PROGRAM L1"}, {}},
        {"STOP M30", "M30", {"MCODE", "SPINDLEOFF", "M05", "1"}, {"STOP ALL MOVEMENT", "REWIND TAPE"}},
        {"STOP M02", "M02", {"MCODE", "SPINDLEOFF", "M05", "1"}, {"STOP ALL MOVEMENT", "LEAVE TAPE"}},
        {"STOP M2", "M02", {"MCODE", "SPINDLEOFF", "M05", "1"}, {"STOP ALL MOVEMENT", "LEAVE TAPE"}},
        {"L X+10 M3 M8", "M08", {"MCODE", "SPINDLEON", "M03", "1", "MCODE", "COOLANTON", "M08", "1"}, {}},
        // The M of PGM, FORM and MM is no M word, nor is one in a comment.
        {"BEGIN PGM 12 MM", "", {}, {}},
        {"BLK FORM 0.1 Z X+0 Y+0 Z-20", "", {}, {}},
        {"L X+10 R0 ; M30 at the end", "", {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        HeidenhainFixture f;
        f.Program({"L X+0 Y+0 R0 F200", k.line, "L X+0 Y+0"});
        f.run.State.CurrentLine = 1;
        DecodeHeidenhainBlock(f.c);
        Lines queued;
        for (const std::string& line : f.sink.Lines)
            if (line.rfind("FEED", 0) != 0 && line.rfind("RAPID", 0) != 0 && line != "200") queued.push_back(line);
        EXPECT_EQ(queued, k.queued);
        EXPECT_EQ(f.run.State.BlockCommands, k.held);
        EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, k.shown);
    }
}

TEST(HeidenhainRunner, AProgramStopOnLine12PausesUnlessNoPausesAreWanted) {
    const Lines program = {"L X+0 Y+0 R0 F200", "", "", "", "", "", "", "", "", "", "", "", "STOP M00"};
    struct Case {
        bool parameterMode, toolPath;
        Lines queued;
    };
    for (const Case& k : {Case{false, false, {"PAUSE PROGRAM L12"}}, Case{true, false, {}}, Case{false, true, {}}}) {
        HeidenhainFixture f;
        f.Program(program);
        f.run.Host.Switches().ParameterMode = k.parameterMode;
        f.run.Host.Switches().ToolPath = k.toolPath;
        f.run.State.CurrentLine = 12;
        DecodeHeidenhainBlock(f.c);
        EXPECT_EQ(f.sink.Lines, k.queued);
    }
}

TEST(HeidenhainRunner, TheMWordsOfABlockBeforeACornerAreNotActedOn) {
    RunnerFixture f;
    f.RunTo({"L X+0 Y+0 R0 F200", "L X+100 Y+0 M3", "RND R10", "L X+100 Y+100"}, 1);
    EXPECT_EQ(f.Recorded().size(), 3u);
    EXPECT_FALSE(Has(f.sink.Lines, "MCODE"));
    EXPECT_EQ(f.run.State.CurrentLine, 2);
}

TEST(HeidenhainRunner, ACycleCallRunsAtTheEndOfItsBlock) {
    for (const char* line : {"CYCL CALL", "L X+10 R0 M99", "STOP M89"}) {
        SCOPED_TRACE(line);
        HeidenhainFixture f;
        f.Program({"L X+0 Y+0 R0 F200", line, "L X+0"});
        f.run.State.CurrentLine = 1;
        RecordHeidenhainBlock(f.c);
        EXPECT_EQ(f.run.State.CycleCallPending, 1);
        f.run.Panel.DialogueKind = 6;
        ReplayHeidenhainBlock(f.c);
        EXPECT_EQ(f.run.State.CycleCallPending, 0);
        EXPECT_EQ(f.run.Panel.DialogueKind, -1);
    }
    // A cycle call read ahead is the next block's, not this one's.
    HeidenhainFixture f;
    f.Program({"L X+0 Y+0 R0 F200", "CYCL CALL"});
    f.run.State.CurrentLine = 0;
    RecordHeidenhainBlock(f.c);
    ReplayHeidenhainBlock(f.c);
    EXPECT_EQ(f.run.State.CycleCallPending, 0);
    EXPECT_EQ(f.run.Panel.DialogueKind, shared::kLineCyclCall);
}

// Roundings with compensation: a rounding on the contour never shrinks
// below the tool, one on the way onto it smaller than the tool is left out
// (compensation is on for its approach), one on the way off it leaves the
// corner along the first leg.
TEST(HeidenhainRunner, RoundingsWithCutterCompensation) {
    const Lines onContour = {"L X+0 Y+0 RL F200", "L X+100 Y+0", "RND R2", "L X+100 Y+100"};
    RunnerFixture c;
    c.run.State.ToolRadius = 5;
    c.RunTo(onContour, 1);
    ASSERT_EQ(c.Recorded().size(), 3u);
    ExpectMove(c.Recorded()[0], "G01", 95, 0);
    ExpectMove(c.Recorded()[1], "G03", 100, 5);
    ExpectCentre(c.Recorded()[1], 95, 5);
    ExpectMove(c.Recorded()[2], "G01", 100, 100);
    EXPECT_FLOAT_EQ(c.run.State.CornerRoundValue, 5);

    const Lines approach = {"L X+0 Y+0 R0 F200", "L X+100 Y+0", "RND R2", "L X+100 Y+100 RL"};
    RunnerFixture b;
    b.run.State.ToolRadius = 5;
    b.RunTo(approach, 1);
    ASSERT_EQ(b.Recorded().size(), 2u);
    ExpectMove(b.Recorded()[0], "G01", 100, 0);
    ExpectMove(b.Recorded()[1], "G01", 100, 100);
    shared::RestoreMachineState(b.run.State.Snapshot, b.run.State, b.run.Cycle);
    EXPECT_EQ(b.run.State.CutterCompActive, 1);

    const Lines leaving = {"L X+0 Y+0 RL F200", "L X+100 Y+0", "RND R10", "L X+100 Y+100 R0"};
    RunnerFixture a;
    a.RunTo(leaving, 1);
    ASSERT_EQ(a.Recorded().size(), 3u);
    ExpectMove(a.Recorded()[0], "G01", 100, 0);
    ExpectMove(a.Recorded()[1], "G03", 110, 10);
    ExpectCentre(a.Recorded()[1], 100, 10);
    ExpectMove(a.Recorded()[2], "G01", 100, 100);
}

// The sense of a rounding follows the turn of the path, also where the
// legs lie either side of angle 0 and under one mirror.
TEST(HeidenhainRunner, TheSenseOfARoundingFollowsTheTurn) {
    struct Case {
        const char* start;
        const char* corner;
        const char* end;
        bool mirror;
        const char* code;
        float cx, cy;  // the centre
    };
    const Case cases[] = {
        {"L X+0 Y-100 R0 F200", "L X+0 Y+0", "L X+100 Y+0", false, "G02", 10, -10},  // north, then right
        {"L X+100 Y+0 R0 F200", "L X+0 Y+0", "L X+0 Y-100", false, "G03", 10, -10},  // west, then left
        {"L X+100 Y+0 R0 F200", "L X+0 Y+0", "L X+0 Y+100", false, "G02", 10, 10},   // west, then right
        {"L X+0 Y-100 R0 F200", "L X+0 Y+0", "L X+100 Y+0", true, "G03", 10, -10},   // mirrored
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.start) + ", " + k.corner + ", " + k.end);
        RunnerFixture f;
        f.run.Cycle.MirrorOnY = k.mirror;
        f.RunTo({k.start, k.corner, "RND R10", k.end}, 1);
        ASSERT_EQ(f.Recorded().size(), 3u);
        EXPECT_EQ(ParseMove(f.Recorded()[1]).Code, k.code);
        ExpectCentre(f.Recorded()[1], k.cx, k.cy);
    }
}

TEST(HeidenhainMCodeText, OneDigitCodesGetALeadingZero) {
    EXPECT_EQ(HeidenhainMCodeText(3), "M03");
    EXPECT_EQ(HeidenhainMCodeText(0), "M00");
    EXPECT_EQ(HeidenhainMCodeText(30), "M30");
    EXPECT_EQ(HeidenhainMCodeText(123), "M123");
}

}  // namespace
}  // namespace trunovo::interpreter
