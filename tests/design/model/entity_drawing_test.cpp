// The circle intersection of the plane geometry, run over real arcs of the
// entity table: only crossings that lie on both arcs are kept.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {
namespace {

using EntityCrossings = DesignModelFixture;

TEST_F(EntityCrossings, IntersectCirclesKeepsOnlyCrossingsOnBothArcs) {
    // Upper half circle about (0, 0), radius 5. The circle about (6, 0) of
    // the same radius crosses it at (3, 4) and (3, -4).
    Model.Modes.DrawTool = 11;
    AddArcBy2Points(Model, {5, 0}, {-5, 0});
    const int upper = Model.EntityCount();
    AddArcBy2Points(Model, {11, 0}, {1, 0});
    const int secondUpper = Model.EntityCount();
    AddArcBy2Points(Model, {1, 0}, {11, 0});
    const int secondLower = Model.EntityCount();

    shared::PlaneGeometry& geometry = Model.PrepareArcScratch();
    geometry.IntersectCircles(upper, secondUpper, 0, 0, 5, 6, 0, 5);
    ASSERT_EQ(geometry.IntersectionCount, 1);
    EXPECT_NEAR(geometry.IntersectionPoint1.X, 3, 1e-4);
    EXPECT_NEAR(geometry.IntersectionPoint1.Y, 4, 1e-4);

    // Each crossing lies on one arc only.
    geometry.IntersectCircles(upper, secondLower, 0, 0, 5, 6, 0, 5);
    EXPECT_EQ(geometry.IntersectionCount, 0);

    // Unbounded, the full circles' crossings all stand.
    Model.IntersectMode.AcceptEveryCrossing = true;
    geometry.IntersectCircles(upper, secondLower, 0, 0, 5, 6, 0, 5);
    EXPECT_EQ(geometry.IntersectionCount, 2);
}

TEST_F(EntityCrossings, TheDrawingShowsEntitiesAndNothingOutsideTheStore) {
    AddCircle(Model, 1, 2, 3);
    const shared::GeometryDrawing& drawing = *Model.PrepareArcScratch().Drawing;
    const shared::GeometryEntity circle = drawing.Entity(1);
    EXPECT_EQ(circle.Type, geom_type::Circle);
    EXPECT_FLOAT_EQ(circle.Centre.X, 1);
    EXPECT_FLOAT_EQ(circle.Centre.Y, 2);
    EXPECT_FLOAT_EQ(circle.Radius, 3);
    EXPECT_FLOAT_EQ(circle.Start.X, 4);
    EXPECT_EQ(drawing.Entity(0).Type, -1);
    EXPECT_EQ(drawing.Entity(2).Type, -1);
}

}  // namespace
}  // namespace trunovo::design
