// The point transforms and the whole-selection transforms: which entities
// take part, which points each type moves, how its derived values follow,
// and the copy of the selection that copy mode makes.
#include <gtest/gtest.h>

#include <cmath>

#include "design/view/redraw_fixture.h"
#include "design/transform/point_transforms.h"
#include "design/transform/selection_transforms.h"

namespace trunovo::design {
namespace {

// Checks the transforms first on bare points and then on whole selections. The fixture's helpers
// add an entity and at once select and list it, so it takes part unless a test changes its flags.
// Apart from the shift, angle or factor passed in, the transforms read shared model state: the
// last clicked point is the centre for turning and mirroring, two boxes choose the mirrored axes,
// and an entity number names the reference for scaling. That state has to be set before the call.
constexpr float kPointEps = 1e-4f;

// Allows a small difference because sines and cosines in floats are not exact. The label is needed
// since a failure is reported at these lines and not at the caller's.
void ExpectPoint(shared::Point2 p, float x, float y, const char* what) {
    EXPECT_NEAR(p.X, x, kPointEps) << what;
    EXPECT_NEAR(p.Y, y, kPointEps) << what;
}

// Entities are made selected and listed.
struct SelectionTransforms : RedrawFixture {
    int Line(int type, float x1, float y1, float x2, float y2) { return Listed(AddLine(type, x1, y1, x2, y2, 0)); }
    // An arc about (cx, cy) from polar angle a to e.
    int Arc(int type, float cx, float cy, float r, float a, float e) { return Listed(AddCurve(type, cx, cy, r, a, e, 0)); }
    // Hands the number back so that the helpers above can wrap the call that adds the entity.
    int Listed(int n) {
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
        return n;
    }
};

TEST(PointTransforms, RotateTurnsFromXTowardsYAboutTheCentre) {
    // Sine and cosine of 45°: the point (2,1) lies (1,0) from its centre (1,1), turns to (h,h),
    // and lands on (1 + h, 1 + h).
    const float h = std::sqrt(0.5f);
    struct Case {
        float angle;
        shared::Point2 centre, point;
        float x, y;
    } cases[] = {
        {90, {0, 0}, {1, 0}, 0, 1},
        {45, {1, 1}, {2, 1}, 1 + h, 1 + h},
        {-90, {0, 0}, {0, 2}, 2, 0},
        // Straight below the centre (dx 0, dy < 0): 270° turned by 180°.
        {180, {5, 5}, {5, 3}, 5, 7},
        {360, {0, 0}, {-3, 4}, -3, 4},
    };
    // Angles are given in degrees, and a positive one turns anticlockwise.
    for (const Case& c : cases) ExpectPoint(RotatePointAbout(c.angle, c.centre, c.point), c.x, c.y, "rotate");
}

TEST_F(SelectionTransforms, MirrorReflectsAboutLastPointByTheCheckedBoxes) {
    Model.Clicks.LastPoint = {2, 3};
    struct Case {
        // The X box reflects the x coordinate, 2·2 - 5 = -1, and the Y box the y coordinate, 2·3 -
        // 7 = -1. With neither checked the point comes back unchanged.
        bool x, y;
        float ex, ey;
    } cases[] = {{true, false, -1, 7}, {false, true, 5, -1}, {true, true, -1, -1}, {false, false, 5, 7}};
    for (const Case& c : cases) {
        Model.Entry.MirrorXChecked = c.x;
        Model.Entry.MirrorYChecked = c.y;
        ExpectPoint(MirrorPoint(Model, {5, 7}), c.ex, c.ey, "mirror");
    }
}

TEST_F(SelectionTransforms, ScaleIsAboutTheShownEntitysStartOrTheOrigin) {
    const int line = Line(geom_type::LinearTraverse, 1, 1, 2, 1);
    // No entity has number 0, so the origin is the centre and the point is simply doubled.
    Model.Entry.GeomNumberEdit = "0";
    ExpectPoint(ScalePointAbout(Model, 2, {3, 4}), 6, 8, "no entity shown");
    // The line starts at (1,1), which gives 1 + 2·(3 - 1) = 5 and 1 + 2·(4 - 1) = 7.
    Model.Entry.GeomNumberEdit = std::to_string(line);
    ExpectPoint(ScalePointAbout(Model, 2, {3, 4}), 5, 7, "about the line's start");
    // A number past the drawing reaches no record.
    Model.Entry.GeomNumberEdit = "99";
    ExpectPoint(ScalePointAbout(Model, 2, {3, 4}), 6, 8, "no such entity");
}

TEST_F(SelectionTransforms, FixedErasedHiddenAndUnselectedEntitiesNeverChange) {
    struct Flags {
        // The field order matters, because the rows below fill it by position: the first three are
        // selected with one blocking flag each, and the last is plain but not selected.
        std::uint8_t selected, fixed, erased, hidden;
    } flags[] = {{1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 0, 0, 0}};
    std::vector<int> lines;
    for (const Flags& f : flags) {
        const int n = Line(geom_type::LinearTraverse, 1, 2, 3, 4);
        TGeom& g = Model.Geom(n);
        g.Selected = f.selected;
        g.Fixed = f.fixed;
        g.Erased = f.erased;
        g.Hidden = f.hidden;
        lines.push_back(n);
    }
    // With both boxes clear a mirror changes nothing, and the check would pass without testing it.
    Model.Entry.MirrorXChecked = true;
    Model.Entry.MirrorYChecked = true;
    Model.Clicks.LastPoint = {10, 10};
    // One comparison after all four is enough: a line that took part would have its start go from
    // (1,2) to (6,7), then (13,6), then (7,14), and not return.
    MoveSelection(Model, {5, 5});
    RotateSelection(Model, 90);
    MirrorSelection(Model);
    ScaleSelection(Model, 3);
    for (int n : lines) {
        const TGeom& g = Model.Geom(n);
        ExpectPoint(g.Start(), 1, 2, "start");
        ExpectPoint(g.End(), 3, 4, "end");
    }
}

TEST_F(SelectionTransforms, MoveShiftsEveryPointAndRecomputesByType) {
    const int line = Line(geom_type::LinearTraverse, 0, 0, 10, 0);
    // Starts at (2,0) and ends at (0,0), passing over the top at (1,1); all three points and the
    // centre must shift alike.
    const int arc = Arc(geom_type::AnticlockwiseArc, 1, 0, 1, 0, shared::kPi);
    // Start and end angle are equal, at the top of the circle, so its start is (0,2) before the
    // move.
    const int circle = Arc(geom_type::Circle, 0, 0, 2, shared::kPi / 2, shared::kPi / 2);
    const int chuck = Line(geom_type::ChuckItem, 0, 0, 4, 4);
    MoveSelection(Model, {10, -1});

    const TGeom& l = Model.Geom(line);
    ExpectPoint(l.Start(), 10, -1, "line start");
    ExpectPoint(l.End(), 20, -1, "line end");
    ExpectPoint(l.Mid(), 15, -1, "line mid");
    const TGeom& a = Model.Geom(arc);
    ExpectPoint(a.Centre(), 11, -1, "arc centre");
    ExpectPoint(a.Start(), 12, -1, "arc start");
    ExpectPoint(a.End(), 10, -1, "arc end");
    EXPECT_FLOAT_EQ(a.Radius, 1);
    ExpectPoint(a.Mid(), 11, 0, "arc mid, top of the half circle");
    // A circle's start stands at its start angle from the moved centre.
    const TGeom& c = Model.Geom(circle);
    ExpectPoint(c.Centre(), 10, -1, "circle centre");
    ExpectPoint(c.Start(), 10, 1, "circle start");
    // The chuck picture moves but keeps its derived values.
    const TGeom& k = Model.Geom(chuck);
    ExpectPoint(k.Start(), 10, -1, "chuck start");
    // Still the middle of the points as drawn; recomputed, it would be (12,1).
    ExpectPoint(k.Mid(), 2, 2, "chuck mid not recomputed");
}

TEST_F(SelectionTransforms, RotateTurnsShapesAndSetsThePictureAnglesInPlace) {
    Model.Clicks.LastPoint = {0, 0};
    const int line = Line(geom_type::LinearTraverse, 1, 0, 2, 0);
    const int arc = Arc(geom_type::AnticlockwiseArc, 1, 0, 1, 0, shared::kPi);
    const int billet = Line(geom_type::BilletItem, 1, 0, 3, 0);
    std::vector<int> anglePictures, stay;
    for (int type : {geom_type::ExternalTurnTool, geom_type::InternalTurnTool, geom_type::MiscItem,
                     geom_type::PunchTool})
        anglePictures.push_back(Line(type, 5, 5, 6, 6));
    for (int type : {geom_type::ChuckItem, geom_type::MillingTool, geom_type::Datum, geom_type::ActiveDatum})
        stay.push_back(Line(type, 5, 5, 6, 6));
    // Neither 0 nor 90, so an angle that was set, one that was added to and one left alone can be
    // told apart.
    for (int n : anglePictures) Model.Geom(n).StartAngle = 0.5f;
    for (int n : stay) Model.Geom(n).StartAngle = 0.5f;

    // The shapes are checked before the second turn below, which would carry them round again.
    RotateSelection(Model, 90);
    const TGeom& l = Model.Geom(line);
    ExpectPoint(l.Start(), 0, 1, "line start");
    ExpectPoint(l.End(), 0, 2, "line end");
    // In radians for a line, while the billet further down holds its angle in degrees.
    EXPECT_NEAR(l.StartAngle, shared::kPi / 2, kPointEps);
    const TGeom& a = Model.Geom(arc);
    // The arc runs from (2,0) to (0,0) about (1,0). Its end lies on the centre of rotation and so
    // stays where it is.
    ExpectPoint(a.Centre(), 0, 1, "arc centre");
    ExpectPoint(a.Start(), 0, 2, "arc start");
    ExpectPoint(a.End(), 0, 0, "arc end");
    ExpectPoint(Model.Geom(billet).End(), 0, 3, "billet turns");
    EXPECT_FLOAT_EQ(Model.Geom(billet).StartAngle, 90);

    // The angle is set, not added: a second turn leaves it at the angle.
    RotateSelection(Model, 90);
    for (int n : anglePictures) {
        EXPECT_FLOAT_EQ(Model.Geom(n).StartAngle, 90) << n;
        ExpectPoint(Model.Geom(n).Start(), 5, 5, "angle picture stays in place");
    }
    // These types ignore the turn altogether: neither their angle nor their points change.
    for (int n : stay) {
        EXPECT_FLOAT_EQ(Model.Geom(n).StartAngle, 0.5f) << n;
        ExpectPoint(Model.Geom(n).End(), 6, 6, "chuck, milling tool and datums stay");
    }
}

TEST_F(SelectionTransforms, MirrorWithOneBoxReversesArcsAndWithBothKeepsThem) {
    struct Case {
        int type;
        bool x, y;
        // One reflection reverses the sense of an arc. Two together amount to a half turn, which
        // keeps it, so the type must stay as it was.
        int expected;
    } cases[] = {
        {geom_type::ClockwiseArc, true, false, geom_type::AnticlockwiseArc},
        {geom_type::AnticlockwiseArc, false, true, geom_type::ClockwiseArc},
        {geom_type::ClockwiseLeadArc, true, false, geom_type::AnticlockwiseLeadArc},
        {geom_type::AnticlockwiseLeadArc, true, false, geom_type::ClockwiseLeadArc},
        {geom_type::ClockwiseLeadArc2, false, true, geom_type::AnticlockwiseLeadArc2},
        {geom_type::AnticlockwiseLeadArc2, false, true, geom_type::ClockwiseLeadArc2},
        {geom_type::ClockwiseArc, true, true, geom_type::ClockwiseArc},
        {geom_type::AnticlockwiseLeadArc, true, true, geom_type::AnticlockwiseLeadArc},
    };
    Model.Clicks.LastPoint = {0, 0};
    for (const Case& c : cases) {
        Model.Entities.Clear();
        // Clockwise from the top of the circle about (1, 0) to its right.
        const int n = Arc(c.type, 1, 0, 1, shared::kPi / 2, 0);
        Model.Entry.MirrorXChecked = c.x;
        Model.Entry.MirrorYChecked = c.y;
        MirrorSelection(Model);
        const TGeom& g = Model.Geom(n);
        EXPECT_EQ(g.GeomType, c.expected) << c.type << " " << c.x << c.y;
        ExpectPoint(g.Centre(), c.x ? -1 : 1, 0, "centre");
        // The X box alone takes the start to (-1,1), the Y box alone to (1,-1), and both to
        // (-1,-1). The end has y = 0, so just the X box can move it.
        ExpectPoint(g.Start(), c.x ? -1 : 1, c.y ? -1 : 1, "start");
        ExpectPoint(g.End(), c.x ? -2 : 2, 0, "end");
    }
}

TEST_F(SelectionTransforms, ScaleMovesCirclesAndPointsTowardsTheOriginAndLinesAboutTheReference) {
    const int line = Line(geom_type::LinearTraverse, 1, 1, 2, 1);
    // Centre (1,1), radius 1, start angle 0. Doubled about the origin it has centre (2,2) and
    // radius 2, and its start is put back at angle 0, which is (4,2).
    const int circle = Arc(geom_type::CircularPocket, 1, 1, 1, 0, 0);
    const int point = Line(geom_type::Point, 3, 0, 3, 0);
    // Set by hand so that the test can follow the centre along with the start.
    Model.Geom(point).CentreX = 3;
    const int arc = Arc(geom_type::AnticlockwiseArc, 1, 0, 1, 0, shared::kPi);
    // Names the line as the reference, so lines and arcs scale about (1,1) while the pocket and
    // the point still use the origin.
    Model.Entry.GeomNumberEdit = std::to_string(line);

    ScaleSelection(Model, 2);
    ExpectPoint(Model.Geom(line).Start(), 1, 1, "line start is the centre");
    // 1 + 2·(2 - 1) = 3 in x; y equals that of the reference and does not change.
    ExpectPoint(Model.Geom(line).End(), 3, 1, "line end");
    ExpectPoint(Model.Geom(circle).Centre(), 2, 2, "pocket centre about the origin");
    EXPECT_FLOAT_EQ(Model.Geom(circle).Radius, 2);
    ExpectPoint(Model.Geom(circle).Start(), 4, 2, "pocket start at its angle");
    ExpectPoint(Model.Geom(point).Start(), 6, 0, "point about the origin");
    ExpectPoint(Model.Geom(point).Centre(), 6, 0, "point centre");
    // The arc's ends about (1, 1): (2, 0) → (3, −1), (0, 0) → (−1, −1); the
    // radius 2 is half the chord, so the centre is the chord's middle.
    const TGeom& a = Model.Geom(arc);
    ExpectPoint(a.Start(), 3, -1, "arc start");
    ExpectPoint(a.End(), -1, -1, "arc end");
    ExpectPoint(a.Centre(), 1, -1, "arc centre");
    EXPECT_FLOAT_EQ(a.Radius, 2);
    ExpectPoint(a.Mid(), 1, 1, "anticlockwise half above the chord");
}

TEST_F(SelectionTransforms, CopySelectionListsSelectedCopiesAndRetagsPassGroups) {
    const int a = Line(geom_type::LinearTraverse, 0, 0, 1, 0);
    const int b = Line(geom_type::LinearTraverse, 1, 0, 1, 1);
    const int c = Line(geom_type::LinearTraverse, 1, 1, 0, 0);
    for (int n : {a, b, c}) {
        Model.Geom(n).Group = 7;
        Model.Geom(n).RoleTag = -3;
        // A value with no part in grouping, used to see that ordinary fields are carried over.
        Model.Geom(n).FeedXY = 150;
    }
    // Gives the third line another tag, so the copies meet both kinds of group one after the
    // other.
    Model.Geom(c).RoleTag = -5;
    CopySelection(Model);

    // Stops here if the copies were not made, since entities 4 to 6 are read below.
    ASSERT_EQ(Model.EntityCount(), 6);
    // The copies take the originals' place in the list, and with the originals deselected a
    // following transform moves the copies alone.
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{"4", "5", "6"}));
    for (int n : {a, b, c}) EXPECT_EQ(Model.Geom(n).Selected, 0) << n;
    for (int n = 4; n <= 6; ++n) {
        const TGeom& g = Model.Geom(n);
        EXPECT_EQ(g.Selected, 1) << n;
        EXPECT_EQ(g.Group, 0) << n;
        EXPECT_FLOAT_EQ(g.FeedXY, 150) << n;
        // Copies are appended in the order of the originals, so entity n is the copy of n - 3.
        ExpectPoint(g.Start(), Model.Geom(n - 3).StartX, Model.Geom(n - 3).StartY, "copied points");
    }
    // The second copy makes the first the head of a −3 group; the third,
    // of a −5 group, then makes it the head of that one.
    EXPECT_EQ(Model.Geom(4).RoleTag, -5);
    // A copy's tag can still change when the next one is made, so the tags are checked after the
    // whole copy; this one ends at -9 on account of entity 6.
    EXPECT_EQ(Model.Geom(5).RoleTag, -9);
    EXPECT_EQ(Model.Geom(6).RoleTag, -8);
    // The originals keep their tags.
    EXPECT_EQ(Model.Geom(a).RoleTag, -3);
}

}  // namespace
}  // namespace trunovo::design
