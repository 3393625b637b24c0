// The kernel's crossings: two infinite lines, two line entities under each
// mode, a line with a circle or arc (tangency, order, end preference, the
// on-entity tests), two circles, and the pair codes.
#include <gtest/gtest.h>

#include <cmath>

#include "design/intersection/intersection_kernel.h"
#include "design/intersection/kernel_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

// The tests add entities, choose a mode, call one kernel routine and read the outcome through R(),
// which refers to the model's single set of intersection results. That set outlives the call: some
// outcomes overwrite only part of it, so several tests plant values first or rely on those of the
// call before. In the statuses checked here, 2 goes with one solution, 3 with two, 4 with none and
// 5 with a line of no length.
struct KernelTest : KernelFixture {};

TEST_F(KernelTest, InfiniteLinesCrossParallelOrMeetAtTheFirstLinesStart) {
    struct Case {
        const char* what;
        P a1, a2, b1, b2;
        P crossing;
        bool found, parallel, beyond;
        int status;
    };
    // Status 77 stands for "left as it was".
    const Case cases[] = {
        {"in the middle", {0, 0}, {10, 0}, {5, -5}, {5, 5}, {5, 0}, true, false, false, 2},
        {"exactly at A1 is not found", {0, 0}, {10, 0}, {0, -5}, {0, 5}, {0, 0}, false, false, false, 4},
        {"beyond A2", {0, 0}, {10, 0}, {15, -5}, {15, 5}, {15, 0}, true, false, true, 2},
        {"at A2 counts as beyond", {0, 0}, {10, 0}, {10, -5}, {10, 5}, {10, 0}, true, false, true, 2},
        {"parallel: A2, status kept", {0, 0}, {10, 0}, {0, 5}, {10, 5}, {10, 0}, true, true, false, 77},
    };
    for (const Case& c : cases) {
        // Planted anew for each case, because the parallel case must leave the status alone and
        // would otherwise show the one from the case before.
        Model.Intersection.IntersectionStatus = 77;
        IntersectLines(Model, c.a1, c.a2, c.b1, c.b2);
        EXPECT_TRUE(Near(R().LineCrossing, c.crossing)) << c.what;
        EXPECT_EQ(R().GeometryFound, c.found) << c.what;
        EXPECT_EQ(R().LinesParallel, c.parallel) << c.what;
        EXPECT_EQ(R().IntersectionStatus, c.status) << c.what;
        // The parallel case makes no claim about this flag, so its value in the table is not
        // compared.
        if (!c.parallel) {
            EXPECT_EQ(R().CrossingBeyondEnd, c.beyond) << c.what;
        }
    }
}

TEST_F(KernelTest, LineEntitiesAreCheckedOnTheirSegmentsUnlessExtending) {
    // Line a covers x from 0 to 10. The others cross it at 4, end on it at 6, cross its extension
    // at 20, or run beside it.
    const int a = Line({0, 0}, {10, 0});
    const int crossing = Line({4, -3}, {4, 3});
    const int tee = Line({6, 5}, {6, 0});
    const int short_ = Line({20, -3}, {20, 3});
    const int parallel = Line({0, 2}, {5, 2});

    // The three flags are unbounded, trim and extend, in that order.
    SetMode(false, true, false);
    IntersectEntityLines(Model, a, crossing);
    EXPECT_EQ(R().IntersectionCount, 1);
    EXPECT_EQ(R().IntersectionStatus, 2);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {4, 0}));
    EXPECT_FALSE(R().AtEndOfFirst);
    EXPECT_FALSE(R().AtEndOfSecond);

    // The tee's end lies on a: only the second is at its end.
    IntersectEntityLines(Model, a, tee);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {6, 0}));
    EXPECT_FALSE(R().AtEndOfFirst);
    EXPECT_TRUE(R().AtEndOfSecond);

    // Off a's segment: not found, and count and points stay.
    IntersectEntityLines(Model, a, short_);
    // The lines would cross at (20, 0), 10 past a's end. The point still holds the tee's (6, 0),
    // so it means nothing until GeometryFound has been read.
    EXPECT_FALSE(R().GeometryFound);
    EXPECT_EQ(R().IntersectionStatus, 4);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {6, 0}));

    SetMode(false, false, true);
    // The same pair now succeeds: (20, 0) lies on the second line, and only a has to be lengthened
    // to reach it.
    IntersectEntityLines(Model, a, short_);
    EXPECT_TRUE(R().GeometryFound);
    EXPECT_EQ(R().IntersectionCount, 1);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {20, 0}));
    // End flags belong to trimming only.
    EXPECT_FALSE(R().AtEndOfSecond);

    // Parallel lines under ExtendIntersect: one solution, at a's end.
    IntersectEntityLines(Model, a, parallel);
    EXPECT_TRUE(R().LinesParallel);
    EXPECT_EQ(R().IntersectionCount, 1);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {10, 0}));
}

