// Fillet arcs into the corners of a profile. The fillet's centre is where
// the two entities, moved by the radius towards the inside of the turn,
// cross; the arc touches each entity at the foot of that centre.
#include <cmath>
#include <optional>

#include "design/corners/corner_construction.h"
#include "design/corners/corner_values.h"
#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "design/model/design_text.h"
#include "design/model/pick_tests.h"
#include "shared/geometry/line_geometry.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::design {

namespace {

using shared::Point2;

// A point in a corner is a line too short to see, along its start angle,
// so that the corner has a direction on that side.
void PointAsLine(DesignModel& model, int n, bool asFirst) {
    TGeom& g = model.Geom(n);
    if (g.GeomType != geom_type::Point) return;
    const float t = model.DrawingTolerance;
    const Point2 step{t * std::cos(g.StartAngle), t * std::sin(g.StartAngle)};
    g.GeomType = geom_type::LinearTraverse;
    g.TypeName = type_name::LinearTraverse;
    if (asFirst) {
        g.EndX = g.StartX + step.X;
        g.EndY = g.StartY + step.Y;
    } else {
        g.StartX = g.EndX - step.X;
        g.StartY = g.EndY - step.Y;
    }
    UpdateGeomDerived(model, n);
}

// p lies on the line of n no further back than its start (within the
// drawing's accuracy). Measured along the line rather than by comparing
// direction angles, which jump between 0 and 2π.
bool IsAheadOfStart(const DesignModel& model, const TGeom& g, Point2 p) {
    const double dx = static_cast<double>(g.EndX) - g.StartX;
    const double dy = static_cast<double>(g.EndY) - g.StartY;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return true;
    const double along = ((p.X - g.StartX) * dx + (p.Y - g.StartY) * dy) / length;
    return along >= -model.DrawingTolerance;
}
// p lies on the line of n no further on than its end.
bool IsBeforeEnd(const DesignModel& model, const TGeom& g, Point2 p) {
    const double dx = static_cast<double>(g.EndX) - g.StartX;
    const double dy = static_cast<double>(g.EndY) - g.StartY;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return true;
    const double back = ((g.EndX - p.X) * dx + (g.EndY - p.Y) * dy) / length;
    return back >= -model.DrawingTolerance;
}

// The fillet arc about c from ta to tb, appended; a radius of 0 only joins
// the corner, since an arc of no size is no entity.
void AppendFilletArc(DesignModel& model, Point2 c, float r, Point2 ta, Point2 tb, bool clockwise) {
    if (r == 0) return;
    AddCircle(model, c.X, c.Y, r);
    const int n = model.EntityCount();
    CircleToArcWithSweep(model, n, {c.X + r, c.Y});
    TGeom& g = model.Geom(n);
    g.GeomType = clockwise ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc;
    g.TypeName = clockwise ? type_name::ClockwiseArc : type_name::AnticlockwiseArc;
    PlaceEnds(g, ta, tb);
    UpdateArcGeom(model, n);
}

// Of the line p1 → p2 and the circle: the first or second solution the
// kernel gives (the second is the one met first along the line); one
// solution serves for both.
std::optional<Point2> LineCircleSolution(DesignModel& model, int a, int b, Point2 p1, Point2 p2, Point2 c, float r,
                                         bool second) {
    IntersectionResults& res = model.Intersection;
    const IntersectionMode mode = res.Mode;
    res.Mode = {true, false, false};
    IntersectEntities(model, a, b, p1, p2, c, r);
    res.Mode = mode;
    if (res.IntersectionStatus == shared::intersection_status::NoLine || res.IntersectionCount == 0)
        return std::nullopt;
    return res.IntersectionCount == 2 && second ? res.IntersectionPoint2 : res.IntersectionPoint1;
}

// The crossings of two circles, unfiltered.
shared::PlaneGeometry& CrossCircles(DesignModel& model, int a, int b, Point2 c1, float r1, Point2 c2, float r2) {
    model.IntersectMode.AcceptEveryCrossing = true;
    model.IntersectMode.MatchEnds = false;
    shared::PlaneGeometry& geometry = model.PrepareArcScratch();
    geometry.IntersectCircles(a, b, c1.X, c1.Y, r1, c2.X, c2.Y, r2);
    return geometry;
}

// A round entity cut at p: with AutoTrim its end (or start) moves there,
// else it is split there; a circle opens there as a full arc.
void CutRound(DesignModel& model, int n, Point2 p, bool atEnd) {
    if (IsWholeCircle(model.Geom(n).GeomType)) {
        CircleToArcWithSweep(model, n, p);
    } else if (model.Corners.AutoTrim) {
        if (atEnd)
            SetEndPoint(model, n, p);
        else
            SetStartPoint(model, n, p);
        UpdateArcValues(model, n);
    } else {
        SplitArcAtPoint(model, n, p);
    }
}

void FilletLineLine(DesignModel& model, int a, int b, float r, float angle) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const bool leftTurn = angle < shared::kPi;
    const Point2 na = LineNormal(ga, leftTurn);
    const Point2 nb = LineNormal(gb, leftTurn);
    IntersectLines(model, Offset(ga.Start(), na, r), Offset(ga.End(), na, r), Offset(gb.Start(), nb, r),
                   Offset(gb.End(), nb, r));
    const IntersectionResults& res = model.Intersection;
    if (res.LinesParallel) return;
    const Point2 c = res.LineCrossing;
    const Point2 ta = Offset(c, na, -r);
    const Point2 tb = Offset(c, nb, -r);
    AppendFilletArc(model, c, r, ta, tb, !leftTurn);
    const bool beyond = res.CrossingBeyondEnd;
    const bool autoTrim = model.Corners.AutoTrim;
    if (autoTrim || beyond) {
        if (!leftTurn || IsAheadOfStart(model, ga, ta))
            SetEndPoint(model, a, ta);
        else
            MakePointAt(model, a, ta);
    }
    if (autoTrim || !beyond) {
        if (!leftTurn || IsBeforeEnd(model, gb, tb))
            SetStartPoint(model, b, tb);
        else
            MakePointAt(model, b, tb);
    }
    RecomputeEntity(model, a);
    RecomputeEntity(model, b);
    if (!autoTrim) {
        if (beyond)
            SplitLineAtPoint(model, b, tb);
        else
            SplitLineAtPoint(model, a, ta);
    }
}

