/*
 * Computes where lines and circles cross and leaves the answer in model.Intersection, where
 * callers read it. The caller sets the mode first, since it decides which crossings survive: all
 * of them, those on both entities, or those on the second one's extent. Lines with circles are
 * solved here as a quadratic, while two lines and two circles go to the shared geometry and have
 * their results copied back. Results are overwritten in place and some exits leave older values
 * standing, so the found flag, count or status has to be read before the points. The pair
 * classification tells a caller which of the searches fits two entities.
 */
#include "design/intersection/intersection_kernel.h"

#include <cmath>

#include "design/model/pick_tests.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

namespace {

bool IsWholeCircle(int type) { return type == geom_type::CircularPocket || type == geom_type::Circle; }

bool SamePointWithinTolerance(const DesignModel& model, shared::Point2 p, shared::Point2 q) {
    return model.SameWithinTolerance(p.X, q.X) && model.SameWithinTolerance(p.Y, q.Y);
}

bool IsBetweenEnds(const DesignModel& model, int n, shared::Point2 p) {
    const TGeom& g = model.Geom(n);
    return IsPointBetween(model, p, g.Start(), g.End());
}

// The discriminant of |p1 + t·d − c|² = r², worked in double so that a
// drawing far from its origin keeps its precision.
double Discriminant(double a, double b, double k0, double r) { return b * b - 4 * a * (k0 - r * r); }

}  // namespace

bool IsStraightType(int type) { return type == geom_type::LinearTraverse || type == geom_type::FastTraverse; }

bool IsRoundType(int type) {
    return type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc ||
           type == geom_type::CircularPocket || type == geom_type::Circle;
}

void SetIntersectMode(DesignModel& model, bool unbounded, bool trim, bool extend) {
    model.Intersection.Mode = {unbounded, trim, extend};
}

void IntersectLines(DesignModel& model, shared::Point2 a1, shared::Point2 a2, shared::Point2 b1, shared::Point2 b2) {
    IntersectionResults& r = model.Intersection;
    const shared::LineIntersection crossing = shared::IntersectLines(a1, a2, b1, b2);
    r.LineCrossing = crossing.LineCrossing;
    r.GeometryFound = crossing.GeometryFound;
    r.LinesParallel = crossing.LinesParallel;
    // For parallel lines the flag keeps its value from an earlier search, so LinesParallel has to
    // be looked at first.
    if (!crossing.LinesParallel) r.CrossingBeyondEnd = crossing.CrossingBeyondEnd;
    if (crossing.IntersectionStatus) r.IntersectionStatus = *crossing.IntersectionStatus;
}

void IntersectEntityLines(DesignModel& model, int a, int b) {
    IntersectionResults& r = model.Intersection;
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    IntersectLines(model, ga.Start(), ga.End(), gb.Start(), gb.End());
    // The shared routine crosses infinite lines, so a crossing outside either segment is turned
    // down here, unless lines may be extended.
    if (!r.Mode.ExtendIntersect && !(IsBetweenEnds(model, a, r.LineCrossing) && IsBetweenEnds(model, b, r.LineCrossing)))
        r.GeometryFound = false;
    if (!r.GeometryFound) {
        r.IntersectionStatus = shared::intersection_status::None;
        return;
    }
    // The end flags are cleared on this path alone; after a failed search they still describe an
    // earlier one. A corner shared by both lines sets both flags under trim.
    r.AtEndOfFirst = r.AtEndOfSecond = false;
    if (r.Mode.TrimIntersect) {
        r.AtEndOfFirst = IsEndPointOf(model, a, r.LineCrossing);
        r.AtEndOfSecond = IsEndPointOf(model, b, r.LineCrossing);
    }
    r.IntersectionCount = 1;
    r.IntersectionPoint1 = r.LineCrossing;
    r.IntersectionStatus = shared::intersection_status::OnePoint;
}

