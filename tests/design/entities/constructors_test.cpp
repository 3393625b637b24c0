// The entity constructors: one row per constructor and drawing-tool variant
// with the values worked out by hand, the common stamp, and what reaches
// the entry panel and the arc scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {
namespace {

using shared::kPi;

// One row of the table: the drawing tool to set, the build to run and the values the new entity
// must have. The rows share one model, so what a build leaves in the modes or the arc scratch is
// still there for later rows; a row that depends on such a value sets it inside its own build.
struct Expected {
    const char* name;
    int drawTool;
    std::function<void(DesignModel&)> build;
    int type;
    const char* typeName;
    shared::Point2 start, end, mid, centre;
    // Angles are in radians. A line has its direction seen from each end, so the second is the
    // first turned by half a circle: (0,0) to (3,4) gives atan2(4, 3) = 0.92730 and that plus pi.
    // An arc has the directions from its centre to its two ends.
    float radius, startAngle, endAngle;
    // The entry panel shows the new number.
    bool showsNumber;
    // Constructions through long helper lines are good to a few thousandths.
    float eps = 1e-4f;
};

void ExpectPoint(shared::Point2 actual, shared::Point2 expected, float eps, const char* what, const char* row) {
    EXPECT_NEAR(actual.X, expected.X, eps) << row << " " << what << " x";
    EXPECT_NEAR(actual.Y, expected.Y, eps) << row << " " << what << " y";
}

using Constructors = DesignModelFixture;

TEST_F(Constructors, EachConstructorGivesItsTypePointsAndAngles) {
    // The chord (0,0)-(10,4) with radius 10: half chord (5,2), rise
    // sqrt(100 - 29) = 8.42615 along the chord turned a quarter clockwise,
    // (0.371391, -0.928477): centre (8.12938, -5.82349).
    const shared::Point2 cwCentre{8.12938f, -5.82349f};
    // Seen from the centre, the start (0,0) lies at about 2.520 and the end (10,4) at about 1.383.
    // The start is the larger angle, so the clockwise sweep falls to the end without crossing the
    // jump of atan2 at pi, and the plain mean, about 1.951, points at the arc's midpoint.
    const float cwStart = std::atan2(5.82349f, -8.12938f);
    const float cwEnd = std::atan2(4 + 5.82349f, 10 - 8.12938f);
    const float cwMid = (cwStart + cwEnd) / 2;
    // The tolerance serves as the radius where the input gives no usable one. A datum dragged 5 by
    // 5 or not at all gets it, while 6 along either axis gives radius 6. A two-point arc on a
    // single point gets it too, with the centre one tolerance to the left, so that the start still
    // lies on the circle at angle 0.
    const float tol = Model.DrawingTolerance;
    const Expected rows[] = {
        {"fast traverse", 1, [](DesignModel& m) { AddTraverse(m, {0, 0}, {3, 4}); }, 1, "Fast Traverse",
         {0, 0}, {3, 4}, {1.5f, 2}, {0, 0}, 0, 0.9272952f, kPi + 0.9272952f, true},
        {"feed traverse", 2, [](DesignModel& m) { AddTraverse(m, {0, 0}, {10, 0}); }, 0, "Linear Traverse",
         {0, 0}, {10, 0}, {5, 0}, {0, 0}, 0, 0, kPi, true},
        {"zero-length traverse", 0, [](DesignModel& m) { AddTraverse(m, {2, 2}, {2, 2}); }, 0, "Linear Traverse",
         {2, 2}, {2, 2}, {2, 2}, {0, 0}, 0, 4.712389f, 4.712389f, true},
        {"point", 0, [](DesignModel& m) { AddPoint(m, 2, 3, 9, 9); }, 6, "Point",
         {2, 3}, {2, 3}, {2, 3}, {2, 3}, 0, 0, 0, true},
        {"user point", 4, [](DesignModel& m) { AddUserPoint(m, -1, 5, 0, 0); }, 28, "Point",
         {-1, 5}, {-1, 5}, {-1, 5}, {-1, 5}, 0, 0, 0, true},
        {"rectangle up right", 0, [](DesignModel& m) { AddRectangle(m, 0, 0, 10, 5); }, 4, "Rectangle",
         {0, 0}, {10, 5}, {5, 2.5f}, {5, 2.5f}, 0, kPi, kPi, false},
        {"rectangle up left", 0, [](DesignModel& m) { AddRectangle(m, 10, 0, 0, 5); }, 4, "Rectangle",
         {10, 0}, {0, 5}, {5, 2.5f}, {5, 2.5f}, 0, 0, 0, false},
        {"rectangle down right", 0, [](DesignModel& m) { AddRectangle(m, 0, 5, 10, 0); }, 4, "Rectangle",
         {0, 5}, {10, 0}, {5, 2.5f}, {5, 2.5f}, 0, 2 * kPi, 2 * kPi, false},
        {"rectangle down left", 0, [](DesignModel& m) { AddRectangle(m, 10, 5, 0, 0); }, 4, "Rectangle",
         {10, 5}, {0, 0}, {5, 2.5f}, {5, 2.5f}, 0, kPi, kPi, false},
        {"datum 5 by 5", 0, [](DesignModel& m) { AddDatum(m, 1, 1, 6, 6); }, 14, "Datum",
         {1, 1}, {1, 1}, {1, 1}, {1, 1}, tol, 0, 0, true},
        {"datum 6 by 5", 0, [](DesignModel& m) { AddDatum(m, 1, 1, 7, 6); }, 14, "Datum",
         {1, 1}, {1, 1}, {1, 1}, {1, 1}, 6, 0, 0, true},
        {"datum 5 by 6", 0, [](DesignModel& m) { AddDatum(m, 1, 1, 6, 7); }, 14, "Datum",
         {1, 1}, {1, 1}, {1, 1}, {1, 1}, 6, 0, 0, true},
        {"datum no drag", 0, [](DesignModel& m) { AddDatum(m, 0, 0, 0, 0); }, 14, "Datum",
         {0, 0}, {0, 0}, {0, 0}, {0, 0}, tol, 0, 0, true},
        {"billet square reversed", 0, [](DesignModel& m) { AddBilletSquare(m, 10, 8, 2, 3); }, 25, "Billet Square",
         {2, 3}, {10, 8}, {6, 5.5f}, {6, 5.5f}, 0, 0, 0, false},
        {"2-point arc clockwise", 10, [](DesignModel& m) { AddArcBy2Points(m, {0, 0}, {10, 0}); }, 2,
         "Clockwise Arc", {0, 0}, {10, 0}, {5, 5}, {5, 0}, 5, kPi, 0, true},
        {"2-point arc anticlockwise", 11, [](DesignModel& m) { AddArcBy2Points(m, {0, 0}, {10, 0}); }, 3,
         "Anti Clockwise Arc", {0, 0}, {10, 0}, {5, -5}, {5, 0}, 5, kPi, 2 * kPi, true},
        {"2-point arc radius 10", 10, [](DesignModel& m) { AddArcBy2Points(m, {0, 0}, {10, 4}); }, 2,
         "Clockwise Arc", {0, 0}, {10, 4},
         {cwCentre.X + 10 * std::cos(cwMid), cwCentre.Y + 10 * std::sin(cwMid)}, cwCentre, 10, cwStart, cwEnd,
         true},
        {"2-point arc on one point", 11, [](DesignModel& m) { AddArcBy2Points(m, {1, 1}, {1, 1}); }, 3,
         "Anti Clockwise Arc", {1, 1}, {1, 1}, {1, 1}, {1 - tol, 1}, tol, 0, 0, true, 1e-6f},
        // Leaves (0,0) heading along the first axis; the centre is straight
        // above the start where the chord's bisector crosses: (0, 10).
        {"tangent arc anticlockwise", 13,
         [](DesignModel& m) {
             // Direction 0 runs along the first axis, so the centre is at (0, r). Equal distance
             // to (10,10) needs 100 + (10 - r)^2 = r^2, hence r = 10. From there the start lies at
             // 3/2 pi and the end at 2 pi, and the midpoint at 7/4 pi is (7.071, 10 - 7.071).
             m.TangentDirection = 0;
             AddTangentArc(m, {0, 0}, {10, 10});
         },
         3, "Anti Clockwise Arc", {0, 0}, {10, 10}, {7.0710678f, 2.9289322f}, {0, 10}, 10, 1.5f * kPi, 2 * kPi,
         true, 2e-3f},
        {"tangent arc clockwise", 12,
         [](DesignModel& m) {
             m.TangentDirection = 0;
             AddTangentArc(m, {0, 0}, {10, -10});
         },
         2, "Clockwise Arc", {0, 0}, {10, -10}, {7.0710678f, -2.9289322f}, {0, -10}, 10, kPi / 2, 0, true, 2e-3f},
        // The end on the tangent line: the half circle on the chord.
        {"tangent arc along its tangent", 13,
         [](DesignModel& m) {
             // The normal at the start is x = 0 and the chord's bisector is x = 5. They are
             // parallel, so the crossing that gives the centre in the other two tangent rows does
             // not exist, and the middle of the chord takes its place.
             m.TangentDirection = 0;
             AddTangentArc(m, {0, 0}, {10, 0});
         },
         3, "Anti Clockwise Arc", {0, 0}, {10, 0}, {5, -5}, {5, 0}, 5, kPi, 2 * kPi, true},
        {"3-point arc clockwise", 26, [](DesignModel& m) { AddArcByRadius(m, {0, 0}, {10, 0}, 5); }, 2,
         "Clockwise Arc", {0, 0}, {10, 0}, {5, 5}, {5, 0}, 5, kPi, 0, true},
        {"3-point arc anticlockwise", 27, [](DesignModel& m) { AddArcByRadius(m, {0, 0}, {10, 0}, 5); }, 3,
         "Anti Clockwise Arc", {0, 0}, {10, 0}, {5, -5}, {5, 0}, 5, kPi, 2 * kPi, true},
        // A radius under half the chord: centre on the chord, radius kept.
        {"3-point arc short radius", 26, [](DesignModel& m) { AddArcByRadius(m, {0, 0}, {10, 0}, 2); }, 2,
         "Clockwise Arc", {0, 0}, {10, 0}, {5, 2}, {5, 0}, 2, kPi, 0, true},
        {"arc by centre", 10,
         [](DesignModel& m) {
             // The scratch has to be filled before the call; the two points give just the ends.
             // The angles 1.5 and 0.5 disagree with the directions of the points from (1,2), which
             // are 0 and pi / 2, so the row would fail if the angles were worked out from the
             // points. The midpoint lies at their mean, 1.0.
             m.ArcScratch.ArcCentre = {1, 2, 0};
             m.ArcScratch.ArcStartRadius = 3;
             m.ArcScratch.ArcStartAngle = 1.5f;
             m.ArcScratch.ArcEndAngle = 0.5f;
             AddArcByCentre(m, {4, 2}, {1, 5});
         },
         2, "Clockwise Arc", {4, 2}, {1, 5}, {1 + 3 * std::cos(1.0f), 2 + 3 * std::sin(1.0f)}, {1, 2}, 3, 1.5f,
         0.5f, true},
        {"circle", 0, [](DesignModel& m) { AddCircle(m, 0, 0, 5); }, 16, "Anti Clockwise Arc",
         {5, 0}, {5, 0}, {0, 5}, {0, 0}, 5, 0, 6.2831855f, true},
        {"circular pocket", 0, [](DesignModel& m) { AddCircularPocket(m, 1, 1, 4, 5); }, 5, "Circular Pocket",
         {6, 1}, {6, 1}, {-4, 1}, {1, 1}, 5, 0, 0, true},
    };
    for (const Expected& row : rows) {
        Model.Modes.DrawTool = row.drawTool;
        // A marker that no entity number can equal. It is set again for each row, because a number
        // shown by an earlier row would hide whether this constructor left the panel alone.
        Model.Entry.GeomNumberEdit = "unchanged";
        row.build(Model);
        const int n = Model.EntityCount();
        const TGeom& g = Model.Geom(n);
        EXPECT_EQ(g.GeomType, row.type) << row.name;
        EXPECT_EQ(g.TypeName, row.typeName) << row.name;
        ExpectPoint(g.Start(), row.start, row.eps, "start", row.name);
        ExpectPoint(g.End(), row.end, row.eps, "end", row.name);
        ExpectPoint(g.Mid(), row.mid, row.eps, "mid", row.name);
        ExpectPoint(g.Centre(), row.centre, row.eps, "centre", row.name);
        // The bound shrinks with the radius: at 0 it is 1e-7, and for a tolerance-sized radius it
        // is at most about a tenth of that radius, so zero and the tolerance cannot pass for each
        // other. At radius 5 the row's own eps applies.
        EXPECT_NEAR(g.Radius, row.radius, std::min(row.eps, row.radius / 10 + 1e-7f)) << row.name;
        EXPECT_NEAR(g.StartAngle, row.startAngle, row.eps) << row.name;
        EXPECT_NEAR(g.EndAngle, row.endAngle, row.eps) << row.name;
        EXPECT_EQ(Model.Entry.GeomNumberEdit, row.showsNumber ? std::to_string(n) : "unchanged") << row.name;
    }
    // One entity per row: a helper line left behind by a construction would raise the count.
    EXPECT_EQ(Model.EntityCount(), static_cast<int>(std::size(rows)));
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(Constructors, EveryEntityIsStampedWithLayerColourPlaneLettersAndCuttingData) {
    Cutting.ToolNumberEdit = "12";
    // The comma is read as a decimal separator and gives 150.5, while the step-over below is
    // written with a point.
    Cutting.FeedRateEdit = "150,5";
    Cutting.FeedRateZEdit = "75";
    Cutting.SpindleSpeedEdit = "3000";
    Cutting.StartDepthEdit = "1";
    Cutting.EndDepthEdit = "-12";
    Cutting.CutDepthEdit = "-3";
    Cutting.RetractEdit = "4";
    Cutting.InitialDepthEdit = "15";
    Cutting.StepOverValueEdit = "2.5";
    Model.ListOfLayers.Items = {"BILLET", "Profile"};
    Model.ListOfLayers.ItemIndex = 1;
    Model.CurrentColour = 0x00FF00;
    Model.CurrentPlane = drawing_plane::XZ;
    // The plane is set both as the current plane and as the pressed button, so the two agree. The
    // entity must then carry XZ as its plane, with Z and K as the letters of its second axis.
    Model.PlaneButtons.Press(drawing_plane::XZ);

    AddTraverse(Model, {0, 0}, {1, 1});
    const TGeom& g = Model.Geom(1);
    EXPECT_EQ(g.Colour, 0x00FF00);
    EXPECT_EQ(g.Layer, "Profile");
    EXPECT_EQ(g.Selected, 0);
    EXPECT_EQ(g.Hidden + g.Erased + g.Fixed, 0);
    EXPECT_EQ(g.OffsetSide, 0);
    EXPECT_EQ(g.Drawn, 1);
    EXPECT_EQ(g.Group, 0);
    EXPECT_EQ(g.SourceEntity, 0);
    EXPECT_EQ(g.RoleTag, -1);
    EXPECT_EQ(g.PositionCode, 7);
    EXPECT_EQ(g.Plane, drawing_plane::XZ);
    EXPECT_EQ(g.AxisLetters[1], "Z");
    EXPECT_EQ(g.CentreLetters[1], "K");
    EXPECT_EQ(g.ToolNumber, "12");
    EXPECT_FLOAT_EQ(g.FeedXY, 150.5f);
    EXPECT_FLOAT_EQ(g.FeedZ, 75);
    EXPECT_EQ(g.SpindleText, "3000");
    EXPECT_FLOAT_EQ(g.StartDepth, 1);
    EXPECT_FLOAT_EQ(g.EndDepth, -12);
    EXPECT_FLOAT_EQ(g.CutDepth, -3);
    EXPECT_FLOAT_EQ(g.Retract, 4);
    EXPECT_FLOAT_EQ(g.InitialDepth, 15);
    EXPECT_FLOAT_EQ(g.StepOver, 2.5f);

    // The datum takes no initial depth or step-over, the billet square its
    // own end depth.
    AddDatum(Model, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(Model.Geom(2).EndDepth, -12);
    EXPECT_FLOAT_EQ(Model.Geom(2).InitialDepth, 0);
    EXPECT_FLOAT_EQ(Model.Geom(2).StepOver, 0);
    AddBilletSquare(Model, 0, 0, 1, 1);
    EXPECT_FLOAT_EQ(Model.Geom(3).StartDepth, 1);
    EXPECT_FLOAT_EQ(Model.Geom(3).EndDepth, -2);
    EXPECT_FLOAT_EQ(Model.Geom(3).InitialDepth, 15);
    EXPECT_TRUE(Messages.Texts.empty());
}

// A number followed by letters is refused just like a word. Each of the two texts gives one
// message, the feed becomes 0 and the remaining values are still read: 240 is the feed the cutting
// data starts with.
TEST_F(Constructors, ACuttingValueThatIsNoNumberIsReportedAndTheEntityStillMade) {
    Cutting.FeedRateZEdit = "fast";
    Cutting.RetractEdit = "2mm";
    AddCircle(Model, 0, 0, 1);
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_EQ(Messages.Texts.size(), 2u);
    EXPECT_FLOAT_EQ(Model.Geom(1).FeedZ, 0);
    EXPECT_FLOAT_EQ(Model.Geom(1).FeedXY, 240);
}

TEST_F(Constructors, TwoPointArcAndArcByCentreLeaveTheCallersScratchCentreAndRadius) {
    // Seeds the scratch, runs one constructor and checks that the seed is still there. Seeding
    // anew for each call keeps the two checks independent.
    const auto keepsScratch = [this](const char* name, const std::function<void()>& build) {
        Model.ArcScratch.ArcCentre = {7, 8, 0};
        Model.ArcScratch.ArcStartRadius = 9;
        build();
        EXPECT_FLOAT_EQ(Model.ArcScratch.ArcCentre.X, 7) << name;
        EXPECT_FLOAT_EQ(Model.ArcScratch.ArcCentre.Y, 8) << name;
        EXPECT_FLOAT_EQ(Model.ArcScratch.ArcStartRadius, 9) << name;
    };
    // This arc has its centre at (5,0) and radius 5, so finding 7, 8 and 9 afterwards shows that
    // its working values did not stay in the scratch.
    keepsScratch("2 points", [this] { AddArcBy2Points(Model, {0, 0}, {10, 0}); });
    // Here the seed is also the input: (16,8) and (7,17) lie 9 to the right of and 9 above (7,8).
    // The radius 9 of the second entity is the one held in the scratch.
    keepsScratch("centre", [this] { AddArcByCentre(Model, {16, 8}, {7, 17}); });
    EXPECT_FLOAT_EQ(Model.Geom(2).Radius, 9);

    // The others leave what they computed.
    Model.Modes.DrawTool = 26;
    AddArcByRadius(Model, {0, 0}, {10, 0}, 5);
    EXPECT_FLOAT_EQ(Model.ArcScratch.ArcCentre.X, 5);
    AddCircularPocket(Model, 0, 0, 3, 4);
    EXPECT_FLOAT_EQ(Model.ArcScratch.ArcStartRadius, 5);
}

TEST_F(Constructors, ArcsNeverTouchTheInterpretersArcState) {
    Machine.ArcCentre = {1, 2, 3};
    Model.Modes.DrawTool = 10;
    AddArcBy2Points(Model, {0, 0}, {10, 0});
    AddArcByRadius(Model, {0, 0}, {4, 4}, 8);
    EXPECT_FLOAT_EQ(Machine.ArcCentre.X, 1);
    EXPECT_FLOAT_EQ(Machine.ArcCentre.Z, 3);
    // The design window's scratch computes even when a caller left it in
    // the interpreter's known-centre mode.
    Model.ArcScratch.ArcCentreKnown = true;
    // If the centre were taken as known, the arc would use whatever centre the scratch held from
    // the arc before. Half of the chord from y = 0 to y = 10 gives 5, so the centre was worked out
    // from the two points.
    AddArcBy2Points(Model, {0, 0}, {0, 10});
    EXPECT_FLOAT_EQ(Model.Geom(3).CentreY, 5);
}

}  // namespace
}  // namespace trunovo::design
