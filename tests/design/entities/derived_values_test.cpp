// The recompute operations: line and arc values after their points moved,
// circles, corners, tool numbering, picture aspect and the billet's other
// views.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_model_fixture.h"
#include "design/entities/derived_values.h"

namespace trunovo::design {
namespace {

using DerivedValues = DesignModelFixture;

// The midpoint is recomputed for each type listed here, the directions just for some. Points, fill
// seeds, external turning tools and miscellaneous items keep their angles, while the punch tool,
// though a tool as well, gets new ones.
TEST_F(DerivedValues, UpdateGeomDerivedSetsDirectionsExceptForPointsAndToolPictures) {
    struct Case {
        int type;
        shared::Point2 start, end;
        float startAngle, endAngle;
        shared::Point2 mid;
    };
    const float keep = 9;  // angles the entity had
    // A line straight down from (0,0) to (0,-4) points at 3/2 pi from its start and at pi / 2 from
    // its end. When both ends are one point there is no direction to measure, and both angles
    // become 3/2 pi, the same as for a newly made zero-length traverse.
    const Case cases[] = {
        {geom_type::LinearTraverse, {0, 0}, {0, -4}, 4.712389f, shared::kHalfPi, {0, -2}},
        {geom_type::Rectangle, {2, 2}, {2, 2}, 4.712389f, 4.712389f, {2, 2}},
        {geom_type::BilletItem, {0, 0}, {-6, 0}, shared::kPi, 0, {-3, 0}},
        {geom_type::Point, {0, 0}, {6, 8}, keep, keep, {3, 4}},
        {geom_type::FillSeed, {0, 0}, {6, 8}, keep, keep, {3, 4}},
        {geom_type::ExternalTurnTool, {0, 0}, {6, 8}, keep, keep, {3, 4}},
        {geom_type::MiscItem, {0, 0}, {6, 8}, keep, keep, {3, 4}},
        {geom_type::PunchTool, {0, 0}, {6, 0}, 0, shared::kPi, {3, 0}},
    };
    for (const Case& c : cases) {
        const int n = Add(c.type);
        TGeom& g = Model.Geom(n);
        g.StartX = c.start.X;
        g.StartY = c.start.Y;
        g.EndX = c.end.X;
        g.EndY = c.end.Y;
        // 9 lies beyond a full turn of about 6.28, so a kept angle cannot be mistaken for a
        // computed one.
        g.StartAngle = g.EndAngle = keep;
        UpdateGeomDerived(Model, n);
        EXPECT_NEAR(g.StartAngle, c.startAngle, 1e-5) << c.type;
        EXPECT_NEAR(g.EndAngle, c.endAngle, 1e-5) << c.type;
        EXPECT_NEAR(g.MidX, c.mid.X, 1e-5) << c.type;
        EXPECT_NEAR(g.MidY, c.mid.Y, 1e-5) << c.type;
    }
}

// An arc of radius 5 about the origin with the given ends.
int AddRawArc(DesignModelFixture& f, int type, shared::Point2 start, shared::Point2 end) {
    // Sets the radius and the ends but not the centre, which stays as the bare entity has it.
    // Angles and midpoint are left for the operation under test, and the ends may lie off the
    // circle. The type name is a marker that shows whether an update rewrote it.
    const int n = f.Add(type);
    TGeom& g = f.Model.Geom(n);
    g.Radius = 5;
    g.StartX = start.X;
    g.StartY = start.Y;
    g.EndX = end.X;
    g.EndY = end.Y;
    g.TypeName = "as read";
    return n;
}

TEST_F(DerivedValues, UpdateArcGeomPutsTheEndsOnTheCircle) {
    // Two equal arcs, one for each operation, because the first operation moves the ends. Both
    // ends are off the circle: (5.2, 0) lies 0.2 outside it and (0, 4.9) lies 0.1 inside.
    const int n = AddRawArc(*this, geom_type::AnticlockwiseArc, {5.2f, 0}, {0, 4.9f});
    const int m = AddRawArc(*this, geom_type::AnticlockwiseArc, {5.2f, 0}, {0, 4.9f});
    UpdateArcGeom(Model, n);
    UpdateArcMidAndCentre(Model, m);
    for (int k : {n, m}) {
        const TGeom& g = Model.Geom(k);
        EXPECT_EQ(g.TypeName, "Anti Clockwise Arc");
        EXPECT_NEAR(g.StartAngle, 0, 1e-6);
        EXPECT_NEAR(g.EndAngle, shared::kHalfPi, 1e-6);
        // The directions of the ends are 0 and pi / 2 whatever their distance from the centre, so
        // the midpoint is at pi / 4 on the circle, about (3.536, 3.536). The radius is the fixed
        // quantity: ends are fitted to it, not the reverse.
        EXPECT_NEAR(g.MidX, 5 * std::sqrt(0.5f), 1e-5);
        EXPECT_NEAR(g.MidY, 5 * std::sqrt(0.5f), 1e-5);
        EXPECT_FLOAT_EQ(g.Radius, 5);
    }
    EXPECT_NEAR(Model.Geom(n).StartX, 5, 1e-5);
    EXPECT_NEAR(Model.Geom(n).EndY, 5, 1e-5);
    // Without moving the ends.
    EXPECT_FLOAT_EQ(Model.Geom(m).StartX, 5.2f);
    EXPECT_FLOAT_EQ(Model.Geom(m).EndY, 4.9f);
}

TEST_F(DerivedValues, AnArcWhoseEndsCoincideIsAFullCircleAndKeepsThem) {
    struct Case {
        int type;
        shared::Point2 at;
        float startAngle, endAngle;
        shared::Point2 mid;
        const char* name;
    };
    // Equal angles alone could also mean an arc of no length. A clockwise arc sweeps from the
    // larger angle down to the smaller, so a full turn is added to its start: at (0,5) it runs
    // from 5/2 pi to pi / 2, and the midpoint at 3/2 pi is (0,-5).
    const Case cases[] = {
        // Clockwise: the start raised by 2 pi; the midpoint halfway round
        // from the end.
        {geom_type::ClockwiseArc, {5, 0}, shared::kTwoPi, 0, {-5, 0}, "Clockwise Arc"},
        {geom_type::ClockwiseArc, {0, 5}, shared::kHalfPi + shared::kTwoPi, shared::kHalfPi, {0, -5},
         "Clockwise Arc"},
        // Anticlockwise: stored as computed, the midpoint halves 0 to 2 pi.
        {geom_type::AnticlockwiseArc, {0, 5}, shared::kHalfPi, shared::kHalfPi, {-5, 0}, "Anti Clockwise Arc"},
        // Lead arcs keep their name and follow their family.
        {geom_type::ClockwiseLeadArc, {5, 0}, shared::kTwoPi, 0, {-5, 0}, "as read"},
        {geom_type::AnticlockwiseLeadArc2, {5, 0}, 0, 0, {-5, 0}, "as read"},
    };
    for (const Case& c : cases) {
        const int n = AddRawArc(*this, c.type, c.at, c.at);
        UpdateArcGeom(Model, n);
        const TGeom& g = Model.Geom(n);
        EXPECT_EQ(g.TypeName, c.name) << c.type;
        EXPECT_FLOAT_EQ(g.StartX, c.at.X) << c.type;
        EXPECT_FLOAT_EQ(g.StartY, c.at.Y) << c.type;
        EXPECT_FLOAT_EQ(g.EndX, c.at.X) << c.type;
        EXPECT_FLOAT_EQ(g.EndY, c.at.Y) << c.type;
        EXPECT_NEAR(g.StartAngle, c.startAngle, 1e-5) << c.type;
        EXPECT_NEAR(g.EndAngle, c.endAngle, 1e-5) << c.type;
        EXPECT_NEAR(g.MidX, c.mid.X, 1e-5) << c.type;
        EXPECT_NEAR(g.MidY, c.mid.Y, 1e-5) << c.type;
    }
    // Not an arc: nothing changes.
    const int line = AddRawArc(*this, geom_type::LinearTraverse, {5.2f, 0}, {0, 4.9f});
    UpdateArcGeom(Model, line);
    EXPECT_EQ(Model.Geom(line).TypeName, "as read");
    EXPECT_FLOAT_EQ(Model.Geom(line).StartX, 5.2f);
}

TEST_F(DerivedValues, UpdateCircleGeomAndNormaliseCorners) {
    const int n = Add(geom_type::CircularPocket);
    TGeom& c = Model.Geom(n);
    c.CentreX = c.CentreY = 1;
    c.Radius = 2;
    c.StartAngle = shared::kHalfPi;
    // An end angle that differs from the start and has to be replaced, since a closed circle ends
    // where it starts. With centre (1,1) and radius 2, the angle pi / 2 puts both ends at (1,3)
    // and the midpoint opposite at (1,-1).
    c.EndAngle = 3;
    UpdateCircleGeom(Model, n);
    EXPECT_FLOAT_EQ(c.EndAngle, shared::kHalfPi);
    EXPECT_NEAR(c.StartX, 1, 1e-6);
    EXPECT_NEAR(c.StartY, 3, 1e-6);
    EXPECT_NEAR(c.EndX, 1, 1e-6);
    EXPECT_NEAR(c.EndY, 3, 1e-6);
    EXPECT_NEAR(c.MidX, 1, 1e-6);
    EXPECT_NEAR(c.MidY, -1, 1e-6);

    const int r = Add(geom_type::BilletItem);
    TGeom& g = Model.Geom(r);
    // The x values are reversed and the y values are not, so the expected result needs each axis
    // ordered on its own: 10 and 2 swap, 1 and 7 stay.
    g.StartX = 10;
    g.EndX = 2;
    g.StartY = 1;
    g.EndY = 7;
    NormaliseCorners(Model, r);
    EXPECT_EQ(std::vector<float>({g.StartX, g.StartY, g.EndX, g.EndY}), std::vector<float>({2, 1, 10, 7}));
}

TEST_F(DerivedValues, AssignNextToolNumberCountsTheToolItemsBeforeTheLast) {
    struct Item {
        int type;
        const char* tool;
    };
    struct Case {
        std::vector<Item> before;
        const char* expected;
    };
    // The result is one above the highest number among the tool items, not their count: 2 and 7
    // give 8, and the 50 of the traverse is ignored. Spaces around a number are accepted, so " 4 "
    // and "3" give 5. With no tool item before the last, numbering starts at 1.
    const Case cases[] = {
        {{{geom_type::MillingTool, "2"}, {geom_type::PunchTool, "7"}, {geom_type::LinearTraverse, "50"}}, "8"},
        {{{geom_type::ExternalTurnTool, " 4 "}, {geom_type::InternalTurnTool, "3"}}, "5"},
        {{}, "1"},
        {{{geom_type::BilletItem, "9"}}, "1"},
        // A tool number that is no integer counts as 0 rather than ending
        // the numbering.
        {{{geom_type::MillingTool, "T5"}, {geom_type::MillingTool, "2"}}, "3"},
        {{{geom_type::MillingTool, "2.5"}}, "1"},
    };
    for (const Case& c : cases) {
        // The cases share one model, and tools left from the case before would still raise the
        // highest number.
        Model.Entities.Clear();
        for (const Item& item : c.before) Model.Geom(Add(item.type)).ToolNumber = item.tool;
        const int last = Add(geom_type::MillingTool);
        // The last entity receives the number. If its old value took part, the result would be
        // 100.
        Model.Geom(last).ToolNumber = "99";
        AssignNextToolNumber(Model);
        EXPECT_EQ(Model.Geom(last).ToolNumber, c.expected) << c.before.size();
    }
}

TEST_F(DerivedValues, KeepBitmapAspectFollowsThePictureByTheCurrentGroup) {
    Model.Picture = {200, 100};
    struct Case {
        int group;
        shared::Point2 start, end;
        shared::Point2 newStart, newEnd;
    };
    // The picture is twice as wide as high. In the first row the start is the upper corner, so its
    // y rises from 10 to 20 while the lower y stays 0. The billet group leaves the corners as they
    // are.
    const Case cases[] = {
        // Width 40: height 20, kept at the lower corner.
        {bitmap_group::MillingTool, {0, 10}, {40, 0}, {0, 20}, {40, 0}},
        {bitmap_group::ExternalTurn, {0, 0}, {40, 10}, {0, 0}, {40, 20}},
        // Height 30: width 60 from the left.
        {bitmap_group::InternalTurn, {10, 0}, {0, 30}, {0, 0}, {60, 30}},
        {bitmap_group::Billet, {10, 0}, {0, 30}, {10, 0}, {0, 30}},
    };
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        // The entity type is the same in each case, so the current group alone decides which side
        // is kept.
        const int n = Add(geom_type::MillingTool);
        TGeom& g = Model.Geom(n);
        g.StartX = c.start.X;
        g.StartY = c.start.Y;
        g.EndX = c.end.X;
        g.EndY = c.end.Y;
        KeepBitmapAspect(Model, n);
        EXPECT_FLOAT_EQ(g.StartX, c.newStart.X) << c.group;
        EXPECT_FLOAT_EQ(g.StartY, c.newStart.Y) << c.group;
        EXPECT_FLOAT_EQ(g.EndX, c.newEnd.X) << c.group;
        EXPECT_FLOAT_EQ(g.EndY, c.newEnd.Y) << c.group;
        // The midpoint of the extents before the change.
        EXPECT_FLOAT_EQ(g.MidX, (c.start.X + c.end.X) / 2) << c.group;
        EXPECT_FLOAT_EQ(g.MidY, (c.start.Y + c.end.Y) / 2) << c.group;
    }
    // No picture: nothing at all.
    Model.Picture = {0, 0};
    Model.BitMapGroup = bitmap_group::MillingTool;
    const int n = Add(geom_type::MillingTool);
    // A picture of no size gives no ratio to scale by. Going ahead would set the midpoint to 20,
    // halfway between 0 and 40, so the 3 shows that this step is skipped too.
    Model.Geom(n).EndX = 40;
    Model.Geom(n).MidX = 3;
    KeepBitmapAspect(Model, n);
    EXPECT_FLOAT_EQ(Model.Geom(n).EndY, 0);
    EXPECT_FLOAT_EQ(Model.Geom(n).MidX, 3);
}

TEST_F(DerivedValues, SyncBilletViewsBringsTheOtherPlanesBilletsInStep) {
    // Billets of the three planes, a tool item in XZ and a second XY billet.
    const int xy = Add(geom_type::BilletItem, drawing_plane::XY);
    const int xz = Add(geom_type::BilletItem, drawing_plane::XZ);
    const int yz = Add(geom_type::BilletItem, drawing_plane::YZ);
    const int tool = Add(geom_type::MillingTool, drawing_plane::XZ);
    const int otherXy = Add(geom_type::BilletItem, drawing_plane::XY);
    // Marker corners: a box that still reads -5 to 5 after the call was not touched. The tool item
    // and the second billet in the source's own plane must keep them.
    for (int n : {xz, yz, tool, otherXy}) {
        Model.Geom(n).StartX = Model.Geom(n).StartY = -5;
        Model.Geom(n).EndX = Model.Geom(n).EndY = 5;
    }
    TGeom& billet = Model.Geom(xy);
    billet.StartX = 0;
    billet.StartY = 0;
    billet.EndX = 100;
    billet.EndY = 50;
    // The end depth is the smaller number, so it becomes the lower y of the other views and the
    // start depth the upper: y runs from -30 to 0.
    billet.StartDepth = 0;
    billet.EndDepth = -30;
    SyncBilletViews(Model, xy);

    const auto corners = [this](int n) {
        const TGeom& g = Model.Geom(n);
        return std::vector<float>{g.StartX, g.StartY, g.EndX, g.EndY};
    };
    // XZ: the first axis from the plan's first axis, Z from the depths.
    EXPECT_EQ(corners(xz), std::vector<float>({0, -30, 100, 0}));
    EXPECT_FLOAT_EQ(Model.Geom(xz).MidX, 50);
    EXPECT_FLOAT_EQ(Model.Geom(xz).MidY, -15);
    EXPECT_FLOAT_EQ(Model.Geom(xz).StartAngle, shared::VectorAngle(0, -30, 100, 0));
    // YZ: the first axis from the plan's second axis.
    EXPECT_EQ(corners(yz), std::vector<float>({0, -30, 50, 0}));
    EXPECT_EQ(corners(tool), std::vector<float>({-5, -5, 5, 5}));
    EXPECT_EQ(corners(otherXy), std::vector<float>({-5, -5, 5, 5}));

    // From the side view only the YZ billet's depths follow.
    Model.Geom(xz).StartDepth = 2;
    Model.Geom(xz).EndDepth = -20;
    Model.Geom(yz).StartX = 7;
    SyncBilletViews(Model, xz);
    EXPECT_EQ(corners(yz), std::vector<float>({7, -20, 50, 2}));
    EXPECT_EQ(corners(xy), std::vector<float>({0, 0, 100, 50}));
}

}  // namespace
}  // namespace trunovo::design
