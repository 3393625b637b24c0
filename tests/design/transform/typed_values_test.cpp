// Values typed into the entry panel and written into one entity by the two
// GO buttons of Edit mode, and the typed polyline of Draw mode.
#include <gtest/gtest.h>

#include <cmath>

#include "design/view/redraw_fixture.h"
#include "design/transform/typed_values.h"

namespace trunovo::design {
namespace {

constexpr float kTypedEps = 1e-4f;

struct TypedValues : RedrawFixture {
    int Entity(int type, float x1, float y1, float x2, float y2) { return AddLine(type, x1, y1, x2, y2, 0); }
    void TypeStart(const char* x, const char* y) {
        Model.Entry.StartPointX.Text = x;
        Model.Entry.StartPointY.Text = y;
    }
    void TypeEnd(const char* x, const char* y) {
        Model.Entry.EndPointX.Text = x;
        Model.Entry.EndPointY.Text = y;
    }
    void ExpectEnds(int n, float x1, float y1, float x2, float y2) {
        const TGeom& g = Model.Geom(n);
        EXPECT_NEAR(g.StartX, x1, kTypedEps) << n;
        EXPECT_NEAR(g.StartY, y1, kTypedEps) << n;
        EXPECT_NEAR(g.EndX, x2, kTypedEps) << n;
        EXPECT_NEAR(g.EndY, y2, kTypedEps) << n;
    }
};

TEST_F(TypedValues, ARectangleTakesWidthHeightAndCentre) {
    const int n = Entity(geom_type::Rectangle, 3, 3, 4, 4);
    Model.ActiveDatumPoint = {7, 7};
    Model.Entry.LengthEdit.Text = "20";
    Model.Entry.AngleEdit.Text = "10";
    Model.Entry.CentreXedit.Text = "0";
    Model.Entry.CentreYEdit.Text = "0";
    ASSERT_TRUE(EditByEndGo(Model, n));
    // The centre is taken as typed: the datum is not added.
    ExpectEnds(n, -10, -5, 10, 5);
    // Corners given the other way round keep their order.
    const int back = Entity(geom_type::BilletSquare, 4, 4, 3, 3);
    ASSERT_TRUE(EditByEndGo(Model, back));
    ExpectEnds(back, 10, 5, -10, -5);
}

TEST_F(TypedValues, APointLandsAtTheTypedPointPlusTheDatum) {
    for (int type : {geom_type::Point, geom_type::Datum, geom_type::FillSeed}) {
        const int n = Entity(type, 0, 0, 0, 0);
        Model.ActiveDatumPoint = {5, 5};
        TypeStart("1", "1");
        Model.Entry.AngleEdit.Text = "90";
        ASSERT_TRUE(EditByStartGo(Model, n));
        ExpectEnds(n, 6, 6, 6, 6);
        EXPECT_NEAR(Model.Geom(n).MidX, 6, kTypedEps);
        // A datum's angles are its direction values, recomputed after.
        if (type != geom_type::Datum) {
            EXPECT_NEAR(Model.Geom(n).StartAngle, shared::kPi / 2, kTypedEps) << type;
        }
        // The end GO places it by the end point.
        TypeEnd("-1", "2");
        ASSERT_TRUE(EditByEndGo(Model, n));
        ExpectEnds(n, 4, 7, 4, 7);
    }
}

TEST_F(TypedValues, AnArcTakesRadiusAndEndsAndItsCentreFromTheChord) {
    const int arc = Entity(geom_type::ClockwiseArc, 0, 0, 1, 1);
    Model.Geom(arc).CentreX = 9;
    Model.Entry.Radius.Text = "1";
    TypeStart("0", "0");
    TypeEnd("2", "0");
    ASSERT_TRUE(EditByStartGo(Model, arc));
    const TGeom& g = Model.Geom(arc);
    EXPECT_FLOAT_EQ(g.Radius, 1);
    EXPECT_NEAR(g.CentreX, 1, kTypedEps);
    EXPECT_NEAR(g.CentreY, 0, kTypedEps);
    ExpectEnds(arc, 0, 0, 2, 0);
}

TEST_F(TypedValues, AnArcWhoseTypedEndsMeetKeepsItsCentre) {
    const int arc = Entity(geom_type::AnticlockwiseArc, 4, 2, 4, 2);
    TGeom& g = Model.Geom(arc);
    g.CentreX = 2;
    g.CentreY = 2;
    g.Radius = 2;
    Model.Entry.Radius.Text = "2";
    // 0.1 apart: within the join tolerance of 0.2.
    TypeStart("4", "2");
    TypeEnd("4", "2.1");
    ASSERT_TRUE(EditByStartGo(Model, arc));
    EXPECT_FLOAT_EQ(Model.Geom(arc).CentreX, 2);
    EXPECT_FLOAT_EQ(Model.Geom(arc).CentreY, 2);
}

TEST_F(TypedValues, LinesTakeAngleAndLengthAndCirclesRadiusCentreAndAngle) {
    const int line = Entity(geom_type::LinearTraverse, 1, 1, 2, 2);
    Model.Entry.AngleEdit.Text = "90";
    Model.Entry.LengthEdit.Text = "5";
    ASSERT_TRUE(EditByEndGo(Model, line));
    ExpectEnds(line, 1, 1, 1, 6);

    const int circle = Entity(geom_type::Circle, 0, 0, 0, 0);
    Model.ActiveDatumPoint = {1, 0};
    Model.Entry.Radius.Text = "3";
    Model.Entry.CentreXedit.Text = "1";
    Model.Entry.CentreYEdit.Text = "2";
    ASSERT_TRUE(EditByEndGo(Model, circle));
    const TGeom& c = Model.Geom(circle);
    EXPECT_FLOAT_EQ(c.Radius, 3);
    EXPECT_NEAR(c.CentreX, 2, kTypedEps);
    // Start angle 90°: the start stands above the centre.
    ExpectEnds(circle, 2, 5, 2, 5);
}

TEST_F(TypedValues, TheBilletSquareIsSizedByMachineKind) {
    Model.Entry.Radius.Text = "-5";
    Model.Entry.LengthEdit.Text = "10";
    Model.Entry.AngleEdit.Text = "6";
    // Milling: the Radius edit is the end depth, the extents grow from the
    // smaller corner.
    const int milled = Entity(geom_type::BilletSquare, 0, 0, 4, 2);
    ASSERT_TRUE(EditByStartGo(Model, milled));
    ExpectEnds(milled, 0, 0, 10, 6);
    EXPECT_FLOAT_EQ(Model.Geom(milled).EndDepth, -5);

    // Turning: the Radius edit is the X start and the height is centred
    // on the middle.
    Config.TurningMode = 1;
    Model.Entry.Radius.Text = "20";
    const int turned = Entity(geom_type::BilletSquare, 0, 4, 1, 6);
    ASSERT_TRUE(EditByStartGo(Model, turned));
    ExpectEnds(turned, 20, 2, 30, 8);
}

TEST_F(TypedValues, FixedEntitiesAndCheckedFieldsThatAreNoNumberChangeNothing) {
    const int fixed = Entity(geom_type::LinearTraverse, 1, 2, 3, 4);
    Model.Geom(fixed).Fixed = 1;
    TypeStart("9", "9");
    TypeEnd("8", "8");
    Model.Entry.LengthEdit.Text = "5";
    EXPECT_FALSE(EditByStartGo(Model, fixed));
    EXPECT_FALSE(EditByEndGo(Model, fixed));
    ExpectEnds(fixed, 1, 2, 3, 4);
    EXPECT_FALSE(EditByStartGo(Model, 99));

    const int square = Entity(geom_type::BilletSquare, 0, 0, 4, 2);
    Model.Entry.Radius.Text = "deep";
    EXPECT_FALSE(EditByStartGo(Model, square));
    ExpectEnds(square, 0, 0, 4, 2);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(TypedValues, TheEndGoContinuesAPolylineFromTheLastPoint) {
    Model.Modes.DrawTool = draw_tool::MultipleLines;
    Model.ActiveDatumPoint = {9, 9};
    Model.Clicks.LastPoint = {1, 1};
    TypeEnd("4", "5");
    EXPECT_FALSE(ContinuePolylineByGo(Model)) << "no first point yet";
    Model.Modes.FirstPointTaken = true;
    ASSERT_TRUE(ContinuePolylineByGo(Model));
    ASSERT_EQ(Model.EntityCount(), 1);
    // As typed, without the datum.
    ExpectEnds(1, 1, 1, 4, 5);
    EXPECT_EQ(Model.Entry.StartPointX.Text, "4");
    EXPECT_EQ(Model.Entry.StartPointY.Text, "5");
    TypeEnd("4", "9");
    ASSERT_TRUE(ContinuePolylineByGo(Model));
    ExpectEnds(2, 4, 5, 4, 9);
}

}  // namespace
}  // namespace trunovo::design
