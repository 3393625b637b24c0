/*
 * Appends straight and point-like entities: traverses, points, rectangles, datums and square
 * billets. Each function first has the stamp append an entity, then fetches it by the returned
 * number and writes type, name and position over it. A traverse leaves its angles and midpoint to
 * UpdateGeomDerived; the others do without that call.
 */
#include <algorithm>
#include <cmath>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {

namespace {
void PlaceBetweenCorners(TGeom& g, float x1, float y1, float x2, float y2) {
    PlaceEnds(g, {x1, y1}, {x2, y2});
    g.MidX = g.CentreX = (x1 + x2) / 2;
    g.MidY = g.CentreY = (y1 + y2) / 2;
}

// Points and fill seeds get the same type name, so GeomType is what tells them apart afterwards.
void AddPointOfType(DesignModel& model, int type, float x, float y) {
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(type);
    g.TypeName = type_name::Point;
    PlaceAtPoint(g, x, y);
    ShowGeomNumber(model, n);
}
}  // namespace

void AddTraverse(DesignModel& model, shared::Point2 start, shared::Point2 end) {
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    const bool rapid = model.Modes.DrawTool == 1;
    g.GeomType = rapid ? geom_type::FastTraverse : geom_type::LinearTraverse;
    g.TypeName = rapid ? type_name::FastTraverse : type_name::LinearTraverse;
    PlaceEnds(g, start, end);
    // Both ends must be in place first, because the angles and midpoint are worked out from them.
    UpdateGeomDerived(model, n);
    ShowGeomNumber(model, n);
}

void AddPoint(DesignModel& model, float x, float y, float /*x2*/, float /*y2*/) {
    AddPointOfType(model, geom_type::Point, x, y);
}

void AddUserPoint(DesignModel& model, float x, float y, float /*x2*/, float /*y2*/) {
    AddPointOfType(model, geom_type::FillSeed, x, y);
}

void AddRectangle(DesignModel& model, float x1, float y1, float x2, float y2) {
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::Rectangle;
    g.TypeName = type_name::Rectangle;
    PlaceBetweenCorners(g, x1, y1, x2, y2);
    // The way the rectangle was dragged, kept as an angle.
    float code = y1 < y2 ? shared::kHalfPi : 4.712389f;
    // Up and right gives π/2 + π/2 = π, up and left 0, down and right 2π, down and left 3π/2 - π/2
    // = π again. A level drag counts as down, one without width as left.
    code += x1 >= x2 ? -shared::kHalfPi : shared::kHalfPi;
    g.StartAngle = g.EndAngle = code;
}

void AddDatum(DesignModel& model, float x, float y, float x2, float y2) {
    StampOptions options;
    options.InitialDepthAndStepOver = false;
    const int n = AddStampedGeom(model, options);
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::Datum;
    g.TypeName = type_name::Datum;
    PlaceAtPoint(g, x, y);
    const float dx = std::fabs(x - x2);
    const float dy = std::fabs(y - y2);
    // A 30 by 10 drag gives 30; a 20 by 20 drag has no larger span and takes the tolerance.
    if (dx > dy && dx > 0)
        g.Radius = dx;
    else if (dy > dx && dy > 0)
        g.Radius = dy;
    else
        g.Radius = model.DrawingTolerance;
    ShowGeomNumber(model, n);
}

void AddBilletSquare(DesignModel& model, float x1, float y1, float x2, float y2) {
    // A drag from (50, 40) to (10, 5) is stored as (10, 5) to (50, 40).
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    StampOptions options;
    options.EndDepth = false;
    const int n = AddStampedGeom(model, options);
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::BilletSquare;
    g.TypeName = type_name::BilletSquare;
    PlaceBetweenCorners(g, x1, y1, x2, y2);
    g.EndDepth = -2;
}

}  // namespace trunovo::design
