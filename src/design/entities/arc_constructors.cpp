#include <cmath>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {

namespace {
// The scratch values some constructors promise to leave as the caller had
// them.
struct ArcScratchKeeper {
    explicit ArcScratchKeeper(shared::PlaneGeometry& scratch)
        : scratch_(scratch), centre_(scratch.ArcCentre), radius_(scratch.ArcStartRadius) {}
    ~ArcScratchKeeper() {
        scratch_.ArcCentre = centre_;
        scratch_.ArcStartRadius = radius_;
    }
    ArcScratchKeeper(const ArcScratchKeeper&) = delete;
    ArcScratchKeeper& operator=(const ArcScratchKeeper&) = delete;

private:
    shared::PlaneGeometry& scratch_;
    shared::Point3 centre_;
    float radius_;
};

// Appends the arc from start to end with the centre, radius and angles the
// scratch holds; its midpoint halves the sweep.
void AddArcFromScratch(DesignModel& model, bool clockwise, shared::Point2 start, shared::Point2 end, float radius) {
    const shared::PlaneGeometry& scratch = model.ArcScratch;
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    g.GeomType = clockwise ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc;
    g.TypeName = clockwise ? type_name::ClockwiseArc : type_name::AnticlockwiseArc;
    PlaceEnds(g, start, end);
    g.StartAngle = scratch.ArcStartAngle;
    g.EndAngle = scratch.ArcEndAngle;
    g.CentreX = scratch.ArcCentre.X;
    g.CentreY = scratch.ArcCentre.Y;
    g.Radius = radius;
    const double middle = static_cast<double>(g.StartAngle) + (static_cast<double>(g.EndAngle) - g.StartAngle) / 2;
    g.MidX = static_cast<float>(g.CentreX + static_cast<double>(radius) * std::cos(middle));
    g.MidY = static_cast<float>(g.CentreY + static_cast<double>(radius) * std::sin(middle));
    ShowGeomNumber(model, n);
}

// The radius of a two-point arc from the spans of its chord.
float TwoPointRadius(const DesignModel& model, shared::Point2 start, shared::Point2 end) {
    const float dx = std::fabs(start.X - end.X);
    const float dy = std::fabs(start.Y - end.Y);
    if (dx == 0 && dy == 0) return model.DrawingTolerance;
    if (dx == 0) return dy / 2;
    if (dy == 0) return dx / 2;
    return dx > dy ? dx : dy;
}

// The angles of the lead-arc table (q for the centre, u for the free end);
// false for an entity that takes no lead arc.
bool LeadArcAngles(int type, bool compRight, bool atStart, float sign, float leadAngle, float& q, float& u) {
    const float lead = sign * leadAngle;
    switch (type) {
        case geom_type::LinearTraverse:
        case geom_type::FastTraverse:
            q = shared::kHalfPi;
            u = shared::kPi - lead;
            return true;
        case geom_type::ClockwiseArc:
            q = compRight ? shared::kPi : 0;
            u = (atStart ? -shared::kHalfPi : shared::kHalfPi) - lead;
            return true;
        case geom_type::AnticlockwiseArc:
            q = compRight ? 0 : shared::kPi;
            u = (atStart ? shared::kHalfPi : -shared::kHalfPi) - lead;
            return true;
        default:
            return false;
    }
}

shared::Point2 PointAtAngle(shared::Point2 centre, float radius, double angle) {
    return {static_cast<float>(centre.X + static_cast<double>(radius) * std::cos(angle)),
            static_cast<float>(centre.Y + static_cast<double>(radius) * std::sin(angle))};
}
}  // namespace

void AddArcBy2Points(DesignModel& model, shared::Point2 start, shared::Point2 end) {
    shared::PlaneGeometry& scratch = model.PrepareArcScratch();
    const ArcScratchKeeper keep(scratch);
    const bool clockwise = model.Modes.DrawTool == 10;
    const float radius = TwoPointRadius(model, start, end);
    scratch.ArcCentreFromChord(clockwise, radius, start.X, start.Y, 0, end.X, end.Y, 0);
    scratch.ArcEndAngles(clockwise, scratch.ArcCentre.X, scratch.ArcCentre.Y, start.X, start.Y, end.X, end.Y);
    AddArcFromScratch(model, clockwise, start, end, radius);
}