TEST_F(KernelTest, ALineGrazingACircleWithinTheToleranceTouchesItAtTheFootOfThePerpendicular) {
    const int circle = Circle({2, 3}, 5);
    SetMode(true, false, false);
    // Just outside and just inside the radius, by less than the drawing's
    // accuracy (0.0001), on a slant line: the foot of the perpendicular from
    // the centre onto the line.
    const float angle = 0.6f;
    // The unit vector from the centre to the foot; turned by a quarter it gives the line's
    // direction, so the line stands square to the radius there.
    const P normal{std::cos(angle), std::sin(angle)};
    const P along{-normal.Y, normal.X};
    // Without the tolerance the first distance would give no crossing and the second two: 5.0
    // squared less 4.99994 squared is about 0.0006, a half chord of about 0.024 to either side of
    // the foot.
    for (float distance : {5.00006f, 4.99994f}) {
        const P foot{2 + distance * normal.X, 3 + distance * normal.Y};
        const int line = Line({foot.X - 20 * along.X, foot.Y - 20 * along.Y}, {foot.X + 20 * along.X, foot.Y + 20 * along.Y});
        IntersectEntities(Model, line, circle, Model.Geom(line).Start(), Model.Geom(line).End(), {2, 3}, 5);
        EXPECT_EQ(R().IntersectionCount, 1) << distance;
        EXPECT_EQ(R().IntersectionStatus, 2) << distance;
        EXPECT_TRUE(Near(R().IntersectionPoint1, foot, 2e-4f)) << distance;
    }
    // Clearly apart, by ten times the accuracy: no point.
    const int apart = Line({-20, 8.001f}, {20, 8.001f});
    IntersectEntities(Model, apart, circle, Model.Geom(apart).Start(), Model.Geom(apart).End(), {2, 3}, 5);
    EXPECT_EQ(R().IntersectionCount, 0);
    EXPECT_EQ(R().IntersectionStatus, 4);
}

TEST_F(KernelTest, TwoCrossingsPutTheOneMetFirstAsPointTwoAndADegenerateLineChangesNothing) {
    const int circle = Circle({0, 0}, 5);
    const int line = Line({-10, 3}, {10, 3});
    SetMode(true, false, false);
    // At y = 3 the circle is cut at x = -4 and x = 4, since 25 - 9 = 16. Running left to right,
    // the line meets -4 first, and that one goes into point 2.
    IntersectEntities(Model, line, circle, {-10, 3}, {10, 3}, {0, 0}, 5);
    EXPECT_EQ(R().IntersectionCount, 2);
    EXPECT_EQ(R().IntersectionStatus, 3);
    EXPECT_TRUE(Near(R().IntersectionPoint2, {-4, 3}));
    EXPECT_TRUE(Near(R().IntersectionPoint1, {4, 3}));

    // Both flags are raised by hand so that a routine which cleared them would be noticed.
    Model.Intersection.AtEndOfFirst = true;
    Model.Intersection.AtEndOfSecond = true;
    // This has to be a copy: R() returns a reference to the live results, which would only be
    // compared with themselves.
    const IntersectionResults before = R();
    // The points passed in decide, not the entity: the line itself is 20 long, yet equal points
    // give status 5.
    IntersectEntities(Model, line, circle, {1, 1}, {1, 1}, {0, 0}, 5);
    EXPECT_EQ(R().IntersectionStatus, 5);
    EXPECT_EQ(R().IntersectionCount, 2);
    EXPECT_TRUE(Near(R().IntersectionPoint1, before.IntersectionPoint1));
    EXPECT_TRUE(Near(R().IntersectionPoint2, before.IntersectionPoint2));
    EXPECT_TRUE(R().AtEndOfFirst);
    EXPECT_TRUE(R().AtEndOfSecond);
}

