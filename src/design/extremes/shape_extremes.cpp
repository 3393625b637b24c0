#include "design/extremes/shape_extremes.h"

#include <vector>

#include "design/corners/corner_values.h"
#include "design/intersection/intersection_kernel.h"
#include "design/intersection/probe_scope.h"

namespace trunovo::design {
namespace {

using shared::Point2;
namespace pe = pass_ends;

// Entities measured by their two end points. The straight leads are lines
// like any other, and the lead arcs that only drawing files hold are taken
// by their ends too: left out, they would keep the extremes of whatever the
// record held before (for a new entity the drawing origin).
bool IsMeasuredByEnds(int type) {
    switch (type) {
        case 0: case 1: case 4: case 6: case 8: case 10: case 11: case 12: case 13: case 15: case 25: case 29:
        case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24:
            return true;
        default:
            return false;
    }
}

bool IsPlainArc(int type) { return type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc; }

void SetHorizontal(TGeom& g, Point2 left, Point2 right) {
    g.PassEnds[pe::LeftX] = left.X;
    g.PassEnds[pe::LeftY] = left.Y;
    g.PassEnds[pe::RightX] = right.X;
    g.PassEnds[pe::RightY] = right.Y;
}

void SetVertical(TGeom& g, Point2 top, Point2 bottom) {
    g.PassEnds[pe::TopY] = top.Y;
    g.PassEnds[pe::TopX] = top.X;
    g.PassEnds[pe::BottomY] = bottom.Y;
    g.PassEnds[pe::BottomX] = bottom.X;
}

// The end point with the smaller X first (the start when its X is smaller).
std::pair<Point2, Point2> EndsByX(const TGeom& g) {
    return g.StartX < g.EndX ? std::pair{g.Start(), g.End()} : std::pair{g.End(), g.Start()};
}
// The end point with the larger Y first.
std::pair<Point2, Point2> EndsByYDescending(const TGeom& g) {
    return g.StartY > g.EndY ? std::pair{g.Start(), g.End()} : std::pair{g.End(), g.Start()};
}

void MeasureArcHorizontally(DesignModel& model, ProbeScope& probe, int n) {
    const TGeom arc = model.Geom(n);
    auto [left, right] = EndsByX(arc);
    const Point2 c = arc.Centre();
    const int t = probe.AddProbe(c, {c.X - arc.Radius / 2, c.Y});
    IntersectEntities(model, t, n, model.Geom(t).Start(), model.Geom(t).End(), c, arc.Radius);
    const IntersectionResults& r = model.Intersection;
    if (r.IntersectionStatus != shared::intersection_status::NoLine && r.IntersectionCount >= 2) {
        // The arc passes through both sides of its circle: both are its
        // extremes (one crossing alone would leave the other side to an
        // end point that lies inside it).
        const Point2 p = r.IntersectionPoint1, q = r.IntersectionPoint2;
        left = p.X < q.X ? p : q;
        right = p.X < q.X ? q : p;
    } else if (r.IntersectionStatus != shared::intersection_status::NoLine && r.IntersectionCount == 1) {
        const Point2 p = r.IntersectionPoint1;
        if (p.X > c.X)
            right = p;
        else
            left = p;
    }
    probe.RemoveProbe(t);
    SetHorizontal(model.Geom(n), left, right);
}

void MeasureArcVertically(DesignModel& model, const shared::MessageTable& messages, ProbeScope& probe, int n) {
    const TGeom arc = model.Geom(n);
    auto [top, bottom] = EndsByYDescending(arc);
    const Point2 c = arc.Centre();
    const IntersectionResults& r = model.Intersection;
    int t = probe.AddProbe(c, {c.X, c.Y + arc.Radius / 2});
    ExtendLineToEntity(model, messages, t, n);
    if (r.IntersectionCount >= 2) {
        // Both the top and the bottom of its circle lie on the arc.
        top = {c.X, c.Y + arc.Radius};
        bottom = {c.X, c.Y - arc.Radius};
    } else if (r.IntersectionCount == 1) {
        top = r.IntersectionPoint1;
    } else {
        probe.RemoveProbe(t);
        t = probe.AddProbe(c, {c.X, c.Y - arc.Radius / 2});
        ExtendLineToEntity(model, messages, t, n);
        if (r.IntersectionCount == 1) bottom = r.IntersectionPoint1;
    }
    probe.RemoveProbe(t);
    SetVertical(model.Geom(n), top, bottom);
}

}  // namespace

void MachineShapeInside3d(DesignModel& model) {
    ProbeScope probe(model);
    ProfileExtremes& e = model.Extremes;
    e.ProfileMinX = kExtremeSentinel;
    e.ProfileMaxX = -kExtremeSentinel;
    const std::vector<int> listed = ListedEntities(model);
    for (const int n : listed) {
        TGeom& g = model.Geom(n);
        const int type = g.GeomType;
        if (IsMeasuredByEnds(type)) {
            const auto [left, right] = EndsByX(g);
            SetHorizontal(g, left, right);
        } else if (IsPlainArc(type)) {
            MeasureArcHorizontally(model, probe, n);
        } else if (IsCircleType(type)) {
            SetHorizontal(g, {g.CentreX - g.Radius, g.CentreY}, {g.CentreX + g.Radius, g.CentreY});
        }
    }
    for (const int n : listed) {
        const TGeom& g = model.Geom(n);
        if (g.PassEnds[pe::LeftX] < e.ProfileMinX) {
            e.ProfileMinX = g.PassEnds[pe::LeftX];
            e.ProfileMinXAtY = g.PassEnds[pe::LeftY];
        }
        if (g.PassEnds[pe::RightX] > e.ProfileMaxX) {
            e.ProfileMaxX = g.PassEnds[pe::RightX];
            e.ProfileMaxXAtY = g.PassEnds[pe::RightY];
        }
    }
}

void MachineShapeOutside3d(DesignModel& model, const shared::MessageTable& messages) {
    ProbeScope probe(model);
    ProfileExtremes& e = model.Extremes;
    e.ProfileMaxY = -kExtremeSentinel;
    e.ProfileMinY = kExtremeSentinel;
    const std::vector<int> listed = ListedEntities(model);
    for (const int n : listed) {
        TGeom& g = model.Geom(n);
        const int type = g.GeomType;
        if (IsMeasuredByEnds(type)) {
            const auto [top, bottom] = EndsByYDescending(g);
            SetVertical(g, top, bottom);
        } else if (IsPlainArc(type)) {
            MeasureArcVertically(model, messages, probe, n);
        } else if (IsCircleType(type)) {
            SetVertical(g, {g.CentreX, g.CentreY + g.Radius}, {g.CentreX, g.CentreY - g.Radius});
        }
    }
    for (const int n : listed) {
        const TGeom& g = model.Geom(n);
        if (g.PassEnds[pe::TopY] > e.ProfileMaxY) {
            e.ProfileMaxY = g.PassEnds[pe::TopY];
            e.ProfileMaxYAtX = g.PassEnds[pe::TopX];
        }
        if (g.PassEnds[pe::BottomY] < e.ProfileMinY) {
            e.ProfileMinY = g.PassEnds[pe::BottomY];
            e.ProfileMinYAtX = g.PassEnds[pe::BottomX];
        }
    }
}

}  // namespace trunovo::design
