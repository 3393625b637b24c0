// The corner elements of the offset chain: for each corner of the profile,
// an arc of the offset radius round a convex corner or a marker where the
// two offsets cross at a concave one.
#include <cmath>
#include <optional>

#include "design/corners/corner_values.h"
#include "design/corners/profile_offset.h"
#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/intersection_kernel.h"
#include "shared/geometry/line_geometry.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::design {

namespace {

using shared::Point2;

void NoCorner(DesignModel& model) {
    model.Intersection.IntersectionCount = 0;
    model.Intersection.IntersectionStatus = shared::intersection_status::None;
}

// A marker at p: pocket for left, circle for right compensation.
void AppendMarker(DesignModel& model, Point2 p, float d, bool left) {
    AddCircle(model, p.X, p.Y, d);
    TGeom& g = model.Geom(model.EntityCount());
    g.GeomType = left ? geom_type::CircularPocket : geom_type::Circle;
    g.TypeName = left ? type_name::CircularPocket : type_name::AnticlockwiseArc;
}

// The corner arc about the corner point from `from` to `to`: clockwise for
// left compensation, anticlockwise for right.
void AppendCornerArc(DesignModel& model, Point2 corner, float d, Point2 from, Point2 to, bool left) {
    AddCircle(model, corner.X, corner.Y, d);
    const int n = model.EntityCount();
    TGeom& g = model.Geom(n);
    g.GeomType = left ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc;
    g.TypeName = left ? type_name::ClockwiseArc : type_name::AnticlockwiseArc;
    PlaceEnds(g, from, to);
    UpdateArcGeom(model, n);
}

// The foot of p on the line of g.
Point2 FootOnLine(const TGeom& g, Point2 p) {
    const double dx = static_cast<double>(g.EndX) - g.StartX;
    const double dy = static_cast<double>(g.EndY) - g.StartY;
    const double squared = dx * dx + dy * dy;
    if (!(squared > 0)) return g.Start();
    const double t = ((p.X - g.StartX) * dx + (p.Y - g.StartY) * dy) / squared;
    return {static_cast<float>(g.StartX + t * dx), static_cast<float>(g.StartY + t * dy)};
}

float LineLength(const TGeom& g) { return Distance(g.Start(), g.End()); }

// The offset line of g on the compensation side; a point gives a short line
// along its start angle.
std::pair<Point2, Point2> OffsetLine(const TGeom& g, float d, bool left) {
    const Point2 normal = LineNormal(g, left);
    Point2 end = g.End();
    if (g.StartX == g.EndX && g.StartY == g.EndY) end = PointAlong(g.Start(), g.StartAngle, 1);
    return {Offset(g.Start(), normal, d), Offset(end, normal, d)};
}

// The compensation side is the arc's inside.
bool SideIsInside(int type, bool left) { return left != TurnsClockwise(type); }

std::optional<Point2> CrossLineAndCircle(DesignModel& model, int a, int b, std::pair<Point2, Point2> line, Point2 c,
                                         float r, bool second) {
    IntersectEntities(model, a, b, line.first, line.second, c, r);
    const IntersectionResults& res = model.Intersection;
    if (res.IntersectionStatus == shared::intersection_status::NoLine || res.IntersectionCount == 0)
        return std::nullopt;
    return res.IntersectionCount == 2 && second ? res.IntersectionPoint2 : res.IntersectionPoint1;
}

void CornerLineLine(DesignModel& model, const TGeom& ga, const TGeom& gb, float d, bool left, bool convex) {
    const Point2 na = LineNormal(ga, left);
    const Point2 nb = LineNormal(gb, left);
    if (convex) {
        AppendCornerArc(model, ga.End(), d, Offset(ga.End(), na, d), Offset(gb.Start(), nb, d), left);
        return;
    }
    IntersectLines(model, Offset(ga.Start(), na, d), Offset(ga.End(), na, d), Offset(gb.Start(), nb, d),
                   Offset(gb.End(), nb, d));
    if (model.Intersection.LinesParallel) return NoCorner(model);
    const Point2 crossing = model.Intersection.LineCrossing;
    // A corner point past the end of the next line leaves no room for it.
    const Point2 measured = left ? crossing : FootOnLine(gb, crossing);
    if (Distance(gb.Start(), measured) > LineLength(gb)) return NoCorner(model);
    AppendMarker(model, crossing, d, left);
}

void CornerLineArc(DesignModel& model, int a, int b, float d, bool left, bool convex) {
    const TGeom& ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const float radius = SideIsInside(gb.GeomType, left) ? gb.Radius - d : gb.Radius + d;
    model.Corners.OffsetArcRadius = radius;
    if (convex) {
        const Point2 na = LineNormal(ga, left);
        AppendCornerArc(model, ga.End(), d, Offset(ga.End(), na, d), TowardsOnCircle(gb.Centre(), radius, ga.End()),
                        left);
        return;
    }
    const bool clockwiseB = TurnsClockwise(gb.GeomType);
    const std::optional<Point2> p = CrossLineAndCircle(model, a, b, OffsetLine(model.Geom(a), d, left), gb.Centre(),
                                                       radius, clockwiseB == left);
    if (!p) return NoCorner(model);
    AppendMarker(model, *p, d, left);
}

void CornerArcArc(DesignModel& model, int a, int b, float d, bool left, bool convex) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    model.IntersectMode.AcceptEveryCrossing = true;
    model.IntersectMode.MatchEnds = false;
    shared::PlaneGeometry& geometry = model.PrepareArcScratch();
    geometry.IntersectCircles(a, b, ga.CentreX, ga.CentreY, ga.Radius, gb.CentreX, gb.CentreY, gb.Radius);
    const bool meet = geometry.IntersectionCount > 0;
    if (!meet) {
        // Circles apart are joined through the crossing of their offsets.
        model.Corners.CornerAngle = 0;
        convex = false;
    }
    // Circles and pockets that meet run their own way (pocket clockwise);
    // apart, they count as clockwise for left compensation.
    const auto clockwise = [&](int type) {
        if (IsWholeCircle(type) && !meet) return left;
        return TurnsClockwise(type);
    };
    const bool cwA = clockwise(ga.GeomType);
    const bool cwB = clockwise(gb.GeomType);
    float g = -d, h = -d;
    if (cwA && !cwB) {
        g = d;
    } else if (cwB && !cwA && model.Corners.CornerAngle != shared::kPi) {
        h = d;
    } else if (cwA && cwB) {
        g = h = d;
    }
    if (!left) {
        g = -g;
        h = -h;
    }
    model.Corners.OffsetArcRadius = ga.Radius + g;
    const Point2 corner = ga.End();
    if (convex) {
        AppendCornerArc(model, corner, d, TowardsOnCircle(ga.Centre(), ga.Radius + g, corner),
                        TowardsOnCircle(gb.Centre(), gb.Radius + h, corner), left);
        return;
    }
    geometry.IntersectCircles(a, b, ga.CentreX, ga.CentreY, ga.Radius + g, gb.CentreX, gb.CentreY, gb.Radius + h);
    if (geometry.IntersectionCount == 0) return NoCorner(model);
    // Of two crossings the one at this corner, not the far one.
    Point2 p = geometry.IntersectionPoint1;
    if (geometry.IntersectionCount == 2 && Distance(geometry.IntersectionPoint2, corner) < Distance(p, corner))
        p = geometry.IntersectionPoint2;
    AppendMarker(model, p, d, left);
}

