// Reversing entities: rectangles by the picked handle, arc kinds and names,
// pockets and circles, picture items, and a line reversed twice.
#include <gtest/gtest.h>

#include <cstring>

#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"
#include "design/mouse/reverse_entity.h"

namespace trunovo::design {
namespace {

// Checks that ReverseEntity turns an entity round in place. Each test adds entities to the
// fixture's model, reverses one by its number and reads that same entity back. A rectangle turns
// by the handle last picked, so its test sets Model.Clicks.PickGroup before each call.
struct ReverseEntityTest : DesignModelFixture {};

// Compares without tolerance: reversing swaps stored floats, so nothing may be rounded on the way.
void ExpectPoint(shared::Point2 p, float x, float y) {
    EXPECT_EQ(p.X, x);
    EXPECT_EQ(p.Y, y);
}

TEST_F(ReverseEntityTest, ARectangleIsMirroredLeftRightAtItsStartHandleElseTopBottom) {
    AddRectangle(Model, 0, 0, 40, 20);
    const int n = Model.EntityCount();
    Model.Clicks.PickGroup = pick_group::StartPoint;
    ReverseEntity(Model, n);
    ExpectPoint(Model.Geom(n).Start(), 40, 0);
    ExpectPoint(Model.Geom(n).End(), 0, 20);

    // Starts from the result above, (40, 0) to (0, 20): swapping only the Y values gives (40, 20)
    // to (0, 0).
    Model.Clicks.PickGroup = pick_group::EndPoint;
    ReverseEntity(Model, n);
    ExpectPoint(Model.Geom(n).Start(), 40, 20);
    ExpectPoint(Model.Geom(n).End(), 0, 0);

    // A rectangle of no width cannot turn left-right: it turns top-bottom.
    AddRectangle(Model, 5, 0, 5, 20);
    // Asks for left-right again, but both X values are 5, so that swap would leave the rectangle
    // as it was.
    Model.Clicks.PickGroup = pick_group::StartPoint;
    ReverseEntity(Model, n + 1);
    ExpectPoint(Model.Geom(n + 1).Start(), 5, 20);
    ExpectPoint(Model.Geom(n + 1).End(), 5, 0);
}

TEST_F(ReverseEntityTest, ALineReversedTwiceIsExactlyAsBefore) {
    AddTraverse(Model, {1.25f, -3}, {7, 11.5f});
    const int n = Model.EntityCount();
    TGeom& g = Model.Geom(n);
    g.OffsetSide = 1;
    // The two rectangles differ in every side, so a Left of 5 in the first proves that the handles
    // moved with their ends.
    g.HandleRects[0] = {1, 2, 3, 4};
    g.HandleRects[1] = {5, 6, 7, 8};
    // A copy, because g refers to the entity in the model and changes with it.
    const TGeom before = g;
    ReverseEntity(Model, n);
    ExpectPoint(g.Start(), before.EndX, before.EndY);
    ExpectPoint(g.End(), before.StartX, before.StartY);
    EXPECT_EQ(g.StartAngle, before.EndAngle);
    EXPECT_EQ(g.EndAngle, before.StartAngle);
    EXPECT_EQ(g.OffsetSide, 2);
    EXPECT_EQ(g.HandleRects[0].Left, 5);
    ReverseEntity(Model, n);
    // Compares eleven floats in a row from StartX, byte for byte. It relies on their order in
    // TGeom: a field put among them changes what is compared.
    EXPECT_EQ(std::memcmp(&g.StartX, &before.StartX, sizeof(float) * 11), 0) << "points, mid, radius, angles and centre";
    EXPECT_EQ(g.OffsetSide, 1);
    EXPECT_EQ(g.HandleRects[0].Left, 1);
    EXPECT_EQ(g.GeomType, before.GeomType);
}

TEST_F(ReverseEntityTest, ArcsAndLeadArcsTakeTheKindOfTheOtherWay) {
    struct Case {
        int From, To;
        const char* Name;
    };
    // Each pair of kinds is listed in both directions. Names must match to the letter, including
    // the differing capitals of "Toolcompright" and "ToolCompright".
    const Case cases[] = {{2, 3, "Anti Clockwise Arc"},   {3, 2, "Clockwise Arc"},
                          {17, 19, "Leadin Toolcompleft"}, {19, 17, "Leadin Toolcompright"},
                          {18, 20, "Leadout Toolcompleft"}, {20, 18, "Leadout ToolCompright"}};
    for (const Case& c : cases) {
        const int n = Add(c.From);
        TGeom& g = Model.Geom(n);
        // Only one coordinate of each end is set: the arc runs from (1, 0) to (0, 2), so its new
        // start is (0, 2).
        g.StartX = 1;
        g.EndY = 2;
        g.StartAngle = 0.5f;
        g.EndAngle = 2.5f;
        ReverseEntity(Model, n);
        EXPECT_EQ(g.GeomType, c.To) << c.From;
        EXPECT_EQ(g.TypeName, c.Name) << c.From;
        EXPECT_EQ(g.StartAngle, 2.5f);
        EXPECT_EQ(g.EndAngle, 0.5f);
        ExpectPoint(g.Start(), 0, 2);
    }
}

TEST_F(ReverseEntityTest, PocketsAndCirclesTurnIntoEachOtherAndPictureItemsOnlySwapTheirSide) {
    const int pocket = Add(geom_type::CircularPocket);
    const int circle = Add(geom_type::Circle);
    ReverseEntity(Model, pocket);
    ReverseEntity(Model, circle);
    EXPECT_EQ(Model.Geom(pocket).GeomType, geom_type::Circle);
    EXPECT_EQ(Model.Geom(circle).GeomType, geom_type::CircularPocket);

    AddToolBitmapItem(Model, 0, 0, 10, 5);
    TGeom& item = Model.Geom(Model.EntityCount());
    // Starts at side 2, where the line test starts at 1, so both directions of the swap are
    // covered.
    item.OffsetSide = 2;
    const TGeom before = item;
    ReverseEntity(Model, Model.EntityCount());
    EXPECT_EQ(item.OffsetSide, 1);
    ExpectPoint(item.Start(), before.StartX, before.StartY);
    EXPECT_EQ(item.StartAngle, before.StartAngle);
}

}  // namespace
}  // namespace trunovo::design