void IntersectEntities(DesignModel& model, int a, int b, shared::Point2 p1, shared::Point2 p2, shared::Point2 c,
                       float r) {
    IntersectionResults& res = model.Intersection;
    res.IntersectionStatus = shared::intersection_status::NoLine;
    // A point of the line is p1 + t·d, with t = 0 at p1 and t = 1 at p2. Putting that into the
    // circle's equation gives qa·t² + qb·t + (k0 − r²) = 0. The coordinates are widened before
    // they are subtracted, so that the differences are not rounded to float.
    const double dx = static_cast<double>(p2.X) - p1.X;
    const double dy = static_cast<double>(p2.Y) - p1.Y;
    const double qa = dx * dx + dy * dy;
    // Without length there is no direction and the divisions by qa below would fail. The status
    // NoLine was set beforehand, and count, points and flags stay as they were.
    if (qa == 0) return;
    const double ox = static_cast<double>(p1.X) - c.X;
    const double oy = static_cast<double>(p1.Y) - c.Y;
    const double qb = 2 * (dx * ox + dy * oy);
    const double k0 = ox * ox + oy * oy;
    const double tolerance = model.DrawingTolerance;
    // k0 leaves the radius out so that the same terms serve for r and for r plus or minus the
    // tolerance. With radius 5 and tolerance 0.001, a line passing at distance 5.0005 misses the
    // circle but crosses one of radius 5.001, so d becomes 0 and the result is one point.
    double d = Discriminant(qa, qb, k0, r);
    // A line that grazes the circle within the drawing's accuracy touches
    // it: one point, not none or two almost equal ones.
    if ((d < 0 && Discriminant(qa, qb, k0, r + tolerance) > 0) || (d > 0 && Discriminant(qa, qb, k0, r - tolerance) <= 0))
        d = 0;
    const auto along = [&](double t) {
        return shared::Point2{static_cast<float>(p1.X + t * dx), static_cast<float>(p1.Y + t * dy)};
    };
    int& count = res.IntersectionCount;
    // The exact comparison works because a grazing line had d set to 0 above. Point 2 is not
    // written in this case.
    if (d == 0) {
        count = 1;
        res.IntersectionPoint1 = along(-qb / (2 * qa));
        res.IntersectionStatus = shared::intersection_status::OnePoint;
    } else if (d > 0) {
        const double root = std::sqrt(d);
        count = 2;
        // As qa is positive, adding the root gives the larger t, the point farther along the line.
        // From (0, 0) to (10, 0) across a circle of radius 1 around (5, 0), qa is 100, qb is -100
        // and d is 400, so t is 0.6 and 0.4 and the points are (6, 0) and (4, 0).
        res.IntersectionPoint1 = along((root - qb) / (2 * qa));
        res.IntersectionPoint2 = along((-qb - root) / (2 * qa));
        res.IntersectionStatus = shared::intersection_status::TwoPoints;
    } else {
        count = 0;
        res.IntersectionStatus = shared::intersection_status::None;
    }
    // Cleared ahead of the unbounded exit, so that no flag of an earlier search is taken for this
    // one's.
    res.AtEndOfFirst = res.AtEndOfSecond = false;
    const IntersectionMode mode = res.Mode;
    if (mode.UnboundedIntersect) return;

    // first refers to the stored point 1, so assigning to it changes the result, while second is a
    // copy. A point that is dropped stays in point 2, and the count alone says whether it is
    // valid.
    shared::Point2& first = res.IntersectionPoint1;
    const shared::Point2 second = res.IntersectionPoint2;
    if (mode.TrimIntersect) {
        // An end point is where a trim meets without cutting: b's ends
        // first, then a's.
        if (count == 2 && IsEndPointOf(model, b, second)) {
            first = second;
            count = 1;
            res.AtEndOfSecond = true;
        } else if (count > 0 && IsEndPointOf(model, b, first)) {
            count = 1;
            res.AtEndOfSecond = true;
        } else if (count == 2 && IsEndPointOf(model, a, second)) {
            first = second;
            count = 1;
            res.AtEndOfFirst = true;
        } else if (count == 2 && IsEndPointOf(model, a, first)) {
            count = 1;
            res.AtEndOfFirst = true;
        }
    }
    // An end point chosen above stands without these tests. They use the extents as they are: a
    // line from (0, 0) to (3, 0) and a circle of radius 1 around (5, 0) cross at (6, 0) and (4,
    // 0), both beyond the line, so trim drops both and extend keeps both.
    if (!res.AtEndOfFirst && !res.AtEndOfSecond) {
        const bool onB1 = LiesOnArcExtent(model, b, first);
        const bool onA1 = IsBetweenEnds(model, a, first);
        const bool onB2 = count == 2 && LiesOnArcExtent(model, b, second);
        const bool onA2 = count == 2 && IsBetweenEnds(model, a, second);
        // Keeps the solutions the test accepts, the first of them as point 1.
        const auto keep = [&](bool ok1, bool ok2) {
            // ok2 can hold only with two solutions, since onA2 and onB2 both ask for a count of 2.
            if (count == 2 && ok2 && !ok1) {
                first = second;
                count = 1;
            } else if (count == 2 && ok1 && !ok2) {
                count = 1;
            } else if (!ok1 && !ok2) {
                count = 0;
            }
        };
        if (mode.TrimIntersect) keep(onA1 && onB1, onA2 && onB2);
        if (mode.ExtendIntersect) keep(onB1, onB2);
    }
    if (count == 0) res.IntersectionStatus = shared::intersection_status::None;
}

