// Joining two consecutive entities at their corner, and running a line on to
// a target.
#include "design/entities/derived_values.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "design/intersection/trim_messages.h"
#include "design/model/pick_tests.h"

namespace trunovo::design {

namespace {

// Of two solutions: the first when the test holds for both and the choice
// says so, or when it holds for the first alone; the second otherwise.
shared::Point2 ChooseSolution(DesignModel& model, bool firstOk, bool secondOk, bool preferFirst) {
    // With neither test holding the second solution comes back as well, so a caller that wants no
    // join then has to find that out first, as the case of two arcs does.
    const IntersectionResults& r = model.Intersection;
    if (firstOk && secondOk) return preferFirst ? r.IntersectionPoint1 : r.IntersectionPoint2;
    return firstOk ? r.IntersectionPoint1 : r.IntersectionPoint2;
}

void RecomputeJoined(DesignModel& model, int n) {
    if (IsRoundType(model.Geom(n).GeomType))
        UpdateArcValues(model, n);
    else
        UpdateGeomDerived(model, n);
}

}  // namespace

// Nothing here appends an entity, so the references ga and gb stay good throughout and follow each
// change of the ends. Each case picks its corner before it moves either entity, because the choice
// reads the old ends.
void JoinEntityCorner(DesignModel& model, int a, int b, bool keepSecond) {
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    // Already meeting, or running on in one straight horizontal or vertical
    // line: a simply ends where b starts.
    const bool meeting = model.SameWithinTolerance(ga.EndX, gb.StartX) && model.SameWithinTolerance(ga.EndY, gb.StartY);
    // The comparisons are exact. With a from (0, 0) to (10, 0) and b starting at (15, 0) at the
    // same angle, a gets the end (15, 0). Left to the crossing below, such parallel lines would
    // report a's own end and a would not reach b.
    const bool inLine = ga.StartAngle == gb.StartAngle &&
                        ((ga.StartX == ga.EndX && ga.EndX == gb.StartX) || (ga.StartY == ga.EndY && ga.EndY == gb.StartY));
    if (meeting || inLine) {
        SetEndPoint(model, a, gb.Start());
        RecomputeJoined(model, a);
        return;
    }
    // Unbounded returns the crossings with the whole circle, so that the cases below choose among
    // them; extend lets two lines cross outside their segments. The mode stays set in the model on
    // return.
    SetIntersectMode(model, true, false, true);
    IntersectionResults& r = model.Intersection;

    switch (ClassifyEntityPair(model, a, b)) {
        case entity_pair::LineLine: {
            IntersectEntityLines(model, a, b);
            if (!r.GeometryFound) return;
            SetEndPoint(model, a, r.LineCrossing);
            if (!keepSecond) {
                SetStartPoint(model, b, r.LineCrossing);
                UpdateGeomDerived(model, b);
            }
            break;
        }
        case entity_pair::LineArc: {
            IntersectEntities(model, a, b, ga.Start(), ga.End(), gb.Centre(), gb.Radius);
            if (r.IntersectionCount == 0) return;
            shared::Point2 p = r.IntersectionPoint1;
            if (r.IntersectionCount == 2) {
                // The pick test is handed just the model and an entity number, so both solutions
                // are stored in the model before it is called. A single crossing is taken without
                // a test against b's arc.
                model.PickTestP = r.IntersectionPoint1;
                model.PickTestQ = r.IntersectionPoint2;
                p = ChooseSolution(model, LiesOnArcExtent(model, b, r.IntersectionPoint1),
                                   LiesOnArcExtent(model, b, r.IntersectionPoint2), IsPickNearerStartForTrim(model, a));
            }
            SetEndPoint(model, a, p);
            if (!keepSecond) {
                SetStartPoint(model, b, p);
                UpdateArcValues(model, b);
            }
            break;
        }
        case entity_pair::ArcArc: {
            IntersectEntityCircles(model, a, b);
            if (r.IntersectionCount == 0) return;
            shared::Point2 p = r.IntersectionPoint1;
            if (r.IntersectionCount == 2) {
                const bool on1 = LiesOnArcExtent(model, b, r.IntersectionPoint1);
                const bool on2 = LiesOnArcExtent(model, b, r.IntersectionPoint2);
                model.PickTestP = r.IntersectionPoint1;
                model.PickTestQ = r.IntersectionPoint2;
                // Neither on b: there is no corner to make.
                if (!on1 && !on2) return;
                p = ChooseSolution(model, on1, on2, IsPickNearerArcStart(model, a));
            }
            SetEndPoint(model, a, p);
            if (!keepSecond) {
                SetStartPoint(model, b, p);
                UpdateArcValues(model, b);
            }
            // An arc's values are worked out here and the routine left, since the shared last step
            // treats a as a line.
            UpdateArcValues(model, a);
            return;
        }
        case entity_pair::ArcLine: {
            // The line has to come first, so b and a change places and b's segment decides which
            // points are usable. With b from (0, 0) to (10, 0) and a's circle of radius 2 around
            // (0, 0), the points are (2, 0) and (-2, 0); the first alone lies on b and becomes the
            // corner.
            IntersectEntities(model, b, a, gb.Start(), gb.End(), ga.Centre(), ga.Radius);
            if (r.IntersectionCount == 0) return;
            shared::Point2 p = r.IntersectionPoint1;
            if (r.IntersectionCount == 2) {
                const auto between = [&](shared::Point2 q) { return IsPointBetween(model, q, gb.Start(), gb.End()); };
                model.PickTestP = r.IntersectionPoint1;
                model.PickTestQ = r.IntersectionPoint2;
                p = ChooseSolution(model, between(r.IntersectionPoint1), between(r.IntersectionPoint2),
                                   IsPickNearerStart(model, a));
            }
            SetEndPoint(model, a, p);
            if (!keepSecond) {
                SetStartPoint(model, b, p);
                UpdateGeomDerived(model, b);
            }
            UpdateArcValues(model, a);
            return;
        }
        default:
            return;
    }
    UpdateGeomDerived(model, a);
}

void ExtendLineToEntity(DesignModel& model, const shared::MessageTable& messages, int a, int b) {
    IntersectionResults& r = model.Intersection;
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    const int target = gb.GeomType;
    if (IsStraightType(target)) {
        IntersectEntityLines(model, a, b);
        // Parallel lines report a's own end as their "crossing"; they have
        // none to run on to.
        const bool crosses = r.GeometryFound && !r.LinesParallel && IsPointBetween(model, r.LineCrossing, gb.Start(), gb.End());
        // IntersectEntityLines leaves the count alone when it finds nothing, so it is written here
        // for both outcomes.
        r.IntersectionCount = crosses ? 1 : 0;
        if (crosses) r.IntersectionPoint1 = r.LineCrossing;
        return;
    }
    if (!IsRoundType(target)) {
        r.IntersectionCount = 0;
        return;
    }
    IntersectEntities(model, a, b, ga.Start(), ga.End(), gb.Centre(), gb.Radius);
    // A line without length gives NoLine and leaves the count of an earlier search standing, so
    // testing the count by itself would not do.
    if (r.IntersectionStatus == shared::intersection_status::NoLine || r.IntersectionCount == 0) return;
    // Of two crossings the one met first going along the line, unless only
    // the other lies ahead of it.
    shared::Point2 ahead = r.IntersectionPoint1;
    // Point 2 is met first, so it replaces point 1 if it too lies ahead. With both crossings kept,
    // a line from (0, 0) to (1, 0) and a circle of radius 1 around (5, 0) give (6, 0) and (4, 0),
    // and the line ends at (4, 0).
    bool found = PointsTowards(model, a, r.IntersectionPoint1);
    if (r.IntersectionCount == 2 && PointsTowards(model, a, r.IntersectionPoint2)) {
        ahead = r.IntersectionPoint2;
        found = true;
    }
    if (!found) {
        if (!r.SuppressMessages) model.Messages().ShowMessagePaused(messages.Text(kMsgNotTowardsTarget));
        r.IntersectionCount = 0;
        return;
    }
    // The end goes to the crossing whether that lies beyond the old end or short of it, so a long
    // line can become shorter.
    SetEndPoint(model, a, ahead);
    UpdateGeomDerived(model, a);
}

}  // namespace trunovo::design
