// Joining consecutive entities at their corner, and running a line on to a
// target: the pair codes 1, 3, 5 and 6, the choice between two crossings,
// the π/4 direction rule and its message.
#include <gtest/gtest.h>

#include "design/intersection/intersection_kernel.h"
#include "design/intersection/kernel_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

struct CornerJoinTest : KernelFixture {
    CornerJoinTest() { Table.RaduvaVoridova.assign(500, ""); Table.RaduvaVoridova[419] = "Not towards the target"; }
    shared::MessageTable Table;
};

TEST_F(CornerJoinTest, TwoLinesMeetAtTheirCrossingAndKeepSecondLeavesTheSecondAlone) {
    for (const bool keepSecond : {false, true}) {
        const int a = Line({0, 0}, {8, 0});
        const int b = Line({10, 2}, {10, 10});
        JoinEntityCorner(Model, a, b, keepSecond);
        EXPECT_TRUE(Near(Model.Geom(a).End(), {10, 0})) << keepSecond;
        // a's midpoint follows its new end.
        EXPECT_TRUE(Near(Model.Geom(a).Mid(), {5, 0})) << keepSecond;
        EXPECT_TRUE(Near(Model.Geom(b).Start(), keepSecond ? P{10, 2} : P{10, 0})) << keepSecond;
        EXPECT_TRUE(Near(Model.Geom(b).Mid(), keepSecond ? P{10, 6} : P{10, 5})) << keepSecond;
    }
}

TEST_F(CornerJoinTest, ALineEndsOnTheCrossingThatLiesOnTheArcWhichThenStartsThere) {
    // Anticlockwise from the top through the left: of the line's crossings
    // (5, 0) and (15, 0) only (5, 0) is on it.
    const int a = Line({0, 0}, {3, 0});
    const int b = Arc(geom_type::AnticlockwiseArc, {10, 0}, 5, {10, 5}, {10, -5});
    JoinEntityCorner(Model, a, b, false);
    EXPECT_TRUE(Near(Model.Geom(a).End(), {5, 0}));
    EXPECT_TRUE(Near(Model.Geom(b).Start(), {5, 0}));
    EXPECT_TRUE(Near(Model.Geom(b).End(), {10, -5}));
    EXPECT_EQ(Model.Geom(b).GeomType, geom_type::AnticlockwiseArc);
    // A quarter turn left from (5, 0): the midpoint at 225°.
    EXPECT_TRUE(Near(Model.Geom(b).Mid(), {10 - 3.535534f, -3.535534f}));
}

TEST_F(CornerJoinTest, TwoArcsMeetWhereTheFirstCrossesTheSecondsExtent) {
    // b about (8, 0) from the top anticlockwise to the left: it holds
    // (4, 3), not (4, -3).
    const int a = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, {5, 0}, {0, 5});
    const int b = Arc(geom_type::AnticlockwiseArc, {8, 0}, 5, {8, 5}, {3, 0});
    JoinEntityCorner(Model, a, b, false);
    EXPECT_TRUE(Near(Model.Geom(a).End(), {4, 3}));
    EXPECT_TRUE(Near(Model.Geom(b).Start(), {4, 3}));
    EXPECT_NEAR(Model.Geom(a).EndAngle, 0.6435011f, 1e-5);

    // An arc that meets b only off b's extent stays as it was.
    const int c = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, {5, 0}, {0, 5});
    const int d = Arc(geom_type::ClockwiseArc, {8, 0}, 5, {13, 0}, {8, -5});
    JoinEntityCorner(Model, c, d, false);
    EXPECT_TRUE(Near(Model.Geom(c).End(), {0, 5}));
    EXPECT_TRUE(Near(Model.Geom(d).Start(), {13, 0}));
}

TEST_F(CornerJoinTest, AnArcEndsOnTheLinesCrossingNearerItsOwnEnd) {
    // The line crosses the arc's circle at (3, 4) and (3, -4); the arc's end
    // (0, 5) is nearer (3, 4).
    const int a = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, {5, 0}, {0, 5});
    const int b = Line({3, 10}, {3, -10});
    JoinEntityCorner(Model, a, b, false);
    EXPECT_TRUE(Near(Model.Geom(a).End(), {3, 4}));
    EXPECT_TRUE(Near(Model.Geom(b).Start(), {3, 4}));
    EXPECT_TRUE(Near(Model.Geom(b).Mid(), {3, -3}));
}

TEST_F(CornerJoinTest, EndsAlreadyMeetingWithinTheToleranceSnapTogether) {
    const int a = Line({0, 0}, {10, 0.00005f});
    const int b = Line({10, 0}, {10, 10});
    JoinEntityCorner(Model, a, b, false);
    EXPECT_EQ(Model.Geom(a).EndY, 0);
    EXPECT_EQ(Model.Geom(b).StartY, 0);
}

TEST_F(CornerJoinTest, ExtendingToAnArcTakesTheCrossingAheadOrRefusesALinePointingAway) {
    const int circle = Circle({20, 0}, 5);
    SetMode(false, false, true);
    const int toward = Line({0, 0}, {2, 0});
    ExtendLineToEntity(Model, Table, toward, circle);
    EXPECT_TRUE(Near(Model.Geom(toward).End(), {15, 0}));

    EXPECT_TRUE(Messages.Texts.empty());
    // Directions either side of the first axis are nearly 2π apart as
    // numbers but point the same way.
    const int belowAxis = Line({0, 0}, {10, -0.01f});
    EXPECT_TRUE(PointsTowards(Model, belowAxis, {10, 0.01f}));
    EXPECT_FALSE(PointsTowards(Model, belowAxis, {10, 10.2f}));

    const int away = Line({0, 0}, {-2, 0});
    ExtendLineToEntity(Model, Table, away, circle);
    EXPECT_EQ(R().IntersectionCount, 0);
    EXPECT_TRUE(Near(Model.Geom(away).End(), {-2, 0}));
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Not towards the target"});

    // The shapes' extreme-point routines probe quietly.
    Model.Intersection.SuppressMessages = true;
    ExtendLineToEntity(Model, Table, away, circle);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(CornerJoinTest, ExtendingToALineOnlyReportsTheCrossingBetweenItsEnds) {
    const int a = Line({0, 0}, {2, 0});
    const int target = Line({10, -5}, {10, 5});
    const int shortTarget = Line({10, 1}, {10, 5});
    SetMode(false, false, true);
    ExtendLineToEntity(Model, Table, a, target);
    EXPECT_EQ(R().IntersectionCount, 1);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {10, 0}));
    EXPECT_TRUE(Near(Model.Geom(a).End(), {2, 0}));
    ExtendLineToEntity(Model, Table, a, shortTarget);
    EXPECT_EQ(R().IntersectionCount, 0);
}

}  // namespace
}  // namespace trunovo::design