TEST_F(KernelTest, TrimmingPrefersEndPointsOfTheCircleThenOfTheLineThenPointsOnBoth) {
    struct Case {
        const char* what;
        P lineStart, lineEnd;
        // Polar angle of the circle's start (and end).
        float circleStart;
        int count;
        P point;
        bool atEndOfFirst, atEndOfSecond;
    };
    // Starts the circle at (0, 5), away from the x axis on which the lines lie, so that neither
    // crossing is an end of the circle.
    const float up = shared::kHalfPi;
    // The crossings are (-5, 0) and (5, 0) throughout. An end point wins alone even if the other
    // crossing is on the line too: from (-5, 0) to (10, 0) both are, but only the line's start is
    // kept. Without an end point, what counts is which crossings the segment covers: 0 to 10 has
    // one, -10 to 10 both, -3 to 3 neither.
    const Case cases[] = {
        {"(b) the circle's start", {-10, 0}, {10, 0}, 0, 1, {5, 0}, false, true},
        {"(a) the circle's start met first", {10, 0}, {-10, 0}, 0, 1, {5, 0}, false, true},
        {"(c) the line's start", {-5, 0}, {10, 0}, up, 1, {-5, 0}, true, false},
        {"(d) the line's end", {-10, 0}, {5, 0}, up, 1, {5, 0}, true, false},
        {"only one on the line", {0, 0}, {10, 0}, up, 1, {5, 0}, false, false},
        {"both on both", {-10, 0}, {10, 0}, up, 2, {5, 0}, false, false},
        {"none on the line", {-3, 0}, {3, 0}, up, 0, {5, 0}, false, false},
    };
    for (const Case& c : cases) {
        const int circle = Circle({0, 0}, 5, c.circleStart);
        const int line = Line(c.lineStart, c.lineEnd);
        SetMode(false, true, false);
        IntersectEntities(Model, line, circle, c.lineStart, c.lineEnd, {0, 0}, 5);
        EXPECT_EQ(R().IntersectionCount, c.count) << c.what;
        // With no solution the point is not compared, so the last row's value has no effect.
        if (c.count > 0) {
            EXPECT_TRUE(Near(R().IntersectionPoint1, c.point)) << c.what;
        }
        if (c.count == 0) {
            EXPECT_EQ(R().IntersectionStatus, 4) << c.what;
        }
        EXPECT_EQ(R().AtEndOfFirst, c.atEndOfFirst) << c.what;
        EXPECT_EQ(R().AtEndOfSecond, c.atEndOfSecond) << c.what;
    }
}

