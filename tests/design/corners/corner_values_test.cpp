// The corner between two entities on the compensation side: its angle, the
// bisector and whether it is no corner at all; and whether a listed profile
// closes.
#include <gtest/gtest.h>

#include <cmath>

#include "design/corners/corner_fixture.h"
#include "design/panels/panel_commands.h"

namespace trunovo::design {
namespace {

using P = shared::Point2;
using shared::kPi;

struct CornerValuesTest : CornerFixture {};

TEST_F(CornerValuesTest, TheCornerAngleIsMeasuredOnTheCompensationSide) {
    struct Case {
        const char* what;
        P a1, a2, b2;
        // An anticlockwise arc about this centre as the second entity
        // instead of the line a2 → b2.
        bool arcB;
        P centreB;
        int compensation;
        float angle, bisector;
        bool straight;
    };
    const Case cases[] = {
        {"left turn, left compensation", {0, 0}, {10, 0}, {10, 10}, false, {}, 0, kPi / 2, 3 * kPi / 4, false},
        {"left turn, right compensation", {0, 0}, {10, 0}, {10, 10}, false, {}, 1, 3 * kPi / 2, 7 * kPi / 4, false},
        {"right turn, left compensation", {0, 0}, {10, 0}, {10, -10}, false, {}, 0, 3 * kPi / 2, kPi / 4, false},
        {"right turn, right compensation", {0, 0}, {10, 0}, {10, -10}, false, {}, 1, kPi / 2, 5 * kPi / 4, false},
        {"straight on, left", {0, 0}, {10, 0}, {20, 0}, false, {}, 0, kPi, 0, true},
        {"straight on, right", {0, 0}, {10, 0}, {20, 0}, false, {}, 1, kPi, 0, true},
        // The arc leaves (10, 0) heading up and right at 45°.
        {"line into an anticlockwise arc, left", {0, 0}, {10, 0}, {}, true, {0, 10}, 0, 3 * kPi / 4, 5 * kPi / 8,
         false},
        {"line into an anticlockwise arc, right", {0, 0}, {10, 0}, {}, true, {0, 10}, 1, 5 * kPi / 4, 13 * kPi / 8,
         false},
        // The arc about (10, 10) leaves (10, 0) heading straight on.
        {"line running on into a tangent arc", {0, 0}, {10, 0}, {}, true, {10, 10}, 0, kPi, 0, true},
    };
    for (const Case& c : cases) {
        const int a = Line(c.a1, c.a2);
        const int b = c.arcB ? Arc(geom_type::AnticlockwiseArc, c.centreB, Distance(c.centreB, c.a2), c.a2,
                                   {c.centreB.X, c.centreB.Y + Distance(c.centreB, c.a2)})
                             : Line(c.a2, c.b2);
        Model.ToolCompGroup = c.compensation;
        ComputeCornerTangents(Model, a, b);
        ComputeCornerBisector(Model);
        const CornerValues& v = Model.Corners;
        EXPECT_NEAR(v.CornerAngle, c.angle, 1e-5) << c.what;
        EXPECT_EQ(v.StraightCorner, c.straight) << c.what;
        // A straight corner's bisector is either perpendicular; skip it.
        if (!c.straight) EXPECT_NEAR(v.CornerBisector, c.bisector, 1e-5) << c.what;
    }
}

TEST_F(CornerValuesTest, AClockwiseArcIsLeftBackwardsAQuarterTurnFromItsEndRadius) {
    // Clockwise about the origin from (0, 10) to (10, 0): it arrives heading
    // down, so back along it is up; the line then goes on down.
    const int a = Arc(geom_type::ClockwiseArc, {0, 0}, 10, {0, 10}, {10, 0});
    const int b = Line({10, 0}, {10, -10});
    Model.ToolCompGroup = 0;
    ComputeCornerTangents(Model, a, b);
    ComputeCornerBisector(Model);
    EXPECT_NEAR(Model.Corners.IncomingBackAngle, kPi / 2, 1e-5);
    EXPECT_NEAR(Model.Corners.OutgoingAngle, 3 * kPi / 2, 1e-5);
    EXPECT_TRUE(Model.Corners.StraightCorner);
}

TEST_F(CornerValuesTest, AProfileIsClosedWhenItsEndsMeetWithinTheJoinToleranceEachWay) {
    struct Case {
        P lastEnd;
        bool closed;
    };
    // JoinTolerance 0.2 in X and in Y separately.
    const Case cases[] = {{{0, 0}, true}, {{0.15f, -0.15f}, true}, {{0.25f, 0}, false}, {{0, 0.25f}, false}};
    for (const Case& c : cases) {
        const int a = Line({0, 0}, {10, 0});
        const int b = Line({10, 0}, c.lastEnd);
        List({a, b});
        Model.Corners.ClosedProfile = !c.closed;
        CheckProfileClosed(Model);
        EXPECT_EQ(Model.Corners.ClosedProfile, c.closed) << c.lastEnd.X << ", " << c.lastEnd.Y;
    }
}

TEST_F(CornerValuesTest, ListedLinesThatAreNoEntityAreLeftOut) {
    const int a = Line({0, 0}, {10, 0});
    Model.ToolpathList.Lines = {std::to_string(a), "junk", "9999", " " + std::to_string(a)};
    EXPECT_EQ(ListedEntities(Model), (std::vector<int>{a, a}));
    EXPECT_EQ(ToolpathItemAt(Model, 0), a);
    EXPECT_EQ(ToolpathItemAt(Model, 1), 0);
}

TEST_F(CornerValuesTest, EnteringOffsetModeSetsTheCornerDistanceLeftCompensationAndShowsThePanel) {
    Model.ToolCompGroup = 1;
    Model.Corners.CornerDistance = 3;
    Model.Intersection.Mode = {true, false, true};
    Setup.Modes().OffsetGeomClick();
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::OffsetGeom));
    EXPECT_EQ(Model.Corners.CornerDistance, 10);
    EXPECT_EQ(Model.ToolCompGroup, 0);
    EXPECT_FALSE(Model.Intersection.Mode.UnboundedIntersect);
    EXPECT_TRUE(Model.Intersection.Mode.TrimIntersect);
    EXPECT_FALSE(Model.Intersection.Mode.ExtendIntersect);
    EXPECT_TRUE(Model.Entry.OffsetPanelVisible);
}

}  // namespace
}  // namespace trunovo::design
