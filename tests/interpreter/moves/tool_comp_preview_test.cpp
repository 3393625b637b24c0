#include "interpreter/moves/tool_comp_preview.h"

#include <cmath>

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/moves/recorded_moves.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace trunovo;
using interpreter::ParseToolCompLine;
using interpreter::ReadRecordedMoveLine;
using interpreter::StepToolCompPreview;

constexpr float kPi = 3.14159265f;

enum class Plane { XY, XZ, YZ };

struct LookaheadCase {
    const char* Name;
    Plane WorkPlane;
    const char* Line;
    shared::Point3 From;
    float PreviousAngle;
    bool ExpectKnown;
    float ExpectAngle;
    bool ExpectArc;
};

const LookaheadCase kCases[] = {
    {"LineXY", Plane::XY, "G01X  10.0000000Y  10.0000000Z   0.0000000", {0, 0, 0}, 0, true, kPi / 4, false},
    {"LineXYBackwards", Plane::XY, "G00X -10.0000000Y   0.0000000Z   5.0000000", {0, 0, 0}, 0, true, kPi, false},
    // Clockwise from (0, 0) about (10, 0): the start lies at pi from the
    // centre, so the way in is along +X.
    {"ClockwiseArcXY",
     Plane::XY,
     "G02X  20.0000000Y   0.0000000Z   0.0000000I  10.0000000J   0.0000000K   0.0000000",
     {0, 0, 0},
     1,
     true,
     0,
     true},
    // Anticlockwise from (0, 0) about (0, 10): the start lies at 3 pi / 2.
    {"AnticlockwiseArcXY",
     Plane::XY,
     "G03X   0.0000000Y  20.0000000Z   0.0000000I   0.0000000J  10.0000000K   0.0000000",
     {0, 0, 0},
     1,
     true,
     kPi / 2,
     true},
    // A full anticlockwise circle from (5, 0) about the origin.
    {"FullCircleXY",
     Plane::XY,
     "G03X   5.0000000Y   0.0000000Z   0.0000000I   0.0000000J   0.0000000K   0.0000000",
     {5, 0, 0},
     1,
     true,
     kPi,
     true},
    // Staying put in XY tells nothing; in XZ and YZ it keeps the last angle.
    {"ZeroLengthXY", Plane::XY, "G01X   3.0000000Y   4.0000000Z  -2.0000000", {3, 4, 7}, 1.5f, false, 1.5f, false},
    {"ZeroLengthXZ", Plane::XZ, "G01X   3.0000000Y   9.0000000Z   7.0000000", {3, 4, 7}, 1.5f, true, 1.5f, false},
    {"ZeroLengthYZ", Plane::YZ, "G01X   8.0000000Y   4.0000000Z   7.0000000", {3, 4, 7}, 1.5f, true, 1.5f, false},
    // In XZ the plane's axes are X and Z.
    {"LineXZ", Plane::XZ, "G01X   0.0000000Y   0.0000000Z  10.0000000", {0, 0, 0}, 0, true, kPi / 2, false},
};

void SelectPlane(interpreter::InterpreterState& s, Plane plane) {
    s.PlaneXY = plane == Plane::XY;
    s.PlaneXZ = plane == Plane::XZ;
    s.PlaneYZ = plane == Plane::YZ;
}

TEST(StepToolCompPreview, DirectionOfTheNextMove) {
    for (const LookaheadCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        interpreter::InterpreterState s;
        shared::CycleDefinition cycle;
        SelectPlane(s, c.WorkPlane);
        s.ToolPosition = c.From;
        s.LookaheadKnown = 1;
        s.LookaheadStartDirection = c.PreviousAngle;
        // The move being replayed, then the one after it.
        s.RecordedMoves = {ReadRecordedMoveLine("G01X   0.0000000Y   0.0000000Z   0.0000000"), ReadRecordedMoveLine(c.Line)};
        s.CurrentMoveIndex = 1;

        StepToolCompPreview(s, cycle, false);

        EXPECT_EQ(s.LookaheadKnown != 0, c.ExpectKnown);
        EXPECT_NEAR(s.LookaheadStartDirection, c.ExpectAngle, 1e-5);
        EXPECT_EQ(s.LookaheadIsArc != 0, c.ExpectArc);
    }
}