// The centre of the fillet between a line and a round entity: the line
// moved by r along its normal (right above π, left otherwise) crossed with
// the circle grown or shrunk by r on the fillet's side; of two crossings
// the one the corner's turn and the round entity's way choose.
struct LineRoundFillet {
    Point2 Centre;
    Point2 Normal;
};
std::optional<LineRoundFillet> FilletBesideLineAndCircle(DesignModel& model, int line, int round, float r, bool above,
                                                         bool roundFirst) {
    const TGeom gl = model.Geom(line);
    const TGeom gr = model.Geom(round);
    const Point2 normal = LineNormal(gl, !above);
    const bool clockwise = TurnsClockwise(gr.GeomType);
    const float s = clockwise ? r : -r;
    const float radius = above ? gr.Radius - s : gr.Radius + s;
    const bool second = roundFirst ? clockwise == above : clockwise != above;
    const std::optional<Point2> c = LineCircleSolution(model, line, round, Offset(gl.Start(), normal, r),
                                                       Offset(gl.End(), normal, r), gr.Centre(), radius, second);
    if (!c) return std::nullopt;
    return LineRoundFillet{*c, normal};
}

void FilletLineArc(DesignModel& model, int a, int b, float r, float angle) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const bool above = angle > shared::kPi;
    const std::optional<LineRoundFillet> f = FilletBesideLineAndCircle(model, a, b, r, above, false);
    if (!f) return;
    Point2 ta = Offset(f->Centre, f->Normal, -r);
    const Point2 tb = TowardsOnCircle(gb.Centre(), gb.Radius, f->Centre);
    AppendFilletArc(model, f->Centre, r, ta, tb, above);
    if (model.Corners.AutoTrim) {
        SetStartPoint(model, b, tb);
        UpdateArcValues(model, b);
        if (!IsPointBetween(model, ta, ga.Start(), ga.End())) {
            ta = ga.Start();
            model.Geom(a).Erased = 1;
        }
        SetEndPoint(model, a, ta);
        RecomputeEntity(model, a);
    } else {
        CutRound(model, b, tb, false);
    }
}

