/*
 * Checks the plane geometry routines against results worked out by hand: angles, arc centres,
 * radii, tangents and circle crossings. The methods of PlaneGeometry answer through its members,
 * so a test sets inputs such as ArcCentreKnown, Plane or RotationAngle, makes the call and then
 * reads the result members. Cases without a solution start from marked values, which show whether
 * a failed call leaves or clears the old result. Circle crossings also look up entities and mode
 * flags through a drawing pointer, served here by a small fake. Angles are in radians,
 * anticlockwise from the first axis, except RotationAngle, which is in degrees.
 */
#include "shared/geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>

#include "shared/geometry/line_geometry.h"

namespace trunovo::shared {
namespace {

constexpr float kPlaneNear = 1e-4f;

// Angles stay within one positive turn, so (1, -1) gives 7π/4 and not -π/4. Equal points give 3π/2
// here, whereas DirectionOfVector gives π/2 for a zero vector; the two cannot be swapped.
TEST(PlaneGeometry, LineAngleCoversEveryQuadrantAndGivesThreeQuartersForEqualPoints) {
    struct Case {
        float x2, y2, angle;
    } cases[] = {
        {1, 0, 0},           {1, 1, kPi / 4},       {0, 5, kHalfPi},      {-1, 1, 3 * kPi / 4},
        {-1, 0, kPi},        {-1, -1, 5 * kPi / 4}, {0, -1, 3 * kHalfPi}, {1, -1, 7 * kPi / 4},
        {0, 0, 3 * kHalfPi},
    };
    PlaneGeometry g;
    for (const auto& c : cases) {
        g.LineAngle(0, 0, c.x2, c.y2);
        EXPECT_NEAR(g.LineAngleResult, c.angle, kPlaneNear) << c.x2 << "," << c.y2;
    }
}

TEST(PlaneGeometry, DirectionOfVectorTakesTheZeroVectorAsAQuarterTurn) {
    struct Case {
        float dx, dy, angle;
    } cases[] = {{0, 0, kHalfPi}, {0, -2, 3 * kHalfPi}, {-1, 0, kPi}, {1, -1, 7 * kPi / 4}, {-1, -1, 5 * kPi / 4}};
    for (const auto& c : cases) EXPECT_NEAR(DirectionOfVector(c.dx, c.dy), c.angle, kPlaneNear) << c.dx << "," << c.dy;
}

// The tiny -1e-9 is the hard value: adding 2π in float rounds to 2π itself, which is out of range,
// so the result has to be 0.
TEST(PlaneGeometry, NormaliseAngleBringsAnyValueIntoOneTurn) {
    struct Case {
        float in, out;
    } cases[] = {{-kHalfPi, 3 * kHalfPi}, {kTwoPi, 0}, {5 * kPi, kPi}, {-1e-9f, 0}, {-7 * kTwoPi - 1, kTwoPi - 1}};
    for (const auto& c : cases) EXPECT_NEAR(NormaliseAngle(c.in), c.out, kPlaneNear) << c.in;
    // Angles too large to step by 2π, and non-numbers, still come back in range.
    for (float v : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        const float a = NormaliseAngle(v);
        // Comparisons with NaN are false, so a NaN result fails here too.
        EXPECT_TRUE(a >= 0 && a < kTwoPi) << v << " -> " << a;
    }
    // True turns a quarter clockwise and false a quarter anticlockwise, both brought back into one
    // turn: 0 - π/2 becomes 3π/2, and 3π/2 + π/2 becomes 0.
    EXPECT_NEAR(QuarterTurnAngle(true, 0), 3 * kHalfPi, kPlaneNear);
    EXPECT_NEAR(QuarterTurnAngle(false, 3 * kHalfPi), 0, kPlaneNear);
}

// The sweep can be read from the two angles, so a point on the first axis is 0 or 2π as the
// direction needs. Clockwise from (10, 0) to (0, 10) runs from 2π down to π/2; anticlockwise from
// (0, -10) to (10, 0) runs from 3π/2 up to 2π. A clockwise arc with equal ends is a full turn even
// without a known centre.
TEST(PlaneGeometry, ArcEndAnglesRunClockwiseDownAndAnticlockwiseUp) {
    struct Case {
        const char* what;
        bool clockwise, centreKnown;
        Point2 start, end;
        float startAngle, endAngle;
    } cases[] = {
        {"cw quarter", true, false, {10, 0}, {0, 10}, kTwoPi, kHalfPi},
        {"ccw quarter", false, false, {10, 0}, {0, 10}, 0, kHalfPi},
        {"ccw crossing the axis", false, false, {0, -10}, {10, 0}, 3 * kHalfPi, kTwoPi},
        {"cw full turn", true, false, {10, 0}, {10, 0}, kTwoPi, 0},
        // An anticlockwise arc with equal ends is a full turn only when I, J, K
        // gave its centre.
        {"ccw equal ends, radius given", false, false, {10, 0}, {10, 0}, 0, 0},
        {"ccw equal ends, centre given", false, true, {10, 0}, {10, 0}, 0, kTwoPi},
    };
    for (const auto& c : cases) {
        PlaneGeometry g;
        g.ArcCentreKnown = c.centreKnown;
        g.ArcEndAngles(c.clockwise, 0, 0, c.start.X, c.start.Y, c.end.X, c.end.Y);
        EXPECT_NEAR(g.ArcStartAngle, c.startAngle, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcEndAngle, c.endAngle, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcStartRadius, 10, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcEndRadius, 10, kPlaneNear) << c.what;
    }
    PlaneGeometry g;
    // The two radii are measured separately and need not agree. From the centre (1, 1) the start
    // is 3 and 4 away, giving 5; the end is 2 away.
    g.ArcEndAngles(false, 1, 1, 4, 5, 1, 3);
    EXPECT_NEAR(g.ArcStartRadius, 5, kPlaneNear);
    EXPECT_NEAR(g.ArcEndRadius, 2, kPlaneNear);
}

// For the chord (0, 0) to (10, 10) with radius 10, the centre (10, 0) gives a clockwise quarter
// turn; about (0, 10) the clockwise way would be three quarters, so that centre serves the
// anticlockwise arc. Radius 5 is less than half the chord, about 7.07, so no circle fits and the
// middle (5, 5) is taken.
TEST(PlaneGeometry, ChordCentreLiesOnTheShortArcSideOrOnTheChordMiddle) {
    struct Case {
        bool clockwise;
        float radius;
        Point2 centre;
    } cases[] = {{true, 10, {10, 0}}, {false, 10, {0, 10}}, {true, 5, {5, 5}}, {false, 5, {5, 5}}};
    for (const auto& c : cases) {
        PlaneGeometry inPlane;
        inPlane.ArcCentreFromChordInPlane(c.clockwise, c.radius, 0, 0, 7, 10, 10, 7);
        EXPECT_NEAR(inPlane.ArcCentre.X, c.centre.X, kPlaneNear) << c.clockwise << " R" << c.radius;
        EXPECT_NEAR(inPlane.ArcCentre.Y, c.centre.Y, kPlaneNear) << c.clockwise << " R" << c.radius;
        EXPECT_EQ(inPlane.ArcCentre.Z, 0);

        // The plain routine works in X and Y whatever the plane.
        PlaneGeometry plain;
        plain.Plane = {0, 0, 1};
        plain.ArcCentreFromChord(c.clockwise, c.radius, 0, 0, 7, 10, 10, 7);
        EXPECT_NEAR(plain.ArcCentre.X, c.centre.X, kPlaneNear);
        EXPECT_NEAR(plain.ArcCentre.Y, c.centre.Y, kPlaneNear);
    }
}

TEST(PlaneGeometry, ChordCentreWritesOnlyTheActivePlanesComponents) {
    // Three different values, so an untouched component can be told apart. In XZ the centre goes
    // to X and Z while Y keeps -2; in YZ it goes to Y and Z while X keeps -1.
    const Point3 before{-1, -2, -3};
    struct Case {
        const char* what;
        PlaneFlags plane;
        bool centreKnown;
        Point3 centre;
    } cases[] = {
        // From (0,0,0) to (10,10,10) clockwise with radius 10 in each plane.
        {"XZ", {0, 1, 0}, false, {10, -2, 0}},
        {"YZ", {0, 0, 1}, false, {-1, 10, 0}},
        {"no plane", {0, 0, 0}, false, before},
        {"centre known", {1, 0, 0}, true, before},
    };
    for (const auto& c : cases) {
        PlaneGeometry g;
        g.Plane = c.plane;
        g.ArcCentreKnown = c.centreKnown;
        g.ArcCentre = before;
        g.ArcCentreFromChordInPlane(true, 10, 0, 0, 0, 10, 10, 10);
        EXPECT_NEAR(g.ArcCentre.X, c.centre.X, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcCentre.Y, c.centre.Y, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcCentre.Z, c.centre.Z, kPlaneNear) << c.what;
    }
    PlaneGeometry known;
    known.ArcCentreKnown = true;
    known.ArcCentre = before;
    known.ArcCentreFromChord(true, 10, 0, 0, 0, 10, 10, 0);
    EXPECT_EQ(known.ArcCentre.X, before.X);
}

// Chords along an axis have their own cases because a slope is infinite there: the chord's own
// when it is vertical, its perpendicular's when it is level. Coinciding points, NaN and a bend of
// 1e-9 over a length of 2 all count as failure.
TEST(PlaneGeometry, CircleCentreFrom3PointsFailsOnlyForPointsInALine) {
    struct Case {
        const char* what;
        Point2 p1, p2, p3;
        bool found;
        Point2 centre;
    } cases[] = {
        {"ordinary", {0, 0}, {1, 1}, {2, 0}, true, {1, 0}},
        {"vertical first chord", {0, 0}, {0, 2}, {2, 2}, true, {1, 1}},
        {"level first chord", {0, 0}, {2, 0}, {3, 1}, true, {1, 2}},
        {"vertical second chord", {-1, 0}, {0, 1}, {0, -1}, true, {0, 0}},
        {"in a line", {0, 0}, {1, 1}, {2, 2}, false, {}},
        {"in a vertical line", {3, 0}, {3, 1}, {3, 5}, false, {}},
        {"nearly in a line", {0, 0}, {1, 1e-9f}, {2, 0}, false, {}},
        {"two points coincide", {1, 1}, {1, 1}, {3, 0}, false, {}},
        {"not a number", {0, 0}, {std::nanf(""), 1}, {2, 0}, false, {}},
    };
    for (const auto& c : cases) {
        PlaneGeometry g;
        // A failed call must leave the old centre, which these values make visible.
        g.ArcCentre = {-7, -7, -7};
        EXPECT_EQ(g.CircleCentreFrom3Points(c.p1.X, c.p1.Y, c.p2.X, c.p2.Y, c.p3.X, c.p3.Y), c.found) << c.what;
        const Point2 expected = c.found ? c.centre : Point2{-7, -7};
        EXPECT_NEAR(g.ArcCentre.X, expected.X, kPlaneNear) << c.what;
        EXPECT_NEAR(g.ArcCentre.Y, expected.Y, kPlaneNear) << c.what;
    }
}

// For a right angle the radius is half the hypotenuse: 2√2 / 2 = √2. Points in a line have no
// circle, yet the caller still gets a finite number, 10 when all three coincide.
TEST(PlaneGeometry, CircumRadiusFallsBackForPointsInALineAndIsNeverNaN) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2, x3, y3, radius;
    } cases[] = {
        {"right angle", 0, 0, 2, 0, 0, 2, std::sqrt(2.0f)},
        {"in a line", 0, 0, 4, 0, 6, 0, 2},
        {"in a vertical line", 0, 0, 0, 4, 0, 6, 2},
        {"one point", 1, 1, 1, 1, 1, 1, 10},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CircumRadius(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.radius, kPlaneNear) << c.what;

    // Points nearly in a line drive Heron's product below zero.
    for (float step : {0.1f, 0.3f, 1.7f, 123.456f, 9999.9f}) {
        for (float slope : {0.1f, 1.0f, 3.3f}) {
            // Points at 1, 2 and 7 steps along one slope are in a line on paper. Rounding can make
            // the product slightly negative, and its plain square root would be NaN.
            const float r = CircumRadius(step, step * slope, 2 * step, 2 * step * slope, 7 * step, 7 * step * slope);
            EXPECT_FALSE(std::isnan(r)) << step << " " << slope;
        }
    }
    EXPECT_FALSE(std::isnan(CircumRadius(std::nanf(""), 0, 1, 0, 0, 1)));
}

// The right-hand side is seen going from the first centre to the second: along +X that is the -Y
// side, so two unit circles touch the line at (0, -1) and (10, -1).
TEST(PlaneGeometry, CommonTangentTouchesBothCirclesOnTheRightHandSide) {
    PlaneGeometry g;
    g.IntersectionFound = true;
    g.CommonTangentPoints(0, 0, 1, 10, 0, 1);
    EXPECT_NEAR(g.TangentPointA.X, 0, kPlaneNear);
    EXPECT_NEAR(g.TangentPointA.Y, -1, kPlaneNear);
    EXPECT_NEAR(g.TangentPointB.X, 10, kPlaneNear);
    EXPECT_NEAR(g.TangentPointB.Y, -1, kPlaneNear);
    EXPECT_TRUE(g.IntersectionFound);

    // Unequal radii: each point lies on its circle and the line A-B is
    // perpendicular to both radii.
    g.CommonTangentPoints(0, 0, 2, 10, 0, 1);
    const float ax = g.TangentPointA.X, ay = g.TangentPointA.Y;
    const float bx = g.TangentPointB.X - 10, by = g.TangentPointB.Y;
    EXPECT_NEAR(std::hypot(ax, ay), 2, kPlaneNear);
    EXPECT_NEAR(std::hypot(bx, by), 1, kPlaneNear);
    // The dot product of the first radius and the line A-B is 0 when they meet at right angles.
    // The negative ay then picks the right-hand one of the two outer tangents.
    EXPECT_NEAR(ax * (g.TangentPointB.X - ax) + ay * (g.TangentPointB.Y - ay), 0, kPlaneNear);
    EXPECT_LT(ay, 0);
    EXPECT_TRUE(g.IntersectionFound);

    // The second radius is 2 throughout. Centres 1 apart with radii 5 and 2 are closer than the
    // difference of 3, so no line touches both. Failure zeroes the tangent points, unlike
    // CircleCentreFrom3Points, which leaves its old result.
    struct Case {
        const char* what;
        float x2, r1;
    } none[] = {{"one circle within the other", 1, 5}, {"same centre", 0, 1}, {"same centre, same radius", 0, 2}};
    for (const auto& c : none) {
        PlaneGeometry n;
        n.IntersectionFound = true;
        n.TangentPointA = {3, 3};
        n.CommonTangentPoints(0, 0, c.r1, c.x2, 0, 2);
        EXPECT_FALSE(n.IntersectionFound) << c.what;
        EXPECT_EQ(n.TangentPointA.X, 0) << c.what;
        EXPECT_EQ(n.TangentPointA.Y, 0) << c.what;
        EXPECT_EQ(n.TangentPointB.X, 0) << c.what;
    }
}

// The point (3, 3) is 1 to the right of the centre (2, 3). Because of the added half turn, 0
// degrees puts it at (1, 3), 90 puts it 270 degrees round at (2, 2), and 180 brings it back to
// itself.
TEST(PlaneGeometry, TurnPointAboutTurnsByTheAnglePlusHalfATurnAndKeepsTheCentre) {
    struct Case {
        float degrees;
        Point2 turned;
    } cases[] = {{0, {1, 3}}, {90, {2, 2}}, {180, {3, 3}}, {-90, {2, 4}}};
    for (const auto& c : cases) {
        PlaneGeometry g;
        g.RotationAngle = c.degrees;
        g.RotationCentre.Z = 9;
        g.TurnPointAbout(3, 3, 2, 3);
        EXPECT_NEAR(g.RotatedPoint.X, c.turned.X, kPlaneNear) << c.degrees;
        EXPECT_NEAR(g.RotatedPoint.Y, c.turned.Y, kPlaneNear) << c.degrees;
        EXPECT_EQ(g.RotationCentre.X, 2);
        EXPECT_EQ(g.RotationCentre.Y, 3);
        EXPECT_EQ(g.RotationCentre.Z, 9);
    }
}

// The drawing as the design window presents it: numbered entities and the
// three mode flags.
class FakeDrawing : public GeometryDrawing {
public:
    std::map<int, GeometryEntity> Entities;
    IntersectionModes Mode;

