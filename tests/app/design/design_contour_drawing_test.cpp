// The design window's drawing model as the contour cycle's geometry engine:
// the cycle's sheet starts empty in the XY plane, the design window's own
// offset command offsets the contour to the side asked for, and the user's
// drawing, its selection, plane and edits come back exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/ui/design/design_contour_drawing.h"
#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"
#include "shared/messages/message_table.h"

namespace trunovo::app {
namespace {

using interpreter::ContourSide;

struct ContourDrawingFixture : design::DesignModelFixture {
    ContourDrawingFixture() {
        design::AddTraverse(Model, {1, 2}, {3, 4});
        Model.Geom(1).Selected = 1;
        Model.Geom(1).Colour = 65280;
        Model.ToolpathList.Add(1);
        Model.CurrentPlane = design::drawing_plane::XZ;
        Model.Edits.OffsetEdit = "7";
        Model.ToolCompGroup = 1;
        drawing.OnShowDrawing = [this] { ++shown; };
    }

    // The lead-in and the clockwise square (0, 0) (0, 40) (40, 40) (40, 0).
    void DrawSquare() {
        drawing.AddLine(false, {-20, -20}, {0, 0});
        const shared::Point2 corners[] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) drawing.AddLine(false, corners[i], corners[i + 1]);
    }

    shared::MessageTable messages;
    DesignContourDrawing drawing{Model, messages};
    int shown = 0;
};

// Left of a clockwise square is outside: every offset line lies on one of
// the sides pushed out by 5 (x or y of -5 or 45), every arc has radius 5
// about a corner, and the chain closes on itself.
TEST_F(ContourDrawingFixture, TheSquaresOffsetLiesOutsideItByTheDistanceAndTheUsersDrawingComesBack) {
    const design::TGeom user = Model.Geom(1);
    drawing.BeginContour();
    EXPECT_EQ(drawing.EntityCount(), 0);
    EXPECT_EQ(Model.CurrentPlane, design::drawing_plane::XY);
    DrawSquare();
    ASSERT_EQ(drawing.EntityCount(), 5);
    EXPECT_EQ(drawing.Entity(2).Type, interpreter::kContourLine);
    EXPECT_NEAR(drawing.Entity(2).StartAngle, shared::kHalfPi, 1e-5);

    ASSERT_TRUE(drawing.OffsetContour({2, 3, 4, 5}, ContourSide::Left, 5.0f));
    const int last = drawing.EntityCount();
    ASSERT_GT(last, 5);
    auto on = [](float v, float a, float b) { return std::fabs(v - a) < 1e-3f || std::fabs(v - b) < 1e-3f; };
    for (int n = 6; n <= last; ++n) {
        const interpreter::ContourEntity e = drawing.Entity(n);
        if (e.Type == interpreter::kContourLine) {
            const bool vertical = std::fabs(e.Start.X - e.End.X) < 1e-3f;
            EXPECT_TRUE(vertical ? on(e.Start.X, -5, 45) : on(e.Start.Y, -5, 45)) << n;
        } else {
            ASSERT_EQ(e.Type, interpreter::kContourClockwiseArc) << n;
            EXPECT_NEAR(e.Radius, 5, 1e-3) << n;
            EXPECT_TRUE(on(e.Centre.X, 0, 40) && on(e.Centre.Y, 0, 40)) << n;
        }
    }
    EXPECT_NEAR(drawing.Entity(last).End.X, drawing.Entity(6).Start.X, 1e-3);
    EXPECT_NEAR(drawing.Entity(last).End.Y, drawing.Entity(6).Start.Y, 1e-3);
    EXPECT_TRUE(Model.Corners.ContourCycleRunning);

    drawing.EndContour();
    ASSERT_EQ(Model.EntityCount(), 1);
    const design::TGeom& back = Model.Geom(1);
    EXPECT_EQ(back.StartX, user.StartX);
    EXPECT_EQ(back.EndY, user.EndY);
    EXPECT_EQ(back.Colour, 65280);
    EXPECT_EQ(back.Selected, 1);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"1"});
    EXPECT_EQ(Model.CurrentPlane, design::drawing_plane::XZ);
    EXPECT_EQ(Model.Edits.OffsetEdit, "7");
    EXPECT_EQ(Model.ToolCompGroup, 1);
    EXPECT_FALSE(Model.Corners.ContourCycleRunning);
    EXPECT_EQ(shown, 1);
}

// "Right" takes the other side (inside the clockwise square: every point
// within it); "as drawn" keeps the drawing's side and its own distance.
TEST_F(ContourDrawingFixture, TheSideAndDistanceReachTheOffsetCommand) {
    drawing.BeginContour();
    DrawSquare();
    ASSERT_TRUE(drawing.OffsetContour({2, 3, 4, 5}, ContourSide::Right, 5.0f));
    EXPECT_EQ(Model.ToolCompGroup, 1);
    for (int n = 6; n <= drawing.EntityCount(); ++n) {
        const interpreter::ContourEntity e = drawing.Entity(n);
        for (const shared::Point2 p : {e.Start, e.End}) {
            EXPECT_GE(p.X, 5 - 1e-3) << n;
            EXPECT_LE(p.X, 35 + 1e-3) << n;
            EXPECT_GE(p.Y, 5 - 1e-3) << n;
            EXPECT_LE(p.Y, 35 + 1e-3) << n;
        }
    }
    drawing.EndContour();

    drawing.BeginContour();
    Model.ToolCompGroup = 0;
    Model.Edits.OffsetEdit = "2";
    DrawSquare();
    ASSERT_TRUE(drawing.OffsetContour({2, 3, 4, 5}, ContourSide::AsDrawn, std::nullopt));
    EXPECT_EQ(Model.ToolCompGroup, 0);
    EXPECT_NEAR(drawing.Entity(6).Start.X, -2, 1e-3);
    drawing.EndContour();
}

// Only an entity the run has drawn since the user's drawing came back takes
// a colour, and only while the design window inspects the run.
TEST_F(ContourDrawingFixture, OnlyEntitiesTheRunDrewAreRecoloured) {
    drawing.BeginContour();
    drawing.EndContour();
    Model.VeskarActive = true;
    drawing.ColourLastEntity(255);
    EXPECT_EQ(Model.Geom(1).Colour, 65280);
    design::AddTraverse(Model, {3, 4}, {5, 6});
    drawing.ColourLastEntity(255);
    EXPECT_EQ(Model.Geom(2).Colour, 255);
    Model.VeskarActive = false;
    drawing.ColourLastEntity(0);
    EXPECT_EQ(Model.Geom(2).Colour, 255);
}

}  // namespace
}  // namespace trunovo::app
