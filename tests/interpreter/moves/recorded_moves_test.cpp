// The record of moves, its replay into the queue, and arc centres from a
// radius.
#include "interpreter/moves/recorded_moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/arc_centre_from_radius.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {
namespace {

using testing::FanucFixture;
using Lines = std::vector<std::string>;

TEST(RecordContourMove, WritesTheCodeAndSixValuesWithoutBlanks) {
    InterpreterState s;
    RecordContourMove(s, "G01", {-12.5f, 0, 3.25f}, {1, -2, 0.0000001f});
    RecordContourMove(s, "G02", {123456.5f, 0, 0}, {});
    RecordContourMove(s, "G04", {1, 2, 3}, {});  // not a move
    RecordContourMove(s, "G28", {1, 2, 3}, {});
    EXPECT_EQ(RecordedMoveLines(s.RecordedMoves),
              (Lines{"G01X-12.5000000Y0.0000000Z3.2500000I1.0000000J-2.0000000K0.0000001",
                     "G02X123456.5000000Y0.0000000Z0.0000000I0.0000000J0.0000000K0.0000000"}));
}

// A recorded move holds its values as its text gives them back: rounded
// half to even at the seventh decimal and read in single precision.
TEST(RecordContourMove, KeepsEachValueAsItsTextReadsBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        float kept;
    } cases[] = {
        {0.12345678f, 0.1234568f},    // 0.12345678359... -> "0.1234568"
        {0.00000004f, 0.0f},          // about 4e-8, below the half -> "0.0000000"
        {0.00000005f, 0.0000001f},    // 5.00000006e-8, just over the half -> "0.0000001"
        {0.00000015f, 0.0000002f},    // 1.50000005e-7 -> "0.0000002"
        {1234.56789f, 1234.56789f},   // 1234.5678710937 -> "1234.5678711", the same float
        {-12.5f, -12.5f},
        {1e10f, 1e10f},               // no fraction: written in full
        {nan, 0.0f},                  // "nan" and "inf" hold no number
        {inf, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        InterpreterState s;
        RecordContourMove(s, "G02", {c.value, 1, 2}, {3, c.value, 4});
        ASSERT_EQ(s.RecordedMoves.size(), 1u);
        const RecordedMove& move = s.RecordedMoves[0];
        EXPECT_EQ(move.Code, "G02");
        EXPECT_EQ(move.End.X, c.kept);
        EXPECT_EQ(move.Centre.Y, c.kept);
        // And a reader of the move's line gets the same.
        shared::WordReader words;
        EXPECT_EQ(words.WordValue('X', RecordedMoveLine(move)), c.kept);
    }
    // A value that rounds to nought keeps its sign, as "-0.0000000" does.
    EXPECT_TRUE(std::signbit(RecordedMoveOf("G01", {-0.00000004f, 0, 0}, {}).End.X));

    // A line read back: its code, values and compensation mark.
    RecordedMove ended = RecordedMoveOf("G03", {1.5f, -2, 3}, {4, 5, -6.25f});
    ended.EndsCompensation = true;
    const RecordedMove read = ReadRecordedMoveLine(RecordedMoveLine(ended));
    EXPECT_EQ(read.Code, "G03");
    EXPECT_EQ(read.End.Y, -2);
    EXPECT_EQ(read.Centre.Z, -6.25f);
    EXPECT_TRUE(read.EndsCompensation);
    EXPECT_EQ(ReadRecordedMoveLine("X  30.0000000Y   0.0000000").Code, "");
}

// A block's recorded moves (the last one only shows the way on) replayed
// after the block's state has been put back.
struct ReplayFixture : FanucFixture {
    void Record(const std::string& code, Point3 end, Point3 centre = {}) {
        RecordContourMove(run.State, code, end, centre);
    }
    bool Replay() {
        run.State.RecordedMoves.push_back(RecordedMoveOf("G01", {}, {}));  // the look-ahead's move
        return ReplayRecordedMoves(c);
    }
};

TEST(ReplayRecordedMoves, ABlockWithoutPlaneAxesMovesItsThirdAxisFromWhereTheQueueStands) {
    ReplayFixture f;
    f.sink.SetLastQueuedPosition({7, 8, 9});
    f.run.State.AxisWordSeen = {0, 0, 1};
    f.run.State.ScaleX = 2;  // no transform takes part
    f.Record("G01", {100, 100, -3});
    ASSERT_TRUE(f.Replay());
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X7.000 Y8.000 Z-3.000"}));
    EXPECT_FLOAT_EQ(f.run.State.PreviousPosition.Z, -3);
    EXPECT_FLOAT_EQ(f.run.State.BlockStartPoint.Z, -3);
    EXPECT_TRUE(f.run.State.RecordedMoves.empty());

    // In the XZ plane a block without X and Z moves Y alone.
    f.sink.Lines.clear();
    f.run.State.PlaneXY = 0;
    f.run.State.PlaneXZ = 1;
    f.run.State.AxisWordSeen = {0, 1, 0};
    f.Record("G01", {100, 4, 100});
    ASSERT_TRUE(f.Replay());
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X7.000 Y4.000 Z-3.000"}));
}

TEST(ReplayRecordedMoves, AllButTheLastThroughTheTransforms) {
    ReplayFixture f;
    f.run.State.AxisWordSeen = {1, 1, 0};
    f.run.State.ScaleX = f.run.State.ScaleY = 2;
    f.run.State.RapidMove = 1;
    f.Record("G00", {10, 5, 1});
    f.Record("G00", {20, 5, 1});
    ASSERT_TRUE(f.Replay());
    EXPECT_EQ(f.sink.Lines, (Lines{"RAPID X20.000 Y10.000 Z1.000", "RAPID X40.000 Y10.000 Z1.000"}));
    // The block's start is the last point as programmed, the previous point
    // as the tool got there.
    EXPECT_FLOAT_EQ(f.run.State.BlockStartPoint.X, 20);
    EXPECT_FLOAT_EQ(f.run.State.PreviousPosition.X, 40);
    EXPECT_EQ(f.run.State.BlockMotionCode, "G00");
}

TEST(ReplayRecordedMoves, AnArcWhoseEndIsOffItsCircleEndsTheRun) {
    struct ArcCase {
        const char* name;
        Point3 end;
        bool postProcessing;
        bool stops;
    };
    const ArcCase cases[] = {
        {"on the circle", {20, 0, 0}, false, false},
        {"within the tolerance", {20.05f, 0, 0}, false, false},
        {"off the circle", {25, 0, 0}, false, true},
        {"the post-processor takes it as it is", {25, 0, 0}, true, false},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayFixture f;
        f.run.State.ArcRadiusTolerance = 0.1f;
        f.run.Host.Switches().PostProcess = c.postProcessing;
        f.run.State.AxisWordSeen = {1, 1, 0};
        f.Record("G02", c.end, {10, 0, 0});
        f.Record("G01", {30, 0, 0});
        EXPECT_EQ(f.Replay(), !c.stops);
        if (c.stops) {
            EXPECT_EQ(f.run.Shown, (Lines{f.run.Messages.Text(254) + "   " + "   5.000"}));
            EXPECT_EQ(f.run.State.RunAborted, 1);
            EXPECT_TRUE(f.sink.Lines.empty());  // nothing after the fault
            EXPECT_FALSE(f.run.ProgramRunning());
        } else {
            EXPECT_TRUE(f.run.Shown.empty());
            ASSERT_EQ(f.sink.Lines.size(), 2u);
            EXPECT_EQ(f.sink.Lines[0].rfind("ARC CW C10.000 0.000 R10.000 TO", 0), 0u) << f.sink.Lines[0];
        }
        EXPECT_TRUE(f.run.State.RecordedMoves.empty());
    }
}

TEST(ReplayRecordedMoves, AClosedArcGivenByItsCentreIsAFullTurn) {
    ReplayFixture f;
    f.run.State.AxisWordSeen = {1, 1, 0};
    f.run.State.PreviousPosition = {20, 0, 0};
    f.Record("G03", {20, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(f.Replay());
    ASSERT_EQ(f.sink.Sweeps.size(), 1u);
    EXPECT_NEAR(f.sink.Sweeps[0], 2 * shared::kPi, 1e-5);
}

TEST(SetArcCentreFromRadius, ShortArcForAPositiveRadiusLongArcOtherwise) {
    struct RadiusCase {
        const char* name;
        const char* code;
        const char* block;
        Point3 start, end;
        bool xz;
        Point3 centre;
    };
    const RadiusCase cases[] = {
        {"a half circle", "G02", "G02 X20. Y0 R10.", {0, 0, 0}, {20, 0, 0}, false, {10, 0, 0}},
        {"clockwise: the centre right of the chord", "G02", "R14.142136", {20, 0, 0}, {0, 0, 0}, false, {10, 10, 0}},
        {"R-: reflected through the chord's middle", "G02", "R-14.142136", {20, 0, 0}, {0, 0, 0}, false,
         {10, -10, 0}},
        {"anticlockwise", "G03", "R14.142136", {20, 0, 0}, {0, 0, 0}, false, {10, -10, 0}},
        // Seen from +Y (Z up, X to the left) the G02 runs clockwise from
        // X20 over the top to X0, about a centre below the chord.
        {"in the XZ plane on X and Z", "G02", "R14.142136", {20, 7, 0}, {0, 7, 0}, true, {10, 3, -10}},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.name);
        FanucFixture f;
        InterpreterState& s = f.run.State;
        s.PlaneXY = !c.xz;
        s.PlaneXZ = c.xz;
        s.BlockMotionCode = c.code;
        s.BlockStartPoint = c.start;
        s.ToolPosition = c.end;
        s.ArcCentre = {0, 3, 0};
        s.ArcCentreKnown = 1;
        SetArcCentreFromRadius(f.c, c.block);
        EXPECT_EQ(s.ArcCentreKnown, 0);
        EXPECT_EQ(s.MoveWordSeen, 1);
        EXPECT_NEAR(s.ArcCentre.X, c.centre.X, 1e-4);
        EXPECT_NEAR(s.ArcCentre.Y, c.centre.Y, 1e-4);
        EXPECT_NEAR(s.ArcCentre.Z, c.centre.Z, 1e-4);
    }
}

TEST(SetArcCentreFromRadius, WithoutARadiusNothingButTheKnownFlag) {
    FanucFixture f;
    InterpreterState& s = f.run.State;
    s.ArcCentreKnown = 1;
    s.MoveWordSeen = 0;
    s.ArcCentre = {1, 2, 3};
    for (const char* block : {"G02 X20.", "G02 X20. (R10.)", "G02 X20. R"}) {
        SetArcCentreFromRadius(f.c, block);
        EXPECT_EQ(s.ArcCentreKnown, 0);
        EXPECT_EQ(s.MoveWordSeen, 0);
        EXPECT_FLOAT_EQ(s.ArcCentre.X, 1);
    }
    s.BlockMotionCode = "G02";
    s.BlockStartPoint = {0, 0, 0};
    s.ToolPosition = {20, 0, 0};
    SetArcCentreFromCR(f.c, "G2 X20 Y0 CR=-10");
    EXPECT_FLOAT_EQ(s.ArcRadius, -10);
    EXPECT_EQ(s.ArcRadiusPositive, 0);
    EXPECT_NEAR(s.ArcCentre.X, 10, 1e-4);
}

}  // namespace
}  // namespace trunovo::interpreter
