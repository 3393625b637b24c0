// Picking: which handle of which entity lies under the mouse, by the order
// of the passes (mid, then end and start entity by entity, then centre) and
// the per-pick exceptions for points, datums and fill seeds.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/mouse/mouse_picking.h"

namespace trunovo::design {
namespace {

struct MousePickingTest : DesignModelFixture {
    // An entity whose handle `which` (0 start, 1 end, 2 mid, 3 centre) is
    // the rectangle 10…20 × 10…20; its other handles lie far away.
    int WithHandle(int type, int which) {
        const int n = Add(type);
        for (ScreenRect& r : Model.Geom(n).HandleRects) r = {1000, 1000, 1010, 1010};
        Model.Geom(n).HandleRects[static_cast<std::size_t>(which)] = {10, 10, 20, 20};
        return n;
    }
    void Expect(int entity, int group, const char* text) {
        EXPECT_EQ(Model.Clicks.PickedEntity, entity);
        EXPECT_EQ(Model.Clicks.PickGroup, group);
        EXPECT_EQ(Model.Clicks.GeomPoint, text);
    }
};

TEST_F(MousePickingTest, AMidHandleBeatsEndHandlesAndEndBeatsStart) {
    for (int n = 1; n <= 6; ++n) Add(geom_type::LinearTraverse);
    const int second = 2;
    Model.Geom(second).HandleRects[1] = {10, 10, 20, 20};
    Model.Geom(second).HandleRects[0] = {10, 10, 20, 20};
    const int seventh = WithHandle(geom_type::LinearTraverse, 2);
    PickForDraw(Model, 15, 15);
    EXPECT_EQ(Model.Clicks.PickedEntity, seventh);
    EXPECT_EQ(Model.Clicks.PickGroup, pick_group::MidPoint);

    Model.Geom(seventh).Hidden = 1;
    PickForDraw(Model, 15, 15);
    EXPECT_EQ(Model.Clicks.PickedEntity, second);
    EXPECT_EQ(Model.Clicks.PickGroup, pick_group::EndPoint);
}

TEST_F(MousePickingTest, TheHandleTestIsStrictAndOnlyTheDrawingPlaneCounts) {
    const int n = WithHandle(geom_type::LinearTraverse, 2);
    // On the rectangle's edge: no hit.
    for (const auto& [x, y] : {std::pair{10, 15}, std::pair{20, 15}, std::pair{15, 10}, std::pair{15, 20}}) {
        Model.Clicks.PickedEntity = 99;
        PickForEdit(Model, x, y);
        Expect(99, pick_group::UserPoint, "USERPOINT");
    }
    PickForEdit(Model, 11, 19);
    Expect(n, pick_group::MidPoint, "MIDPOINT");

    Model.Geom(n).Plane = drawing_plane::XZ;
    PickForEdit(Model, 15, 15);
    EXPECT_EQ(Model.Clicks.PickGroup, pick_group::UserPoint);
    Model.Geom(n).Plane = drawing_plane::XY;
    Model.Geom(n).Erased = 1;
    PickForEdit(Model, 15, 15);
    EXPECT_EQ(Model.Clicks.PickGroup, pick_group::UserPoint);
}

// The result of a pick over one handle, per pick, type and handle.
struct HandleCase {
    int Type;
    int Handle;
    bool Selected;
    bool Fixed;
    int Draw, Select, Edit;
};

TEST_F(MousePickingTest, EachPickTreatsPointsDatumsAndSelectionItsOwnWay) {
    constexpr int S = pick_group::StartPoint, E = pick_group::EndPoint, M = pick_group::MidPoint,
                  C = pick_group::CentrePoint, U = pick_group::UserPoint;
    const HandleCase cases[] = {
        // A line: ends only of selected entities in Select and Edit.
        {geom_type::LinearTraverse, 1, false, false, E, U, U},
        {geom_type::LinearTraverse, 1, true, false, E, E, E},
        {geom_type::LinearTraverse, 0, true, false, S, S, S},
        {geom_type::LinearTraverse, 3, false, false, C, C, C},
        // A fixed entity keeps its ends but not its mid handle.
        {geom_type::LinearTraverse, 2, true, true, U, U, U},
        {geom_type::LinearTraverse, 1, true, true, E, E, E},
        // A point and a fill seed are their one point at either end.
        {geom_type::Point, 1, true, false, M, M, M},
        {geom_type::Point, 0, true, false, M, M, M},
        {geom_type::FillSeed, 0, true, false, M, M, M},
        // A datum: its end is its point outside Select, its start in Edit.
        {geom_type::Datum, 1, true, false, M, E, M},
        {geom_type::Datum, 0, true, false, S, S, M},
        // The active datum: only its start, as its point for drawing.
        {geom_type::ActiveDatum, 2, true, false, U, U, U},
        {geom_type::ActiveDatum, 1, true, false, U, U, U},
        {geom_type::ActiveDatum, 0, true, false, M, U, S},
        {geom_type::ActiveDatum, 3, true, false, U, U, U},
    };
    for (const HandleCase& c : cases) {
        Model.Entities.Clear();
        const int n = WithHandle(c.Type, c.Handle);
        Model.Geom(n).Selected = c.Selected;
        Model.Geom(n).Fixed = c.Fixed;
        PickForDraw(Model, 15, 15);
        EXPECT_EQ(Model.Clicks.PickGroup, c.Draw) << "draw, type " << c.Type << " handle " << c.Handle;
        PickForSelect(Model, 15, 15);
        EXPECT_EQ(Model.Clicks.PickGroup, c.Select) << "select, type " << c.Type << " handle " << c.Handle;
        EXPECT_EQ(Model.Clicks.GeomPoint, GeomPointText(c.Select));
        PickForEdit(Model, 15, 15);
        EXPECT_EQ(Model.Clicks.PickGroup, c.Edit) << "edit, type " << c.Type << " handle " << c.Handle;
        EXPECT_EQ(Model.Clicks.GeomPoint, GeomPointText(c.Edit));
    }
}

TEST_F(MousePickingTest, TheDrawPickLeavesGeomPointAlone) {
    WithHandle(geom_type::LinearTraverse, 2);
    Model.Clicks.GeomPoint = "ENDPOINT";
    PickForDraw(Model, 15, 15);
    EXPECT_EQ(Model.Clicks.GeomPoint, "ENDPOINT");
    EXPECT_EQ(Model.Clicks.PickGroup, pick_group::MidPoint);
}

}  // namespace
}  // namespace trunovo::design
