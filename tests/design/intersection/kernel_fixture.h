#pragma once
// A design model with small builders for the lines, arcs and circles the
// intersection tests cross, and point comparisons at drawing precision.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_model_fixture.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {

// A line from start to end; its number.
inline int MakeLine(DesignModel& model, shared::Point2 start, shared::Point2 end) {
    AddTraverse(model, start, end);
    return model.EntityCount();
}

// An arc of the type (2 clockwise, 3 anticlockwise) about the centre from
// start to end, its angles and midpoint computed.
inline int MakeArc(DesignModel& model, int type, shared::Point2 centre, float radius, shared::Point2 start,
                   shared::Point2 end) {
    const int n = model.Entities.AddGeom();
    TGeom& g = model.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(type);
    g.CentreX = centre.X;
    g.CentreY = centre.Y;
    g.Radius = radius;
    g.StartX = start.X;
    g.StartY = start.Y;
    g.EndX = end.X;
    g.EndY = end.Y;
    UpdateArcGeom(model, n);
    return n;
}

// A circle (16) or pocket (5) starting at the polar angle.
inline int MakeCircle(DesignModel& model, shared::Point2 centre, float radius, float startAngle = 0,
                      int type = geom_type::Circle) {
    AddCircle(model, centre.X, centre.Y, radius);
    const int n = model.EntityCount();
    model.Geom(n).GeomType = static_cast<std::uint16_t>(type);
    model.Geom(n).StartAngle = startAngle;
    UpdateCircleGeom(model, n);
    return n;
}

struct KernelFixture : DesignModelFixture {
    int Line(shared::Point2 start, shared::Point2 end) { return MakeLine(Model, start, end); }
    int Arc(int type, shared::Point2 centre, float radius, shared::Point2 start, shared::Point2 end) {
        return MakeArc(Model, type, centre, radius, start, end);
    }
    int Circle(shared::Point2 centre, float radius, float startAngle = 0, int type = geom_type::Circle) {
        return MakeCircle(Model, centre, radius, startAngle, type);
    }
    void SetMode(bool unbounded, bool trim, bool extend) { Model.Intersection.Mode = {unbounded, trim, extend}; }
    const IntersectionResults& R() const { return Model.Intersection; }
};

inline ::testing::AssertionResult Near(shared::Point2 actual, shared::Point2 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.X - expected.X) <= tolerance && std::fabs(actual.Y - expected.Y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ") is not (" << expected.X << ", "
                                         << expected.Y << ")";
}

}  // namespace trunovo::design
