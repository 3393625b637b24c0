// The geometric choices of the trim and corner code: close angles, a point
// between two others, and which of two picks is nearer.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/pick_tests.h"

namespace trunovo::design {
namespace {

using PickChoices = DesignModelFixture;

TEST_F(PickChoices, AnglesAreCloseOnlyWithinTheToleranceStrictly) {
    Model.DrawingTolerance = 0.01f;
    EXPECT_TRUE(AreAnglesClose(Model, 0, 0, 10, 0, 5, 5, 15, 5));
    // atan(0.05/10) = 0.005 rad apart.
    EXPECT_TRUE(AreAnglesClose(Model, 0, 0, 10, 0, 0, 0, 10, 0.05f));
    // atan(0.2/10) = 0.02 rad apart.
    EXPECT_FALSE(AreAnglesClose(Model, 0, 0, 10, 0, 0, 0, 10, 0.2f));
    EXPECT_FALSE(AreAnglesClose(Model, 0, 0, 10, 0, 10, 0, 0, 0));
}

TEST_F(PickChoices, PointBetweenAcceptsTheSegmentAndItsEndsWithinTolerance) {
    Model.DrawingTolerance = 0.001f;
    struct Case {
        shared::Point2 a;
        bool between;
    };
    const shared::Point2 b{0, 0}, c{10, 0};
    const Case cases[] = {{{5, 0}, true},      {{0, 0}, true},    {{10, 0}, true},   {{10.0005f, 0}, true},
                          {{10.01f, 0}, false}, {{-0.5f, 0}, false}, {{12, 0}, false}};
    for (const Case& k : cases) EXPECT_EQ(IsPointBetween(Model, k.a, b, c), k.between) << k.a.X;
}

TEST_F(PickChoices, PickNearerByCityBlockToTheEndPoint) {
    const int n = Add(geom_type::LinearTraverse);
    Model.Geom(n).EndX = 10;
    Model.Geom(n).EndY = 0;
    // |dx| + |dy|: (7, 2) is 5 away, (10, 4.5) is 4.5 away.
    Model.PickTestP = {7, 2};
    Model.PickTestQ = {10, 4.5f};
    EXPECT_FALSE(IsPickNearerStart(Model, n));
    EXPECT_FALSE(IsPickNearerStartForTrim(Model, n));
    Model.PickTestQ = {10, 5.5f};
    EXPECT_TRUE(IsPickNearerStart(Model, n));
    EXPECT_TRUE(IsPickNearerStartForTrim(Model, n));
    // Equally near is not nearer.
    Model.PickTestQ = {10, 5};
    EXPECT_FALSE(IsPickNearerStart(Model, n));
}

TEST_F(PickChoices, PickNearerToTheArcStartByTheAngleFromTheCentre) {
    const int n = Add(geom_type::AnticlockwiseArc);
    TGeom& arc = Model.Geom(n);
    arc.StartX = 5;  // 0 degrees about the origin
    arc.StartY = 0;
    Model.PickTestP = {0, 5};   // 90 degrees
    Model.PickTestQ = {-5, 0};  // 180 degrees
    EXPECT_TRUE(IsPickNearerArcStart(Model, n));
    // 315 degrees is further from 0 than 180 is: no wrap-round.
    Model.PickTestQ = {3.5f, -3.5f};
    EXPECT_TRUE(IsPickNearerArcStart(Model, n));
    Model.PickTestP = {3.5f, -3.5f};
    Model.PickTestQ = {-5, 0};
    EXPECT_FALSE(IsPickNearerArcStart(Model, n));
}

}  // namespace
}  // namespace trunovo::design