void FilletArcLine(DesignModel& model, int a, int b, float r, float angle) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const bool above = angle > shared::kPi;
    const std::optional<LineRoundFillet> f = FilletBesideLineAndCircle(model, b, a, r, above, true);
    if (!f) return;
    const Point2 foot = Offset(f->Centre, f->Normal, -r);
    if (!IsPointBetween(model, foot, gb.Start(), gb.End())) {
        // The fillet would touch the line's extension: no arc, the line
        // reaches to where it would have touched.
        SetEndPoint(model, b, foot);
        RecomputeEntity(model, b);
        return;
    }
    const Point2 ta = TowardsOnCircle(ga.Centre(), ga.Radius, f->Centre);
    AppendFilletArc(model, f->Centre, r, ta, foot, above);
    if (model.Corners.AutoTrim) {
        SetEndPoint(model, a, ta);
        UpdateArcValues(model, a);
        SetStartPoint(model, b, foot);
        RecomputeEntity(model, b);
    } else {
        CutRound(model, a, ta, true);
    }
}

void FilletArcArc(DesignModel& model, int a, int b, float r, float angle) {
    const TGeom ga = model.Geom(a);
    const TGeom gb = model.Geom(b);
    const bool meet = CrossCircles(model, a, b, ga.Centre(), ga.Radius, gb.Centre(), gb.Radius).IntersectionCount > 0;
    const bool cwA = TurnsClockwise(ga.GeomType);
    const bool cwB = TurnsClockwise(gb.GeomType);
    const bool above = angle > shared::kPi;
    float growA = r, growB = r;
    if (meet && !((cwA && cwB && !above) || (!cwA && !cwB && above))) {
        growA = growB = -r;
        if (cwA != cwB) {
            if ((cwA && above) || (!cwA && !above))
                growB = r;
            else
                growA = r;
        }
    }
    const shared::PlaneGeometry& crossing =
        CrossCircles(model, a, b, ga.Centre(), ga.Radius + growA, gb.Centre(), gb.Radius + growB);
    if (crossing.IntersectionCount == 0) return;
    const Point2 c = crossing.IntersectionCount == 2 && !cwA && !cwB ? crossing.IntersectionPoint2
                                                                       : crossing.IntersectionPoint1;
    const Point2 ta = TowardsOnCircle(ga.Centre(), ga.Radius, c);
    const Point2 tb = TowardsOnCircle(gb.Centre(), gb.Radius, c);
    // Circles apart: the fillet bends against both when they run
    // clockwise, with them otherwise.
    const bool clockwise = meet ? above : !(cwA && cwB);
    AppendFilletArc(model, c, r, ta, tb, clockwise);
    CutRound(model, a, ta, true);
    CutRound(model, b, tb, false);
}

}  // namespace

void JoinOffsetCornerA(DesignModel& model, int a, int b) {
    CornerValues& cv = model.Corners;
    const int code = ClassifyEntityPair(model, a, b);
    if (!model.Intersection.BothCircles && IsStraightAngle(cv.CornerAngle, model.DrawingTolerance)) return;
    SetIntersectMode(model, false, false, true);
    const float r = std::fabs(cv.CornerDistance);
    const float angle = cv.CornerAngle;
    switch (code) {
        case entity_pair::LineLine: return FilletLineLine(model, a, b, r, angle);
        case entity_pair::LineArc: return FilletLineArc(model, a, b, r, angle);
        case entity_pair::ArcLine: return FilletArcLine(model, a, b, r, angle);
        case entity_pair::ArcArc: return FilletArcArc(model, a, b, r, angle);
        default: return;
    }
}

void FilletCorner(DesignModel& model) {
    SetIntersectMode(model, false, false, false);
    const std::optional<float> radius = TextToFloatChecked(model.Edits.FilletText, model.Messages());
    if (!radius) return;
    CornerValues& cv = model.Corners;
    cv.CornerDistance = *radius;
    // The fillet's sides are worked out as for left compensation.
    model.ToolCompGroup = 0;
    const std::vector<int> listed = ProfileEntities(model);
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        const int a = listed[i];
        const int b = listed[i + 1];
        if (a == b) continue;
        PointAsLine(model, a, true);
        PointAsLine(model, b, false);
        ClassifyEntityPair(model, a, b);
        const TGeom& ga = model.Geom(a);
        const TGeom& gb = model.Geom(b);
        if (!model.SameWithinTolerance(ga.EndX, gb.StartX) || !model.SameWithinTolerance(ga.EndY, gb.StartY))
            JoinEntityCorner(model, a, b, false);
        // The corner is measured once the two meet.
        ComputeCornerTangents(model, a, b);
        ComputeCornerBisector(model);
        JoinOffsetCornerA(model, a, b);
    }
}

}  // namespace trunovo::design