    // An unknown number gives a default entity rather than an error, and no crossing counts as
    // lying on it.
    GeometryEntity Entity(int number) const override {
        const auto it = Entities.find(number);
        return it == Entities.end() ? GeometryEntity{} : it->second;
    }
    IntersectionModes Modes() const override { return Mode; }
};

GeometryEntity CircleAt(float x, float y, float r) { return {entity_type::Circle, {x + r, y}, {x + r, y}, {x, y}, r}; }

class IntersectCirclesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Circles count as touching within ten times this, here 0.01. Centres 2.005 apart with
        // radii adding up to 2 miss by 0.005 and so still touch.
        g.DrawingAccuracy = 0.001f;
        g.Drawing = &drawing;
    }
    PlaneGeometry g;
    FakeDrawing drawing;
};

// With every crossing accepted the entities do not matter, so the drawing stays empty. Unit
// circles 1 apart cross at a height of sqrt(1 - 0.25) = √3/2. The first point lies to the left
// going from the first centre to the second: the upper one along +X, the one at -h along +Y.
TEST_F(IntersectCirclesTest, AcceptingEveryCrossingGivesTwoOneOrNone) {
    drawing.Mode.AcceptEveryCrossing = true;
    const float h = std::sqrt(3.0f) / 2;
    constexpr int kTwo = PlaneGeometry::kTwoCrossings;
    constexpr int kNone = PlaneGeometry::kNoCrossing;
    constexpr int kTouch = PlaneGeometry::kTouching;
    struct Case {
        const char* what;
        Point2 c1;
        float r1;
        Point2 c2;
        float r2;
        int kind, count;
        bool found, touching;
        Point2 p1, p2;
    } cases[] = {
        {"two crossings", {0, 0}, 1, {1, 0}, 1, kTwo, 2, true, false, {0.5f, h}, {0.5f, -h}},
        {"two crossings, turned", {0, 0}, 1, {0, 1}, 1, kTwo, 2, true, false, {-h, 0.5f}, {h, 0.5f}},
        {"apart", {0, 0}, 1, {3, 0}, 1, kNone, 0, false, false, {}, {}},
        {"one inside the other", {0, 0}, 5, {1, 0}, 1, kNone, 0, false, false, {}, {}},
        {"same centre", {2, 2}, 1, {2, 2}, 1, kNone, 0, false, false, {}, {}},
        // Touching within ten times the accuracy; the point is where they meet.
        {"touching outside", {0, 0}, 1, {2.005f, 0}, 1, kTouch, 1, true, true, {1, 0}, {}},
        {"second inside first", {0, 0}, 2, {1, 0}, 1, kTouch, 1, true, true, {2, 0}, {}},
        {"first inside second", {0, 0}, 1, {1, 0}, 2, kTouch, 1, true, true, {-1, 0}, {}},
        {"touching along Y", {1, 1}, 1, {1, -1}, 1, kTouch, 1, true, true, {1, 0}, {}},
    };
    for (const auto& c : cases) {
        // The cases share g, so a point from an earlier case must not pass for one of this case.
        g.IntersectionPoint1 = g.IntersectionPoint2 = {};
        g.IntersectCircles(1, 2, c.c1.X, c.c1.Y, c.r1, c.c2.X, c.c2.Y, c.r2);
        EXPECT_EQ(g.IntersectionKind, c.kind) << c.what;
        EXPECT_EQ(g.IntersectionCount, c.count) << c.what;
        EXPECT_EQ(g.IntersectionFound, c.found) << c.what;
        EXPECT_EQ(g.IntersectionTouching, c.touching) << c.what;
        EXPECT_NEAR(g.IntersectionPoint1.X, c.p1.X, kPlaneNear) << c.what;
        EXPECT_NEAR(g.IntersectionPoint1.Y, c.p1.Y, kPlaneNear) << c.what;
        EXPECT_NEAR(g.IntersectionPoint2.X, c.p2.X, kPlaneNear) << c.what;
        EXPECT_NEAR(g.IntersectionPoint2.Y, c.p2.Y, kPlaneNear) << c.what;
    }
}

