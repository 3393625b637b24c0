/*
 * Checks the arithmetic that takes a coordinate word of a program to a machine position. The
 * resolver tests add datum, shift, tool offsets and any incremental base to a word's value; the
 * transform tests mirror, scale and rotate points. Both work on one InterpreterState, and much of
 * what is checked is what a call leaves there, such as the programmed position or the pole point.
 * The order of calls within a test therefore matters: an incremental word can count from what an
 * earlier call stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/state/interpreter_state.h"
#include "shared/tooling/cycle_definition.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::interpreter {
namespace {

// The tests count on the starting values: absolute mode on, unit scales, and no rotation or
// mirror. Each test names just what it changes.
struct CoordinateFixture {
    InterpreterState s;
    shared::CycleDefinition cycle;
    shared::ToolTable tools;
};

TEST(Resolvers, WorkDatumAndShiftWithAbsoluteThenIncrementalWords) {
    CoordinateFixture f;
    f.s.WorkDatum.X = 100;
    f.s.DatumShift.X = 10;
    const std::string first = "G01 X25";
    // 25 + datum 100 + shift 10 = 135, while the programmed position keeps the bare 25. The next
    // incremental word counts from that 25: 25 + 5 = 30, then 110 on top gives 140. Were the sum
    // stored instead, datum and shift would be added twice.
    EXPECT_FLOAT_EQ(ResolveX(f.s, IsAbsoluteWord('X', first, f.s.AbsoluteMode), 25), 135);
    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.X, 25);
    const std::string second = "G91 X5";
    EXPECT_FLOAT_EQ(ResolveX(f.s, IsAbsoluteWord('X', second, f.s.AbsoluteMode), 5), 140);
    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.X, 30);
    EXPECT_EQ(f.s.AbsoluteMode, 1);  // the word's own mode does not change the modal one
}

TEST(Resolvers, ZAddsTheToolLengthOfTheOffsetRowWhileOffsetsAreActive) {
    CoordinateFixture f;
    f.s.WorkDatum.Z = 20;
    // The tool length is column 4 of the row OffsetRow names, and it counts only once
    // ToolOffsetActive is set: -5 + 20 = 15 before, 65 after.
    f.tools.SetCell(3, 4, "50");
    f.s.OffsetRow = 3;
    EXPECT_FLOAT_EQ(ResolveZ(f.s, f.tools, true, -5), 15);
    f.s.ToolOffsetActive = 1;
    EXPECT_FLOAT_EQ(ResolveZ(f.s, f.tools, true, -5), 65);
    // Counts from the programmed Z of -5 that the call above stored: -5 - 5 + 20 + 50 = 60.
    EXPECT_FLOAT_EQ(ResolveZ(f.s, f.tools, false, -5), 60);
    EXPECT_FLOAT_EQ(ResolveZAlt(f.s, f.tools, true, 0), 70);
    // A cell that is no number adds nothing rather than failing.
    f.tools.SetCell(3, 4, "abc");
    EXPECT_FLOAT_EQ(ResolveZ(f.s, f.tools, true, 0), 20);
}

TEST(Resolvers, PoleAndCentreResolversLeaveTheProgrammedPositionAlone) {
    CoordinateFixture f;
    f.s.ProgrammedPosition = {10, 20, 30};
    f.s.LastPolePoint = {1, 2, 3};
    f.s.WorkDatum = {100, 200, 300};

    // 10 + 5 = 15 goes into the pole point, and the datum of 100 is added only to the returned
    // value.
    EXPECT_FLOAT_EQ(ResolveXStore(f.s, false, 5), 115);  // incremental on the programmed X
    EXPECT_FLOAT_EQ(f.s.LastPolePoint.X, 15);
    EXPECT_FLOAT_EQ(ResolveY(f.s, false, -4), 216);
    EXPECT_FLOAT_EQ(f.s.LastPolePoint.Y, 16);
    // Z differs from X and Y here: 3 + 7 = 10 from the pole, not 30 + 7 from the programmed
    // position, so the result is 310.
    EXPECT_FLOAT_EQ(ResolveZAlt(f.s, f.tools, false, 7), 310);  // incremental on the pole's Z
    EXPECT_FLOAT_EQ(f.s.LastPolePoint.Z, 10);
    EXPECT_FLOAT_EQ(ResolveXStore(f.s, true, -1), 99);
    EXPECT_FLOAT_EQ(f.s.LastPolePoint.X, -1);

    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.X, 10);
    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.Y, 20);
    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.Z, 30);

    // The end-point resolver of Y keeps its value in the programmed position.
    EXPECT_FLOAT_EQ(ResolveYStore(f.s, false, 1), 221);
    EXPECT_FLOAT_EQ(f.s.ProgrammedPosition.Y, 21);
}

TEST(Resolvers, LatheWordsAreDiametersAndIncrementsOfTheToolPosition) {
    CoordinateFixture f;
    EXPECT_FLOAT_EQ(ResolveLatheX(f.s, f.tools, 40), 20);
    EXPECT_EQ(f.s.AxisWordSeen.X, 1);
    f.s.ToolPosition.X = 20;
    // U is a diameter too, so -4 moves the radius from 20 to 18. W is a plain length: 5 - 2.5 =
    // 2.5. Neither call moves ToolPosition, which the incremental sums further down rely on.
    EXPECT_FLOAT_EQ(ResolveLatheU(f.s, -4), 18);
    f.s.ToolPosition.Z = 5;
    EXPECT_FLOAT_EQ(ResolveLatheW(f.s, -2.5f), 2.5f);
    EXPECT_EQ(f.s.AxisWordSeen.Z, 1);

    // Absolute words take the datum, the allowance and the tool's offsets
    // (column 2 for X, column 3 for Z); incremental X and Z add the shift on
    // top of a position that already holds it.
    f.s.WorkDatum = {1, 0, 2};
    f.s.DatumShift = {0.5f, 0, 0.25f};
    f.s.AppliedAllowanceX = 0.2f;
    f.s.AppliedAllowanceZ = 0.1f;
    f.s.ToolOffsetActive = 1;
    // No row is chosen in this test, so a fresh state must already lead the lathe resolvers to row
    // 1.
    f.tools.SetCell(1, 2, "3");
    f.tools.SetCell(1, 3, "4");
    // Only the word is halved; datum, allowance, offset and shift count in full, which gives 24.7
    // for X and -3.65 for Z below.
    EXPECT_FLOAT_EQ(ResolveLatheX(f.s, f.tools, 40), 20 + 1 + 0.2f + 3 + 0.5f);
    EXPECT_FLOAT_EQ(ResolveLatheZ(f.s, f.tools, -10), -10 + 2 + 0.1f + 4 + 0.25f);
    f.s.AbsoluteMode = 0;
    EXPECT_FLOAT_EQ(ResolveLatheX(f.s, f.tools, 4), 20 + 2 + 0.5f);
    EXPECT_FLOAT_EQ(ResolveLatheZ(f.s, f.tools, -1), 5 - 1 + 0.25f);
}

TEST(IsAbsoluteWord, TheNearestModeWordBeforeTheLetterDecides) {
    struct Case {
        char letter;
        const char* block;
        std::uint8_t mode;
        std::uint8_t absolute;
    };
    // Two axes of one block can differ: in "G91 X10 G90 Y5" X is incremental and Y absolute. A
    // letter that is missing from the block gives the modal mode, even with a G91 present, and so
    // do an empty block and a cut-off "G9".
    const Case cases[] = {
        {'X', "G91 X10 G90 Y5", 1, 0},
        {'Y', "G91 X10 G90 Y5", 1, 1},
        {'X', "G91 X10", 1, 0},
        {'X', "G90 X10", 0, 1},
        {'X', "X10 G91", 1, 1},   // a mode word after the letter does not count
        {'X', "G01 X10", 0, 0},   // no mode word: the modal mode
        {'Z', "G91 X10", 1, 1},   // the letter is not in the block
        {'x', "G91 X10 x5", 1, 0},  // exact case
        {'X', "", 0, 0},
        {'X', "G9", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " in " + c.block);
        EXPECT_EQ(IsAbsoluteWord(c.letter, c.block, c.mode), c.absolute);
    }
}

TEST(Transforms, MirrorAboutTheWorkDatum) {
    CoordinateFixture f;
    f.s.WorkDatum.X = 100;
    f.cycle.MirrorOnX = true;
    // 130 lies 30 beyond the datum at 100, so its mirror image lies 30 before it, at 70.
    TransformTarget(f.s, f.cycle, 130, 7, 9);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.X, 70);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.Y, 7);
    EXPECT_FLOAT_EQ(f.s.TransformResult.X, 70);

    // The YZ transform leaves the work datum out: the same box mirrors Y
    // about the datum shift alone.
    CoordinateFixture yz;
    yz.s.WorkDatum.Y = 100;
    yz.cycle.MirrorOnY = true;
    // The X of the returned pair holds the plane's first axis, here Y. Mirrored about the datum it
    // would be 70.
    EXPECT_FLOAT_EQ(TransformPointYZ(yz.s, yz.cycle, 130, 0).X, -130);
}

TEST(Transforms, RotationTurnsAboutTheCentreAndSidePlanesRound) {
    CoordinateFixture f;
    f.s.RotationAngle = 90;
    // The cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance; the XZ
    // transform rounds that residue away and can be compared exactly.
    const Point2 xy = TransformTargetXY(f.s, f.cycle, 10, 0);
    EXPECT_NEAR(xy.X, 0, 1e-6);
    EXPECT_FLOAT_EQ(xy.Y, 10);
    const Point2 xz = TransformPointXZ(f.s, f.cycle, 10, 0);
    EXPECT_EQ(xz.X, 0.0f);
    EXPECT_EQ(xz.Y, 10.0f);

    // At 30 degrees the XY point keeps its digits, the XZ one has four.
    f.s.RotationAngle = 30;
    EXPECT_NEAR(TransformTargetXY(f.s, f.cycle, 10, 0).X, 8.660254f, 1e-5);
    EXPECT_EQ(TransformPointXZ(f.s, f.cycle, 10, 0).X, 8.6603f);
    EXPECT_EQ(TransformCentreXY(f.s, f.cycle, 10, 0).X, 8.6603f);

    // About a rotation centre (program coordinates, added to the datum).
    CoordinateFixture c;
    c.s.WorkDatum = {100, 100, 0};
    c.s.RotationCentre = {10, 10, 0};
    c.s.RotationAngle = 90;
    // The centre lies at 100 + 10 = 110 on both axes. The point is (10, 0) from it, which turns to
    // (0, 10) and so to (110, 120).
    const Point2 turned = TransformTargetXY(c.s, c.cycle, 120, 110);
    EXPECT_NEAR(turned.X, 110, 1e-4);
    EXPECT_NEAR(turned.Y, 120, 1e-4);
}

TEST(Transforms, ScaleFactorsPerTransform) {
    CoordinateFixture f;
    f.s.ScaleX = 2;
    f.s.ScaleY = 3;
    const Point2 xy = TransformTargetXY(f.s, f.cycle, 5, 5);
    EXPECT_FLOAT_EQ(xy.X, 10);
    EXPECT_FLOAT_EQ(xy.Y, 15);
    const Point2 xz = TransformPointXZ(f.s, f.cycle, 5, 5);  // ScaleX on both axes
    EXPECT_FLOAT_EQ(xz.X, 10);
    EXPECT_FLOAT_EQ(xz.Y, 10);
    // Unlike the XZ point, the XZ centre takes ScaleY on its second axis: 5 x 3 = 15.
    const Point2 centreXZ = TransformCentreXZ(f.s, f.cycle, 5, 5);
    EXPECT_FLOAT_EQ(centreXZ.Y, 15);
    const Point2 centreYZ = TransformCentreYZ(f.s, f.cycle, 5, 5);  // ScaleY first
    EXPECT_FLOAT_EQ(centreYZ.X, 15);
    EXPECT_FLOAT_EQ(centreYZ.Y, 10);
    EXPECT_FLOAT_EQ(f.s.TransformedCentre.Y, 15);
    EXPECT_FLOAT_EQ(f.s.TransformedCentre.Z, 10);
}

TEST(Transforms, WithNothingToDoEveryTransformGivesItsInputBack) {
    // 0.1 shows lost digits: taken to a datum of 50 and back in float sums, it would not return as
    // the same number.
    const std::vector<Point2> points = {{0, 0}, {3, 4}, {-12.345f, 0.001f}, {1e5f, -2.5f}, {0, -7}, {0.1f, 0.2f}};
    using Transform = std::function<Point2(InterpreterState&, const shared::CycleDefinition&, float, float)>;
    struct Named {
        const char* name;
        Transform transform;
        bool rounded;
    };
    // The local transforms take no cycle definition, so lambdas fit them to the common signature.
    const Named transforms[] = {
        {"TargetXY", TransformTargetXY, false},
        {"PointXY", TransformPointXY, false},
        {"TargetXYAbsOnly", TransformTargetXYAbsOnly, false},
        {"PointXZ", TransformPointXZ, true},
        {"PointYZ", TransformPointYZ, true},
        {"CentreXY", TransformCentreXY, true},
        {"CentreXZ", TransformCentreXZ, true},
        {"CentreYZ", TransformCentreYZ, true},
        {"VectorXY", TransformVectorXY, true},
        {"LocalXY", [](InterpreterState& s, const shared::CycleDefinition&, float a, float b) {
             return TransformLocalXY(s, a, b);
         }, false},
        {"LocalCentreXY", [](InterpreterState& s, const shared::CycleDefinition&, float a, float b) {
             return TransformLocalCentreXY(s, a, b);
         }, true},
    };
    for (const Named& t : transforms) {
        for (const Point2& p : points) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(p.X) + "," + std::to_string(p.Y));
            CoordinateFixture f;
            f.s.WorkDatum = {50, -20, 3};
            f.s.DatumShift = {1.5f, 2.5f, -1};
            const Point2 out = t.transform(f.s, f.cycle, p.X, p.Y);
            const float expectX = t.rounded ? RoundToTenThousandth(p.X) : p.X;
            const float expectY = t.rounded ? RoundToTenThousandth(p.Y) : p.Y;
            // The allowance grows with the value, 0.1001 at 1e5, so for the unrounded transforms
            // the exact comparison below is the real check.
            EXPECT_NEAR(out.X, expectX, std::fabs(expectX) * 1e-6 + 1e-4);
            EXPECT_NEAR(out.Y, expectY, std::fabs(expectY) * 1e-6 + 1e-4);
            if (!t.rounded) {
                EXPECT_EQ(out.X, p.X);
                EXPECT_EQ(out.Y, p.Y);
            }
        }
    }
}

TEST(Transforms, RoundingIsToTheNearestTenThousandthWithHalvesToEven) {
    // 1.03125 and 1.09375 are exact in binary, so these are true halves and show the tie rule.
    EXPECT_EQ(RoundToTenThousandth(1.03125), 1.0312f);   // 10312.5 -> 10312
    EXPECT_EQ(RoundToTenThousandth(1.09375), 1.0938f);   // 10937.5 -> 10938
    EXPECT_EQ(RoundToTenThousandth(-1.03125), -1.0312f);
    // Floats of this size lie 1/16 apart, so this checks that the scaled value does not overflow,
    // not the fourth decimal.
    EXPECT_EQ(RoundToTenThousandth(987654.32106), 987654.3211f);  // v x 10000 beyond the 32-bit range
}

TEST(Transforms, TheCycleFrameTurnsAboutItsCentreWithoutMirrorOrScale) {
    CoordinateFixture f;
    f.s.CycleLocalMode = 1;
    f.s.CycleCentre = {10, 10};
    f.s.CycleAngle = 90;
    f.s.ScaleX = 5;
    // Scale, rotation and mirror are set so that a leak of any of them into the frame would show.
    // The frame alone takes (20, 10), which is (10, 0) from the centre, to (10, 20); LocalPoint
    // keeps the point as it was before the turn.
    f.s.RotationAngle = 45;
    f.cycle.MirrorOnX = true;
    TransformTarget(f.s, f.cycle, 20, 10, -3);
    EXPECT_NEAR(f.s.ToolPosition.X, 10, 1e-5);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.Y, 20);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.Z, 0);  // the third axis is the caller's
    EXPECT_FLOAT_EQ(f.s.LocalPoint.X, 20);
    EXPECT_FLOAT_EQ(f.s.LocalPoint.Y, 10);
    TransformCentre(f.s, f.cycle, 20, 10, 0);
    EXPECT_EQ(f.s.ArcCentre.X, 10.0f);  // centres round
    EXPECT_EQ(f.s.ArcCentre.Y, 20.0f);

    // The target transform of the preview takes no mirror in the frame, the
    // Siemens point transform does.
    f.s.RotationAngle = 0;
    // With scale and rotation back to neutral, only the mirror can tell the next two calls apart.
    f.s.ScaleX = 1;
    EXPECT_FLOAT_EQ(TransformTargetXY(f.s, f.cycle, 7, 0).X, 7);
    EXPECT_FLOAT_EQ(TransformPointXY(f.s, f.cycle, 7, 0).X, -7);
}

TEST(Transforms, AbsOnlyPassesIncrementalPointsUnchanged) {
    CoordinateFixture f;
    f.s.WorkDatum.X = 100;
    f.cycle.MirrorOnX = true;
    f.s.AbsoluteMode = 0;
    TransformTargetAbsOnly(f.s, f.cycle, 130, 5, 0);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.X, 130);
    f.s.AbsoluteMode = 1;
    TransformTargetAbsOnly(f.s, f.cycle, 130, 5, 0);
    EXPECT_FLOAT_EQ(f.s.ToolPosition.X, 70);
}

TEST(Transforms, VectorsTurnAboutTheOriginWithoutDatum) {
    CoordinateFixture f;
    f.s.WorkDatum = {100, 100, 100};
    f.s.ScaleX = 2;
    f.s.RotationAngle = 90;
    f.cycle.MirrorOnX = true;
    // The datum of 100 must have no effect, since a vector is a direction with a length and not a
    // place.
    const Point2 v = TransformVectorXY(f.s, f.cycle, 1, 0);  // (2, 0) mirrored (-2, 0), turned
    EXPECT_EQ(v.X, 0.0f);
    EXPECT_EQ(v.Y, -2.0f);
}

TEST(Transforms, DispatchersWriteThePlanesTwoAxes) {
    struct Case {
        const char* plane;
        std::uint8_t xy, xz, yz;
        Point3 expect;  // from (1, 2, 3) mirrored on every axis, target preset to 9s
    };
    const Case cases[] = {
        {"XY", 1, 0, 0, {-1, -2, 9}},
        {"XZ", 0, 1, 0, {-1, 9, -3}},
        {"YZ", 0, 0, 1, {9, -2, -3}},
        {"none", 0, 0, 0, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        CoordinateFixture f;
        f.s.PlaneXY = c.xy;
        f.s.PlaneXZ = c.xz;
        f.s.PlaneYZ = c.yz;
        f.cycle.MirrorOnX = f.cycle.MirrorOnY = f.cycle.MirrorOnZ = true;
        // The 9s make an axis that is not written visible: in XZ, Y must still be 9. With no plane
        // flag set, nothing may be written at all.
        f.s.ToolPosition = f.s.ArcCentre = f.s.PreviewPoint = f.s.PreviewCentre = {9, 9, 9};
        TransformTarget(f.s, f.cycle, 1, 2, 3);
        TransformCentre(f.s, f.cycle, 1, 2, 3);
        TransformToolCompPoint(f.s, f.cycle, 1, 2, 3);
        TransformCentreToolComp(f.s, f.cycle, 1, 2, 3);
        for (const Point3* p : {&f.s.ToolPosition, &f.s.ArcCentre, &f.s.PreviewPoint, &f.s.PreviewCentre}) {
            EXPECT_NEAR(p->X, c.expect.X, 1e-5);
            EXPECT_NEAR(p->Y, c.expect.Y, 1e-5);
            EXPECT_NEAR(p->Z, c.expect.Z, 1e-5);
        }
    }
}

TEST(Transforms, BadNumbersDoNotStopTheTransforms) {
    CoordinateFixture f;
    f.s.RotationAngle = 1e30f;
    f.s.ScaleX = 1e30f;
    // 3e38 times 1e30 is far beyond the float range, yet the result must come back finite.
    const Point2 big = TransformPointXZ(f.s, f.cycle, 3e38f, -3e38f);
    EXPECT_TRUE(std::isfinite(big.X) && std::isfinite(big.Y));
    // One NaN coordinate zeroes both results, although the other input is a good 1.
    const Point2 nan = TransformTargetXY(f.s, f.cycle, std::nanf(""), 1);
    EXPECT_EQ(nan.X, 0.0f);
    EXPECT_EQ(nan.Y, 0.0f);
}

}  // namespace
}  // namespace trunovo::interpreter
