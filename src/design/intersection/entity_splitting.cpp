/*
 * Cuts lines, arcs and circles by appending copies of the whole record and then giving the
 * original and its copies new ends. The original keeps its number and one of the pieces, while the
 * copies take new numbers. Circles are turned into arcs before they are copied, so that the pieces
 * inherit the arc type. The cut points come from the caller, except in SplitArcAtTwoPoints, which
 * takes them from the last intersection in the model and so has to run before another search
 * replaces them.
 */
#include "design/intersection/entity_splitting.h"

#include <utility>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/model/pick_tests.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

namespace {

// The type a circle or pocket takes as an arc, with its name; 0 for any
// other type, which stays as it is.
int ArcTypeOfCircle(int type) {
    if (type == geom_type::CircularPocket) return geom_type::ClockwiseArc;
    if (type == geom_type::Circle) return geom_type::AnticlockwiseArc;
    return 0;
}

// Entities that are not circles or pockets pass through untouched, so callers need not test the
// type. Without withName the old type name stays on the new arc.
void BecomeArc(TGeom& g, bool withName) {
    const int arcType = ArcTypeOfCircle(g.GeomType);
    if (arcType == 0) return;
    g.GeomType = static_cast<std::uint16_t>(arcType);
    if (withName)
        g.TypeName = arcType == geom_type::ClockwiseArc ? type_name::ClockwiseArc : type_name::AnticlockwiseArc;
}

}  // namespace

// A TGeom reference taken before this call may be stale after it, so the split routines carry
// points by value and ask for the record again.
int AppendCopy(DesignModel& model, int n) {
    // The store may move its records as it grows.
    const TGeom record = model.Geom(n);
    const int copy = model.Entities.AddGeom();
    model.Geom(copy) = record;
    return copy;
}

void SetLineEnds(DesignModel& model, int n, shared::Point2 start, shared::Point2 end) {
    PlaceEnds(model.Geom(n), start, end);
    UpdateGeomDerived(model, n);
}

void SetArcEnds(DesignModel& model, int n, shared::Point2 start, shared::Point2 end) {
    PlaceEnds(model.Geom(n), start, end);
    UpdateArcValues(model, n);
}

void UpdateArcValues(DesignModel& model, int n) {
    TGeom& g = model.Geom(n);
    if (g.GeomType == geom_type::CircularPocket || g.GeomType == geom_type::Circle) {
        g.StartAngle = shared::VectorAngle(g.CentreX, g.CentreY, g.StartX, g.StartY);
        UpdateCircleGeom(model, n);
        return;
    }
    UpdateArcGeom(model, n);
}

void MakePointAt(DesignModel& model, int n, shared::Point2 p) {
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::Point;
    g.TypeName = type_name::Point;
    PlaceAtPoint(g, p.X, p.Y);
}

void SplitLineAtPoint(DesignModel& model, int line, shared::Point2 p) {
    const int copy = AppendCopy(model, line);
    SetLineEnds(model, copy, model.Geom(line).Start(), p);
    SetLineEnds(model, line, p, model.Geom(line).End());
}

// The order of p1 and p2 is not checked. On a line from (0, 0) to (10, 0), p2 = (3, 0) and p1 =
// (7, 0) give the pieces 0 to 3, 7 to 10 and, for the line itself, 3 to 7; exchanged, the pieces
// would overlap. The order fits IntersectEntities, whose point 2 is met first.
void SplitLineAtTwoPoints(DesignModel& model, int line, shared::Point2 p1, shared::Point2 p2) {
    const shared::Point2 start = model.Geom(line).Start();
    const shared::Point2 end = model.Geom(line).End();
    SetLineEnds(model, AppendCopy(model, line), start, p2);
    SetLineEnds(model, AppendCopy(model, line), p1, end);
    SetLineEnds(model, line, p2, p1);
}

void CircleToArc(DesignModel& model, int n) {
    BecomeArc(model.Geom(n), false);
    UpdateArcGeom(model, n);
}

// Start and end coincide here, and two equal points cannot tell a full turn from none, so angles
// and midpoint are set directly instead of through UpdateArcValues. With centre (5, 5) and p = (8,
// 5) the midpoint is (2, 5).
void CircleToArcWithSweep(DesignModel& model, int n, shared::Point2 p) {
    TGeom& g = model.Geom(n);
    BecomeArc(g, true);
    const bool clockwise = g.GeomType == geom_type::ClockwiseArc;
    g.StartAngle = clockwise ? 0 : shared::kTwoPi;
    g.EndAngle = clockwise ? shared::kTwoPi : 0;
    PlaceEnds(g, p, p);
    // Half-way round a full turn lies opposite the start.
    g.MidX = 2 * g.CentreX - p.X;
    g.MidY = 2 * g.CentreY - p.Y;
}

void SplitCircleAtTwoPoints(DesignModel& model, int n, shared::Point2 p1, shared::Point2 p2) {
    BecomeArc(model.Geom(n), true);
    SetArcEnds(model, AppendCopy(model, n), p1, p2);
    SetArcEnds(model, n, p2, p1);
}

// The end comes before the start in the parameters; exchanging them yields the other part of the
// circle.
void CircleToArcWithEnds(DesignModel& model, int n, shared::Point2 end, shared::Point2 start) {
    BecomeArc(model.Geom(n), true);
    SetArcEnds(model, n, start, end);
}

void SplitArcAtPoint(DesignModel& model, int arc, shared::Point2 p) {
    const int copy = AppendCopy(model, arc);
    // The copy takes the arc's old end before the next step overwrites it with p.
    SetArcEnds(model, copy, p, model.Geom(arc).End());
    SetArcEnds(model, arc, model.Geom(arc).Start(), p);
}

void SplitArcAtTwoPoints(DesignModel& model, int n) {
    CircleToArc(model, n);
    shared::Point2 p1 = model.Intersection.IntersectionPoint1;
    shared::Point2 p2 = model.Intersection.IntersectionPoint2;
    model.PickTestP = p1;
    model.PickTestQ = p2;
    // The solution nearer the arc's start ends the first piece.
    if (IsPickNearerArcStart(model, n)) std::swap(p1, p2);
    // After the swap p2 is the solution nearer the start, which gives the same three pieces as for
    // a line. Both ends are read before the copies are appended.
    const shared::Point2 start = model.Geom(n).Start();
    const shared::Point2 end = model.Geom(n).End();
    SetArcEnds(model, AppendCopy(model, n), start, p2);
    SetArcEnds(model, AppendCopy(model, n), p1, end);
    SetArcEnds(model, n, p2, p1);
}

}  // namespace trunovo::design
