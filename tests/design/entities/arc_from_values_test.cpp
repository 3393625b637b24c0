// Lead arcs attached tangentially to a line, a clockwise and an
// anticlockwise arc, at their start and end, with both signs and both
// compensation sides.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {
namespace {

float Cross(shared::Point2 a, shared::Point2 b) { return a.X * b.Y - a.Y * b.X; }
shared::Point2 Minus(shared::Point2 a, shared::Point2 b) { return {a.X - b.X, a.Y - b.Y}; }
float Distance(shared::Point2 a, shared::Point2 b) { return shared::PointDistance(a.X, a.Y, b.X, b.Y); }

using LeadArcs = DesignModelFixture;

TEST_F(LeadArcs, WorkedExamplesOnALine) {
    Model.Modes.DrawTool = 2;
    AddTraverse(Model, {0, 0}, {10, 0});
    Model.Entry.GeomNumberEdit = "1";
    struct Case {
        const char* name;
        bool clockwise, atStart;
        float sign;
        shared::Point2 start, end, centre;
    };
    // At the end t = pi (the line's end angle), centre (10,0) + 2 dir(pi/2 +
    // pi) = (10,-2), free end (10,-2) + 2 dir(pi - (pi - 0.3)). At the start
    // with sign -1: t = 0, centre (0,0) + 2 dir(-pi/2) = (0,-2), free end
    // (0,-2) + 2 dir(0 - (pi + 0.3)).
    const Case cases[] = {
        {"end +1", true, false, 1, {10, 0}, {10 + 2 * std::cos(0.3f), -2 + 2 * std::sin(0.3f)}, {10, -2}},
        {"start -1", true, true, -1, {2 * std::cos(-shared::kPi - 0.3f), -2 + 2 * std::sin(-shared::kPi - 0.3f)}, {0, 0},
         {0, -2}},
    };
    for (const Case& c : cases) {
        AddArcFromValues(Model, 1, c.clockwise, c.atStart, 0.3f, 2, c.sign);
        const TGeom& arc = Model.Geom(Model.EntityCount());
        EXPECT_EQ(arc.GeomType, geom_type::ClockwiseArc) << c.name;
        EXPECT_EQ(arc.TypeName, "Clockwise Arc") << c.name;
        EXPECT_NEAR(arc.StartX, c.start.X, 1e-4) << c.name;
        EXPECT_NEAR(arc.StartY, c.start.Y, 1e-4) << c.name;
        EXPECT_NEAR(arc.EndX, c.end.X, 1e-4) << c.name;
        EXPECT_NEAR(arc.EndY, c.end.Y, 1e-4) << c.name;
        EXPECT_NEAR(arc.CentreX, c.centre.X, 1e-4) << c.name;
        EXPECT_NEAR(arc.CentreY, c.centre.Y, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(arc.Radius, 2) << c.name;
    }
    // Lead arcs are not shown as the entity made last.
    EXPECT_EQ(Model.Entry.GeomNumberEdit, "1");
}

TEST_F(LeadArcs, WorkedExamplesAtTheEndOfAClockwiseArc) {
    // The upper half circle about (25, 0) from (20, 0) to (30, 0): at its
    // end t = 0. Compensation left puts the lead's centre outside, q = 0:
    // (30, 0) + 3 dir(0) = (33, 0); right puts it inside, q = pi: (27, 0).
    // Either way the free end is the centre + 3 dir(0 - (pi/2 - 0.2)).
    Model.Modes.DrawTool = 10;
    AddArcBy2Points(Model, {20, 0}, {30, 0});
    const shared::Point2 turn{3 * std::cos(0.2f - shared::kHalfPi), 3 * std::sin(0.2f - shared::kHalfPi)};
    struct Case {
        int comp;
        bool clockwise;
        shared::Point2 centre;
    };
    const Case cases[] = {{0, false, {33, 0}}, {1, true, {27, 0}}};
    for (const Case& c : cases) {
        Model.ToolCompGroup = c.comp;
        AddArcFromValues(Model, 1, c.clockwise, false, 0.2f, 3, 1);
        const TGeom& arc = Model.Geom(Model.EntityCount());
        EXPECT_NEAR(arc.CentreX, c.centre.X, 1e-4) << c.comp;
        EXPECT_NEAR(arc.CentreY, c.centre.Y, 1e-4) << c.comp;
        EXPECT_NEAR(arc.StartX, 30, 1e-4) << c.comp;
        EXPECT_NEAR(arc.StartY, 0, 1e-4) << c.comp;
        EXPECT_NEAR(arc.EndX, c.centre.X + turn.X, 1e-4) << c.comp;
        EXPECT_NEAR(arc.EndY, turn.Y, 1e-4) << c.comp;
    }
}

TEST_F(LeadArcs, TouchTheEntityTangentiallyWithTheRadiusEverywhere) {
    Model.Modes.DrawTool = 2;
    AddTraverse(Model, {0, 0}, {10, 0});
    Model.Modes.DrawTool = 10;
    AddArcBy2Points(Model, {20, 0}, {30, 0});
    Model.Modes.DrawTool = 11;
    AddArcBy2Points(Model, {40, 0}, {50, 0});
    const int entities[] = {1, 2, 3};
    for (int n : entities) {
        for (int comp : {0, 1}) {
            for (bool atStart : {true, false}) {
                for (float sign : {1.0f, -1.0f}) {
                    Model.ToolCompGroup = comp;
                    const TGeom entity = Model.Geom(n);
                    AddArcFromValues(Model, n, sign > 0, atStart, 0.2f, 3, sign);
                    const TGeom& arc = Model.Geom(Model.EntityCount());
                    const shared::Point2 p = atStart ? entity.Start() : entity.End();
                    const shared::Point2 joined = atStart ? arc.End() : arc.Start();
                    const std::string what = "entity " + std::to_string(n) + " comp " + std::to_string(comp) +
                                             (atStart ? " start" : " end") + " sign " + std::to_string(sign);
                    EXPECT_NEAR(joined.X, p.X, 1e-4) << what;
                    EXPECT_NEAR(joined.Y, p.Y, 1e-4) << what;
                    EXPECT_FLOAT_EQ(arc.Radius, 3) << what;
                    EXPECT_NEAR(Distance(arc.Centre(), arc.Start()), 3, 1e-4) << what;
                    EXPECT_NEAR(Distance(arc.Centre(), arc.End()), 3, 1e-4) << what;
                    // Tangent: the radius at P is square to the line, or
                    // lies on the entity's own radius at P.
                    const shared::Point2 radius = Minus(p, arc.Centre());
                    if (entity.GeomType == geom_type::LinearTraverse)
                        EXPECT_NEAR(radius.X, 0, 1e-4) << what;
                    else
                        EXPECT_NEAR(Cross(radius, Minus(p, entity.Centre())), 0, 1e-3) << what;
                }
            }
        }
    }
}

TEST_F(LeadArcs, AnEntityThatTakesNoLeadLeavesTheEndsUnset) {
    AddPoint(Model, 4, 4, 0, 0);
    AddArcFromValues(Model, 1, false, true, 0.2f, 3, 1);
    const TGeom& arc = Model.Geom(2);
    EXPECT_EQ(arc.GeomType, geom_type::AnticlockwiseArc);
    EXPECT_EQ(arc.TypeName, "Anti Clockwise Arc");
    EXPECT_FLOAT_EQ(arc.StartX, 0);
    EXPECT_FLOAT_EQ(arc.EndY, 0);
    EXPECT_FLOAT_EQ(arc.Radius, 3);
}

}  // namespace
}  // namespace trunovo::design