TEST(StepToolCompPreview, ArcFlagsFollowTheCodes) {
    interpreter::InterpreterState s;
    shared::CycleDefinition cycle;
    ParseToolCompLine("G02X  20.0000000Y   0.0000000Z   0.0000000I  10.0000000J   0.0000000K   0.0000000", s, cycle);
    EXPECT_TRUE(s.LookaheadIsArc);
    EXPECT_TRUE(s.LookaheadArcClockwise);
    EXPECT_FLOAT_EQ(s.PreviewCentre.X, 10);
    // A line with no motion code keeps the last move's kind.
    ParseToolCompLine("X  30.0000000Y   0.0000000", s, cycle);
    EXPECT_TRUE(s.LookaheadIsArc);
    ParseToolCompLine("G03X  20.0000000Y  20.0000000I  10.0000000J  10.0000000", s, cycle);
    EXPECT_FALSE(s.LookaheadArcClockwise);
    ParseToolCompLine("G01X  20.0000000Y  20.0000000", s, cycle);
    EXPECT_FALSE(s.LookaheadIsArc);
}

TEST(StepToolCompPreview, TheTransformsApply) {
    interpreter::InterpreterState s;
    shared::CycleDefinition cycle;
    // A quarter turn about the origin sends the target (10, 0) to (0, 10).
    s.RotationAngle = 90;
    s.RecordedMoves = {ReadRecordedMoveLine("G01X   0.0000000Y   0.0000000"),
                       ReadRecordedMoveLine("G01X  10.0000000Y   0.0000000Z   0.0000000")};
    s.CurrentMoveIndex = 1;
    StepToolCompPreview(s, cycle, false);
    EXPECT_TRUE(s.LookaheadKnown);
    EXPECT_NEAR(s.LookaheadStartDirection, kPi / 2, 1e-5);
}

TEST(StepToolCompPreview, NothingAheadOrOnALathe) {
    interpreter::InterpreterState s;
    shared::CycleDefinition cycle;
    s.RecordedMoves = {ReadRecordedMoveLine("G01X  10.0000000Y  10.0000000")};
    s.LookaheadKnown = 1;
    s.LookaheadStartDirection = 2;

    // On a lathe nothing is read or cleared.
    s.CurrentMoveIndex = 0;
    StepToolCompPreview(s, cycle, true);
    EXPECT_TRUE(s.LookaheadKnown);
    EXPECT_FLOAT_EQ(s.LookaheadStartDirection, 2);

    // The last move has nothing after it; a position out of range reads nothing.
    for (int position : {1, 5, -1}) {
        s.LookaheadKnown = 1;
        s.CurrentMoveIndex = position;
        StepToolCompPreview(s, cycle, false);
        EXPECT_FALSE(s.LookaheadKnown);
        EXPECT_FLOAT_EQ(s.LookaheadStartDirection, 2);
    }
}

TEST(UpdateArcGeometry, ALatheArcByRadiusFindsItsCentreFirst) {
    interpreter::InterpreterState s;
    s.PlaneXY = 0;
    s.PlaneXZ = 1;
    s.ArcCentreKnown = 0;
    s.ArcClockwise = 1;
    s.ArcRadius = 5;
    s.PreviousPosition = {10, 0, 0};
    s.ToolPosition = {15, 0, -5};
    const interpreter::ArcAngles arc = interpreter::UpdateArcGeometry(s, true);
    EXPECT_NEAR(arc.StartRadius, 5, 1e-4);
    EXPECT_NEAR(arc.EndRadius, 5, 1e-4);
    EXPECT_GE(arc.StartAngle, arc.EndAngle);  // clockwise
    EXPECT_NEAR(std::hypot(s.ArcCentre.X - 10, s.ArcCentre.Z), 5, 1e-4);
}

}  // namespace