void AddTangentArc(DesignModel& model, shared::Point2 start, shared::Point2 end) {
    shared::PlaneGeometry& scratch = model.PrepareArcScratch();
    const bool clockwise = model.Modes.DrawTool == 12;
    if (!scratch.TangentArcCentre(start.X, start.Y, end.X, end.Y, model.TangentDirection)) {
        // The end lies on the tangent line (or on the start): no arc leaves
        // the start that way, so the arc becomes the half circle on the
        // chord rather than one about a centre left from earlier work.
        scratch.ArcCentre.X = start.X + (end.X - start.X) / 2;
        scratch.ArcCentre.Y = start.Y + (end.Y - start.Y) / 2;
    }
    const float radius = shared::PointDistance(scratch.ArcCentre.X, scratch.ArcCentre.Y, start.X, start.Y);
    scratch.ArcEndAngles(clockwise, scratch.ArcCentre.X, scratch.ArcCentre.Y, start.X, start.Y, end.X, end.Y);
    AddArcFromScratch(model, clockwise, start, end, radius);
}

void AddArcByRadius(DesignModel& model, shared::Point2 start, shared::Point2 end, float radius) {
    shared::PlaneGeometry& scratch = model.PrepareArcScratch();
    // Only the three-point arc tools (26 clockwise, 27 anticlockwise) call
    // this; any other tool code still makes an arc, an anticlockwise one.
    const bool clockwise = model.Modes.DrawTool == 26;
    scratch.ArcCentreFromChord(clockwise, radius, start.X, start.Y, 0, end.X, end.Y, 0);
    scratch.ArcEndAngles(clockwise, scratch.ArcCentre.X, scratch.ArcCentre.Y, start.X, start.Y, end.X, end.Y);
    AddArcFromScratch(model, clockwise, start, end, radius);
}

void AddArcByCentre(DesignModel& model, shared::Point2 start, shared::Point2 end) {
    shared::PlaneGeometry& scratch = model.PrepareArcScratch();
    const ArcScratchKeeper keep(scratch);
    AddArcFromScratch(model, model.Modes.DrawTool == 10, start, end, scratch.ArcStartRadius);
}

void AddArcFromValues(DesignModel& model, int n, bool clockwise, bool atStart, float leadAngle, float radius,
                      float sign) {
    // A copy: appending may move the store's records.
    const TGeom entity = model.Geom(n);
    const int m = AddStampedGeom(model);
    TGeom& g = model.Geom(m);
    g.GeomType = clockwise ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc;
    float q = 0, u = 0;
    if (LeadArcAngles(entity.GeomType, model.ToolCompGroup == 1, atStart, sign, leadAngle, q, u)) {
        const float t = atStart ? entity.StartAngle : entity.EndAngle;
        const shared::Point2 p = atStart ? entity.Start() : entity.End();
        const shared::Point2 centre = PointAtAngle(p, radius, static_cast<double>(sign) * q + t);
        const shared::Point2 free = PointAtAngle(centre, radius, static_cast<double>(t) - u);
        g.CentreX = centre.X;
        g.CentreY = centre.Y;
        PlaceEnds(g, atStart ? free : p, atStart ? p : free);
    }
    g.Radius = radius;
    UpdateArcGeom(model, m);
}

void AddCircle(DesignModel& model, float cx, float cy, float r) {
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::Circle;
    g.TypeName = type_name::AnticlockwiseArc;
    g.CentreX = cx;
    g.CentreY = cy;
    g.Radius = r;
    g.StartAngle = 0;
    g.EndAngle = shared::kTwoPi;
    g.StartX = g.EndX = cx + r;
    g.StartY = g.EndY = cy;
    g.MidX = cx;
    g.MidY = cy + r;
    ShowGeomNumber(model, n);
}

void AddCircularPocket(DesignModel& model, float cx, float cy, float px, float py) {
    const int n = AddStampedGeom(model);
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::CircularPocket;
    g.TypeName = type_name::CircularPocket;
    g.CentreX = cx;
    g.CentreY = cy;
    g.Radius = shared::PointDistance(cx, cy, px, py);
    model.ArcScratch.ArcStartRadius = g.Radius;
    g.StartAngle = g.EndAngle = 0;
    UpdateCircleGeom(model, n);
    ShowGeomNumber(model, n);
}

}  // namespace trunovo::design