void CornerArcLine(DesignModel& model, int a, int b, float d, bool left, bool convex) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const bool inside = SideIsInside(ga.GeomType, left);
    const float radius = inside ? ga.Radius - d : ga.Radius + d;
    model.Corners.OffsetArcRadius = radius;
    const Point2 nb = LineNormal(gb, left);
    if (convex) {
        AppendCornerArc(model, ga.End(), d, TowardsOnCircle(ga.Centre(), radius, ga.End()), Offset(gb.Start(), nb, d),
                        left);
        return;
    }
    const std::optional<Point2> p = CrossLineAndCircle(model, b, a, OffsetLine(gb, d, left), ga.Centre(), radius, inside);
    if (!p) return NoCorner(model);
    if (gb.GeomType != geom_type::Point && Distance(gb.Start(), FootOnLine(gb, *p)) > LineLength(gb))
        return NoCorner(model);
    AppendMarker(model, *p, d, left);
}

// The offset corner point of a corner that is none: a's end moved to the
// compensation side.
void StraightCornerMarker(DesignModel& model, int code, const TGeom& ga, float d, bool left) {
    if (code == entity_pair::LineLine || code == entity_pair::LineArc) {
        AppendMarker(model, Offset(ga.End(), LineNormal(ga, left), d), d, left);
        return;
    }
    const float radius = SideIsInside(ga.GeomType, left) ? ga.Radius - d : ga.Radius + d;
    model.Corners.OffsetArcRadius = radius;
    AppendMarker(model, TowardsOnCircle(ga.Centre(), radius, ga.End()), d, left);
}

}  // namespace

void JoinOffsetCornerB(DesignModel& model, int a, int b) {
    const CornerValues& cv = model.Corners;
    const float d = std::fabs(cv.CornerDistance);
    SetIntersectMode(model, true, false, true);
    const bool left = model.ToolCompGroup == 0;
    const int code = ClassifyEntityPair(model, a, b);
    const TGeom ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    // An arc that the offset would shrink to nothing has no offset.
    if ((code == entity_pair::LineArc || code == entity_pair::ArcArc) &&
        ((gb.GeomType == geom_type::AnticlockwiseArc && left && d + model.DrawingTolerance > gb.Radius) ||
         (gb.GeomType == geom_type::ClockwiseArc && !left && gb.Radius < d)))
        return NoCorner(model);
    const bool roundFirst = code == entity_pair::ArcArc || code == entity_pair::ArcLine || code == entity_pair::ArcPoint;
    if (cv.StraightCorner && (code == entity_pair::LineLine || code == entity_pair::LineArc || roundFirst))
        return StraightCornerMarker(model, code, ga, d, left);
    const bool convex = cv.CornerAngle > shared::kPi;
    switch (code) {
        case entity_pair::LineLine: return CornerLineLine(model, ga, model.Geom(b), d, left, convex);
        case entity_pair::LineArc: return CornerLineArc(model, a, b, d, left, convex);
        case entity_pair::ArcArc: return CornerArcArc(model, a, b, d, left, convex);
        case entity_pair::ArcLine:
        case entity_pair::ArcPoint: return CornerArcLine(model, a, b, d, left, convex);
        default: return NoCorner(model);
    }
}

}  // namespace trunovo::design