// TurnPointAbout takes its angle from, and stores its centre in, members of the same object.
// Finding crossings must not disturb them.
TEST_F(IntersectCirclesTest, LeavesTheInterpretersRotationAlone) {
    g.RotationAngle = 30;
    g.RotationCentre = {4, 5, 6};
    drawing.Mode.AcceptEveryCrossing = true;
    g.IntersectCircles(1, 2, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(g.RotationAngle, 30);
    EXPECT_EQ(g.RotationCentre.X, 4);
    EXPECT_EQ(g.RotationCentre.Y, 5);
    EXPECT_EQ(g.RotationCentre.Z, 6);
}

// Both crossings are tested against the two sweeps. If just the second survives, it moves up to
// the first point, as with the lower arc, where y1 is -h.
TEST_F(IntersectCirclesTest, KeepsOnlyCrossingsThatLieOnBothEntities) {
    const float h = std::sqrt(3.0f) / 2;
    // Unit circles about (0,0) and (1,0) cross at (0.5, ±h).
    const GeometryEntity upperArc{entity_type::AnticlockwiseArc, {1, 0}, {-1, 0}, {0, 0}, 1};  // 0° to 180°
    const GeometryEntity lowerArc{entity_type::ClockwiseArc, {1, 0}, {-1, 0}, {0, 0}, 1};      // 0° down to 180°
    const GeometryEntity leftArc{entity_type::AnticlockwiseArc, {0, 1}, {0, -1}, {0, 0}, 1};   // 90° to 270°
    // The kind stays kTwoCrossings when one of the two is dropped, so the number of points to use
    // is in the count. With neither kept, IntersectionPoint1 still holds the upper crossing and is
    // not a result.
    struct Case {
        const char* what;
        GeometryEntity first;
        int kind, count;
        float y1;
    } cases[] = {
        {"both on a circle", CircleAt(0, 0, 1), PlaneGeometry::kTwoCrossings, 2, h},
        {"only the upper one", upperArc, PlaneGeometry::kTwoCrossings, 1, h},
        {"only the lower one", lowerArc, PlaneGeometry::kTwoCrossings, 1, -h},
        {"neither", leftArc, PlaneGeometry::kNoCrossing, 0, h},
    };
    for (const auto& c : cases) {
        drawing.Entities = {{1, c.first}, {2, CircleAt(1, 0, 1)}};
        g.IntersectCircles(1, 2, 0, 0, 1, 1, 0, 1);
        EXPECT_EQ(g.IntersectionKind, c.kind) << c.what;
        EXPECT_EQ(g.IntersectionCount, c.count) << c.what;
        EXPECT_NEAR(g.IntersectionPoint1.Y, c.y1, kPlaneNear) << c.what;
        EXPECT_FALSE(g.IntersectionAtEndOfFirst || g.IntersectionAtEndOfSecond) << c.what;
    }

    // A touching point off the arc is dropped too; an unknown entity holds no point.
    drawing.Entities = {{1, leftArc}, {2, CircleAt(2, 0, 1)}};
    // The circles meet at (1, 0), which is at 0°, while the arc runs from 90° to 270°.
    g.IntersectCircles(1, 2, 0, 0, 1, 2, 0, 1);
    EXPECT_EQ(g.IntersectionCount, 0);
    EXPECT_EQ(g.IntersectionKind, PlaneGeometry::kNoCrossing);
    drawing.Entities = {{1, CircleAt(0, 0, 1)}};
    g.IntersectCircles(1, 99, 0, 0, 1, 1, 0, 1);
    EXPECT_EQ(g.IntersectionCount, 0);
}

// The upper crossing is at 60° on the first arc but at 120° on the second, outside its 240° to
// 360°. The lower one is at 300° on the first, outside 0° to 180°, and exactly at an end of the
// second. End matching keeps it although just one entity ends there; fillet mode switches that
// off.
TEST_F(IntersectCirclesTest, PrefersACrossingAtAnEntitysEndUnlessFilleting) {
    const float h = std::sqrt(3.0f) / 2;
    // The second arc ends exactly on the lower crossing; neither arc holds the
    // lower crossing inside its sweep, so only end matching can keep it.
    const GeometryEntity first{entity_type::AnticlockwiseArc, {1, 0}, {-1, 0}, {0, 0}, 1};
    const GeometryEntity second{entity_type::AnticlockwiseArc, {0.5f, -h}, {2, 0}, {1, 0}, 1};
    drawing.Entities = {{1, first}, {2, second}};
    struct Case {
        const char* what;
        bool matchEnds, fillet;
        int count;
        float y1;
        bool atEndOfSecond;
    } cases[] = {
        {"end matching", true, false, 1, -h, true},
        // Without end matching neither crossing lies on both arcs.
        {"no end matching", false, false, 0, h, false},
        {"fillet", true, true, 0, h, false},
    };
    for (const auto& c : cases) {
        drawing.Mode = {false, c.matchEnds, c.fillet};
        g.IntersectCircles(1, 2, 0, 0, 1, 1, 0, 1);
        EXPECT_EQ(g.IntersectionCount, c.count) << c.what;
        EXPECT_NEAR(g.IntersectionPoint1.Y, c.y1, kPlaneNear) << c.what;
        EXPECT_EQ(g.IntersectionAtEndOfSecond, c.atEndOfSecond) << c.what;
        EXPECT_FALSE(g.IntersectionAtEndOfFirst) << c.what;
    }

    // A crossing at the end of both entities raises both flags.
    drawing.Entities[1] = {entity_type::ClockwiseArc, {0.5f, -h}, {-1, 0}, {0, 0}, 1};
    drawing.Mode = {false, true, false};
    g.IntersectCircles(1, 2, 0, 0, 1, 1, 0, 1);
    EXPECT_EQ(g.IntersectionCount, 1);
    EXPECT_TRUE(g.IntersectionAtEndOfFirst);
    EXPECT_TRUE(g.IntersectionAtEndOfSecond);
}

// The centre lies on the normal to the direction at P, equally far from P and Q: leaving (0, 0)
// along X towards (10, 10) gives (0, 10), 10 from both. The side follows from Q, so no turning
// sense is passed. With Q on the tangent no circle fits, and with Q on P no single one is fixed.
TEST(PlaneGeometry, TangentArcCentreFindsTheArcOrReportsThatThereIsNone) {
    struct Case {
        const char* what;
        Point2 p, q;
        float direction;
        bool found;
        Point2 centre;
    } cases[] = {
        {"leaving along X", {0, 0}, {10, 10}, 0, true, {0, 10}},
        {"leaving along Y", {0, 0}, {10, 10}, kHalfPi, true, {10, 0}},
        {"turning right", {5, 5}, {15, -5}, 0, true, {5, -5}},
        {"half circle", {0, 0}, {0, 20}, kPi, true, {0, 10}},
        {"Q ahead on the tangent", {0, 0}, {10, 0}, 0, false, {}},
        {"Q behind on the tangent", {1, 1}, {-4, -4}, kPi / 4, false, {}},
        {"Q on P", {3, 3}, {3, 3}, 1, false, {}},
    };
    for (const auto& c : cases) {
        PlaneGeometry g;
        // A failure must leave these in place. Z keeps its -7 on success too, as X and Y alone are
        // set.
        g.ArcCentre = {-7, -7, -7};
        EXPECT_EQ(g.TangentArcCentre(c.p.X, c.p.Y, c.q.X, c.q.Y, c.direction), c.found) << c.what;
        const Point2 expected = c.found ? c.centre : Point2{-7, -7};
        EXPECT_NEAR(g.ArcCentre.X, expected.X, 1e-3) << c.what;
        EXPECT_NEAR(g.ArcCentre.Y, expected.Y, 1e-3) << c.what;
        EXPECT_EQ(g.ArcCentre.Z, -7) << c.what;
    }
}

}  // namespace
}  // namespace trunovo::shared
