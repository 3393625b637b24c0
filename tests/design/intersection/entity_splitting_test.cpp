// The splitting routines: which piece keeps the entity's number, which are
// appended copies of the whole record, and circles opened into arcs.
#include <gtest/gtest.h>

#include <string>

#include "design/intersection/entity_splitting.h"
#include "design/intersection/kernel_fixture.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;

// Each test draws an entity, calls one splitting routine on it and reads the pieces back by
// number. The newest entity's number equals EntityCount(), so appended copies must be found
// directly after the entity just drawn. Which piece stays under the old number differs between
// lines and arcs, and that choice decides what a reference by number points to afterwards.
struct SplittingTest : KernelFixture {
    // A line whose record carries marks a copy must keep.
    int MarkedLine(P start, P end) {
        const int n = Line(start, end);
        Model.Geom(n).Colour = 255;
        Model.Geom(n).Layer = "PROFILE";
        return n;
    }
    void ExpectEnds(int n, P start, P end, const char* what) {
        EXPECT_TRUE(Near(Model.Geom(n).Start(), start)) << what << " start of " << n;
        EXPECT_TRUE(Near(Model.Geom(n).End(), end)) << what << " end of " << n;
    }
};

TEST_F(SplittingTest, LinesAreCutIntoPiecesThatKeepTheRecordAndTheirDerivedValues) {
    const int line = MarkedLine({0, 0}, {10, 0});
    // The original keeps the far piece, 4 to 10, and the copy takes 0 to 4. Both midpoints must be
    // worked out again: (4 + 10) / 2 = 7 and (0 + 4) / 2 = 2, not the uncut line's 5.
    SplitLineAtPoint(Model, line, {4, 0});
    ASSERT_EQ(Model.EntityCount(), line + 1);
    ExpectEnds(line + 1, {0, 0}, {4, 0}, "copy");
    ExpectEnds(line, {4, 0}, {10, 0}, "itself");
    EXPECT_TRUE(Near(Model.Geom(line).Mid(), {7, 0}));
    EXPECT_TRUE(Near(Model.Geom(line + 1).Mid(), {2, 0}));
    EXPECT_EQ(Model.Geom(line + 1).Colour, 255);
    EXPECT_EQ(std::string(Model.Geom(line + 1).Layer), "PROFILE");

    const int other = MarkedLine({0, 5}, {10, 5});
    // The point farther from the start is passed first, so the routine has to order the two
    // itself. The original keeps the middle piece.
    SplitLineAtTwoPoints(Model, other, {7, 5}, {3, 5});
    ASSERT_EQ(Model.EntityCount(), other + 2);
    ExpectEnds(other + 1, {0, 5}, {3, 5}, "copy 1");
    ExpectEnds(other + 2, {7, 5}, {10, 5}, "copy 2");
    ExpectEnds(other, {3, 5}, {7, 5}, "itself");
}

TEST_F(SplittingTest, CirclesBecomeArcsOfTheirDirection) {
    struct Case {
        int circle, arc;
        const char* name;
    };
    for (const Case& c : {Case{geom_type::CircularPocket, geom_type::ClockwiseArc, "Clockwise Arc"},
                          Case{geom_type::Circle, geom_type::AnticlockwiseArc, "Anti Clockwise Arc"}}) {
        const int plain = Circle({0, 0}, 5, 0, c.circle);
        CircleToArc(Model, plain);
        EXPECT_EQ(Model.Geom(plain).GeomType, c.arc);

        const int swept = Circle({0, 0}, 5, 0, c.circle);
        CircleToArcWithSweep(Model, swept, {0, 5});
        EXPECT_EQ(Model.Geom(swept).GeomType, c.arc);
        EXPECT_EQ(std::string(Model.Geom(swept).TypeName), c.name);
        // Start and end coincide, so the points alone cannot tell a full turn from no sweep. The
        // angles below carry it, and their order gives the direction.
        ExpectEnds(swept, {0, 5}, {0, 5}, "full arc");
        const bool clockwise = c.arc == geom_type::ClockwiseArc;
        EXPECT_EQ(Model.Geom(swept).StartAngle, clockwise ? 0 : shared::kTwoPi);
        EXPECT_EQ(Model.Geom(swept).EndAngle, clockwise ? shared::kTwoPi : 0);
        EXPECT_TRUE(Near(Model.Geom(swept).Mid(), {0, -5}));

        // The post-process trace gives the end first, then the start.
        const int traced = Circle({0, 0}, 5, 0, c.circle);
        CircleToArcWithEnds(Model, traced, {0, -5}, {5, 0});
        EXPECT_EQ(Model.Geom(traced).GeomType, c.arc);
        EXPECT_EQ(std::string(Model.Geom(traced).TypeName), c.name);
        // The middle of 90 degrees clockwise lies at -45 degrees, that of 270 anticlockwise at
        // 135; 5 * cos 45 = 3.535534.
        ExpectEnds(traced, {5, 0}, {0, -5}, "traced");
        // Clockwise the short way down, anticlockwise the long way round.
        EXPECT_TRUE(Near(Model.Geom(traced).Mid(), clockwise ? P{3.535534f, -3.535534f} : P{-3.535534f, 3.535534f}));

        const int halves = Circle({0, 0}, 5, 0, c.circle);
        // The original runs from the second point to the first, the copy from the first to the
        // second, so the two halves close the circle.
        SplitCircleAtTwoPoints(Model, halves, {0, 5}, {0, -5});
        ASSERT_EQ(Model.EntityCount(), halves + 1);
        EXPECT_EQ(Model.Geom(halves + 1).GeomType, c.arc);
        ExpectEnds(halves, {0, -5}, {0, 5}, "itself");
        ExpectEnds(halves + 1, {0, 5}, {0, -5}, "copy");
    }
}

TEST_F(SplittingTest, ArcsAreCutAtOnePointOrAtTheTwoSolutionsInTheirOwnOrder) {
    // Anticlockwise from (5, 0) to (-5, 0) over the top.
    const P right{5, 0}, left{-5, 0};
    const P at60{2.5f, 4.330127f}, at120{-2.5f, 4.330127f};
    const int arc = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, right, left);
    // Unlike a line, an arc cut once keeps its first piece. That piece sweeps 0 to 60 degrees, so
    // its midpoint is at 30: (5 * cos 30, 5 * sin 30) = (4.330127, 2.5).
    SplitArcAtPoint(Model, arc, at60);
    ExpectEnds(arc, right, at60, "itself");
    ExpectEnds(arc + 1, at60, left, "copy");
    EXPECT_TRUE(Near(Model.Geom(arc).Mid(), {4.330127f, 2.5f}));

    // The two solutions in either order: the one nearer the start ends the
    // first piece.
    for (const bool swapped : {false, true}) {
        const int n = Arc(geom_type::AnticlockwiseArc, {0, 0}, 5, right, left);
        // The routine reads its cuts from the model's intersection results, not from arguments, so
        // both must be set before the call.
        Model.Intersection.IntersectionPoint1 = swapped ? at60 : at120;
        Model.Intersection.IntersectionPoint2 = swapped ? at120 : at60;
        SplitArcAtTwoPoints(Model, n);
        ASSERT_EQ(Model.EntityCount(), n + 2);
        ExpectEnds(n + 1, right, at60, "copy 1");
        ExpectEnds(n, at60, at120, "itself");
        ExpectEnds(n + 2, at120, left, "copy 2");
    }
}

}  // namespace
}  // namespace trunovo::design