void IntersectEntityCircles(DesignModel& model, int a, int b) {
    IntersectionResults& res = model.Intersection;
    // The mode is passed on through the model's own flags, which are set before the arc scratch is
    // prepared and the circles are crossed. ExtendIntersect has no counterpart among them.
    model.IntersectMode.AcceptEveryCrossing = res.Mode.UnboundedIntersect;
    model.IntersectMode.MatchEnds = res.Mode.TrimIntersect;
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    shared::PlaneGeometry& geometry = model.PrepareArcScratch();
    geometry.IntersectCircles(a, b, ga.CentreX, ga.CentreY, ga.Radius, gb.CentreX, gb.CentreY, gb.Radius);
    res.IntersectionCount = geometry.IntersectionCount;
    res.IntersectionPoint1 = geometry.IntersectionPoint1;
    res.IntersectionPoint2 = geometry.IntersectionPoint2;
    res.GeometryFound = geometry.IntersectionFound;
    // In unbounded mode the end flags keep what an earlier search left in them.
    if (!res.Mode.UnboundedIntersect) {
        res.AtEndOfFirst = geometry.IntersectionAtEndOfFirst;
        res.AtEndOfSecond = geometry.IntersectionAtEndOfSecond;
    }
    res.IntersectionStatus = res.IntersectionCount == 2   ? shared::intersection_status::TwoPoints
                             : res.IntersectionCount == 1 ? shared::intersection_status::OnePoint
                                                          : shared::intersection_status::None;
}

int ClassifyEntityPair(DesignModel& model, int first, int second) {
    const int t1 = model.Geom(first).GeomType;
    const int t2 = model.Geom(second).GeomType;
    // Written for each pair, whatever code is returned, so it does not go stale. One circle and
    // one pocket count as both circles too.
    model.Intersection.BothCircles = IsWholeCircle(t1) && IsWholeCircle(t2);
    using namespace entity_pair;
    // The order of the two entities matters: a line followed by an arc gives LineArc, an arc
    // followed by a line ArcLine, and JoinEntityCorner relies on this to know which one is the
    // line.
    if (t1 == geom_type::LinearTraverse || t1 == geom_type::FastTraverse) {
        if (IsStraightType(t2)) return LineLine;
        if (IsRoundType(t2)) return LineArc;
        if (t2 == geom_type::Point) return LinePoint;
        // A linear traverse runs on into anything else as into a line.
        return t1 == geom_type::LinearTraverse ? LineLine : None;
    }
    if (IsRoundType(t1)) {
        if (IsStraightType(t2)) return ArcLine;
        if (IsRoundType(t2)) return ArcArc;
        if (t2 == geom_type::Point) return ArcPoint;
        return None;
    }
    if (t1 == geom_type::Point) {
        // A fast traverse is the one kind of line that a point is classed with; a point followed
        // by a linear traverse gives None.
        if (t2 == geom_type::FastTraverse) return LineLine;
        if (IsRoundType(t2)) return PointArc;
        if (t2 == geom_type::Point) return PointPoint;
        return None;
    }
    return t2 == geom_type::FastTraverse ? LineLine : None;
}

bool IsEndPointOf(const DesignModel& model, int n, shared::Point2 p) {
    const TGeom& g = model.Geom(n);
    return SamePointWithinTolerance(model, p, g.Start()) || SamePointWithinTolerance(model, p, g.End());
}

bool LiesOnArcExtent(const DesignModel& model, int n, shared::Point2 p) {
    const TGeom& g = model.Geom(n);
    // The radius is not passed on, so the distance of p from the centre goes untested; p should
    // already be a crossing with this entity's circle.
    if (g.GeomType == geom_type::ClockwiseArc || g.GeomType == geom_type::AnticlockwiseArc)
        return shared::IsAngleWithinArc(g.GeomType, p, g.Centre(), g.Start(), g.End());
    return IsWholeCircle(g.GeomType);
}

bool PointsTowards(const DesignModel& model, int a, shared::Point2 p) {
    const TGeom& g = model.Geom(a);
    const float toPoint = shared::VectorAngle(g.StartX, g.StartY, p.X, p.Y);
    const float own = shared::VectorAngle(g.StartX, g.StartY, g.EndX, g.EndY);
    // Angles of 0.1 and 6.2 differ by 6.1, which is more than π; the way round the other side is
    // about 0.18, so the point counts as ahead.
    float difference = std::fabs(toPoint - own);
    // Directions either side of the first axis are close, not 2π apart.
    if (difference > shared::kPi) difference = shared::kTwoPi - difference;
    // The limit is π/4 and belongs to the accepted range.
    return difference <= 0.7853982f;
}

}  // namespace trunovo::design