TEST_F(KernelTest, ExtendingKeepsTheCrossingsOnTheArcWhereverTheLineEnds) {
    // Anticlockwise from the bottom to the top through the right: (5, 0) is
    // on it, (-5, 0) is not.
    const int arc = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, {0, -5}, {0, 5});
    // Extended to the right, this line reaches (-5, 0) first, but that is off the arc, so only (5,
    // 0) may remain.
    const int farLine = Line({-10, 0}, {-8, 0});
    SetMode(false, false, true);
    IntersectEntities(Model, farLine, arc, {-10, 0}, {-8, 0}, {0, 0}, 5);
    EXPECT_EQ(R().IntersectionCount, 1);
    EXPECT_TRUE(Near(R().IntersectionPoint1, {5, 0}));

    // Trimming wants it on the line as well.
    SetMode(false, true, false);
    // The point (5, 0) is still on the arc but 13 past the line's end at x = -8.
    IntersectEntities(Model, farLine, arc, {-10, 0}, {-8, 0}, {0, 0}, 5);
    EXPECT_EQ(R().IntersectionCount, 0);
    EXPECT_EQ(R().IntersectionStatus, 4);
}

TEST_F(KernelTest, CirclesCrossThroughThePlaneGeometryAndUnboundedLeavesTheEndFlags) {
    // The centres are 8 apart with equal radii, so the crossings lie halfway, at x = 4, and at y =
    // 3 and -3, since 25 - 16 = 9.
    const int a = Circle({0, 0}, 5);
    const int b = Circle({8, 0}, 5);
    Model.Intersection.AtEndOfFirst = true;
    SetMode(true, false, false);
    IntersectEntityCircles(Model, a, b);
    EXPECT_EQ(R().IntersectionCount, 2);
    EXPECT_EQ(R().IntersectionStatus, 3);
    EXPECT_TRUE(R().GeometryFound);
    // Either crossing may come first; the checks below make sure that the other is not the same
    // one again.
    EXPECT_TRUE(Near(R().IntersectionPoint1, {4, 3}) || Near(R().IntersectionPoint1, {4, -3}));
    EXPECT_NEAR(std::fabs(R().IntersectionPoint2.Y), 3, 1e-4);
    EXPECT_NE(R().IntersectionPoint1.Y, R().IntersectionPoint2.Y);
    EXPECT_TRUE(R().AtEndOfFirst);

    // The centres are 30 apart and the radii add up to 10. The call before left GeometryFound
    // true, so it must be cleared here.
    const int apart = Circle({30, 0}, 5);
    IntersectEntityCircles(Model, a, apart);
    EXPECT_EQ(R().IntersectionCount, 0);
    EXPECT_EQ(R().IntersectionStatus, 4);
    EXPECT_FALSE(R().GeometryFound);
}

TEST_F(KernelTest, PairsAreClassifiedByTheirTypes) {
    constexpr int none = entity_pair::None;
    struct Case {
        int first, second, code;
    };
    // The order within a pair matters: 0 then 2 is code 3, while 2 then 0 is 6. Types 0 and 1 are
    // not interchangeable either: 0 then 4 gives 1 but 1 then 4 gives none, and with 4 first it is
    // the other way round.
    const Case cases[] = {
        {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {0, 2, 3}, {1, 3, 3}, {0, 5, 3}, {1, 16, 3}, {0, 6, 2}, {1, 6, 2},
        {0, 4, 1}, {1, 4, none}, {2, 0, 6}, {16, 1, 6}, {3, 5, 5}, {5, 16, 5}, {2, 6, 7}, {2, 4, none}, {6, 0, none},
        {6, 1, 1}, {6, 3, 4}, {6, 6, 0}, {6, 4, none}, {4, 1, 1}, {4, 0, none}, {14, 2, none}, {4, 4, none},
    };
    for (const Case& c : cases) {
        const int a = Add(c.first);
        const int b = Add(c.second);
        EXPECT_EQ(ClassifyEntityPair(Model, a, b), c.code) << c.first << " then " << c.second;
        // All pairs share one model, so the flag must be written on each call: 5 then 16 sets it,
        // and the next row, 2 then 6, must find it false again.
        EXPECT_EQ(R().BothCircles, (c.first == 5 || c.first == 16) && (c.second == 5 || c.second == 16))
            << c.first << " then " << c.second;
    }
}

}  // namespace
}  // namespace trunovo::design
