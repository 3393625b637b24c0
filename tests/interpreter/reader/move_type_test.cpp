// The move-type steps of the turning decoders, the corner routines they
// share, and the words of a drilling block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interpreter/cycles/drill_cycle_words.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/reader/block_move_type.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

TEST(ApplyMoveType, ALatheArcGivenByIAndKGetsItsCentreFromTheStart) {
    FanucFixture f(ControlType::FanucTurn1);
    InterpreterState& s = f.run.State;
    s.PlaneXY = 0;
    s.PlaneXZ = 1;
    s.ModalMotionCode = "G02";
    s.PreviousPosition = {10, 0, 0};
    s.ToolPosition = {10, 0, -20};
    s.ArcCentre = {0, 0, -10};  // I0 K-10
    s.ArcByCentre = 1;
    s.AxisWordSeen = {1, 0, 1};
    ApplyMoveType(f.c);
    EXPECT_FLOAT_EQ(s.ArcCentre.X, 10);
    EXPECT_FLOAT_EQ(s.ArcCentre.Z, -10);
    EXPECT_EQ(s.ArcClockwise, 0);  // G02 on a lathe
    ASSERT_EQ(f.sink.Lines.size(), 1u);
    // The arc loses only the trace of the uncompensated tool radius.
    EXPECT_EQ(f.sink.Lines[0], "ARC CCW C10.000 -10.000 R10.000 TO 10.000 -20.000");
    EXPECT_EQ(s.ArcCentreKnown, 0);
    EXPECT_EQ(s.AxisWordSeen.X + s.AxisWordSeen.Z + s.MoveWordSeen, 0);
}

TEST(ApplyMoveType, StraightMovesGoToTheirEndAndNothingMovesWithoutAWord) {
    FanucFixture f(ControlType::FanucTurn1);
    InterpreterState& s = f.run.State;
    s.ModalMotionCode = "G01";
    s.ToolPosition = {5, 0, -3};
    s.MoveWordSeen = 0;
    ApplyMoveType(f.c);  // no axis word
    EXPECT_TRUE(f.sink.Lines.empty());
    s.MoveWordSeen = 1;
    ApplyMoveType(f.c);
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X5.000 Y0.000 Z-3.000"}));
    EXPECT_EQ(s.MoveWordSeen, 0);
    // A comment met by the last word scan: nothing at all.
    s.AxisWordSeen.X = 1;
    f.c.Words.WordValue('X', "(X1)");
    ApplyMoveType(f.c);
    EXPECT_EQ(f.sink.Lines.size(), 1u);
    EXPECT_EQ(s.AxisWordSeen.X, 1);
}

TEST(ComputeFilletBisector, TheCentreLiesOnTheBisectorOfTheLegs) {
    InterpreterState s;
    s.FilletAngleA = 0;
    s.FilletAngleB = shared::kHalfPi;
    ASSERT_TRUE(ComputeFilletBisector(s, 5));
    EXPECT_NEAR(s.FilletBisector, shared::kPi / 4, 1e-6);
    EXPECT_NEAR(s.FilletDistance, 7.0710678f, 1e-5);
    EXPECT_NEAR(s.FilletOffset.X, 5, 1e-5);
    EXPECT_NEAR(s.FilletOffset.Y, 5, 1e-5);

    // Legs either side of angle 0 are brought within a turn of each other.
    s.FilletAngleA = 3 * shared::kHalfPi;
    s.FilletAngleB = 0;
    ASSERT_TRUE(ComputeFilletBisector(s, 5));
    EXPECT_NEAR(s.FilletAngleB, shared::kTwoPi, 1e-6);
    EXPECT_NEAR(s.FilletOffset.X, 5, 1e-5);
    EXPECT_NEAR(s.FilletOffset.Y, -5, 1e-5);

    // A leg doubling back has no fillet: the values stay.
    s.FilletAngleA = 1;
    s.FilletAngleB = 1;
    EXPECT_FALSE(ComputeFilletBisector(s, 5));
    EXPECT_NEAR(s.FilletOffset.Y, -5, 1e-5);
}

TEST(ReadDrillCycleWords, TheFirstBlockDefinesTheCycleTheNextReplaceTheWordsTheyGive) {
    FanucFixture f;
    InterpreterState& s = f.run.State;
    shared::CycleDefinition& form = f.run.Cycle;
    s.PreviousPosition.Z = 50;
    ReadDrillCycleWords(f.c, "G81 X10. Y20. Z-5. R2. F100.", true);
    EXPECT_FLOAT_EQ(s.HoleStep.X, 10);
    EXPECT_FLOAT_EQ(s.HoleStep.Y, 20);
    EXPECT_EQ(form.TotalHoleDepth, "  -5.000");
    EXPECT_EQ(form.PeckingDepth, "  -5.000");
    EXPECT_EQ(form.DwellTimeinSecs, "");
    EXPECT_EQ(form.SetUpClearance, "2.000");
    EXPECT_FLOAT_EQ(s.DrillRLevel, 2);
    EXPECT_EQ(form.NoofDRilledHoles, "1");
    EXPECT_EQ(form.FeedrateforPecking, "100.0");
    EXPECT_EQ(s.CycleModeActive, 1);

    // Z, Q and P are modal: a later block's words replace them; R stays.
    ReadDrillCycleWords(f.c, "X30. Z-9. Q2. P500 K3 F80.", false);
    EXPECT_FLOAT_EQ(s.HoleStep.X, 30);
    EXPECT_FLOAT_EQ(s.HoleStep.Y, 0);
    EXPECT_EQ(form.TotalHoleDepth, "  -9.000");
    EXPECT_EQ(form.PeckingDepth, "2.0");
    EXPECT_EQ(form.DwellTimeinSecs, "   0.500");
    EXPECT_EQ(form.SetUpClearance, "2.000");
    EXPECT_FLOAT_EQ(s.DrillRLevel, 2);
    EXPECT_EQ(form.NoofDRilledHoles, "3");
    EXPECT_EQ(form.FeedrateforPecking, "80.0");

    // A new cycle's words are its own: no P, no dwell.
    ReadDrillCycleWords(f.c, "G81 Z-4.", true);
    EXPECT_EQ(form.TotalHoleDepth, "  -4.000");
    EXPECT_EQ(form.PeckingDepth, "  -4.000");
    EXPECT_EQ(form.DwellTimeinSecs, "");

    s.CycleModeActive = 0;
    ReadDrillCycleWords(f.c, "G83 Z-9. Q2. P500", false);
    EXPECT_EQ(form.PeckingDepth, "2.0");
    EXPECT_EQ(form.DwellTimeinSecs, "   0.500");
    EXPECT_FLOAT_EQ(s.DrillRLevel, 50);  // no R: where the cycle starts
}

}  // namespace
}  // namespace trunovo::interpreter
