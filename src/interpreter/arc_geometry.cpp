/*
 * Reduces the current move to angles and radii in the working plane. The two coordinate helpers
 * split a point by the same plane flags, XZ tested before YZ and XY as the fallback, so together
 * they cover each axis once. UpdateArcGeometry projects centre and end points through them and
 * leaves the angles to PlaneGeometry.
 */
#include "interpreter/arc_geometry.h"

#include "interpreter/interpreter_context.h"
#include "shared/plane_geometry.h"

namespace trunovo::interpreter {

Point2 PlaneCoordinates(const InterpreterState& s, const Point3& p) {
    if (s.PlaneXZ) return {p.X, p.Z};
    if (s.PlaneYZ) return {p.Y, p.Z};
    return {p.X, p.Y};
}

float ThirdCoordinate(const InterpreterState& s, const Point3& p) {
    if (s.PlaneXZ) return p.Y;
    if (s.PlaneYZ) return p.X;
    return p.Z;
}

ArcAngles UpdateArcGeometry(InterpreterContext& c) { return UpdateArcGeometry(c.State, c.Host.TurningMode()); }

ArcAngles UpdateArcGeometry(InterpreterState& s, bool lathe) {
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentreKnown = s.ArcCentreKnown != 0;
    g.ArcCentre = s.ArcCentre;
    const Point3& from = s.PreviousPosition;
    const Point3& to = s.ToolPosition;
    // The placed centre goes back into the state because the projection below reads it from there.
    // ArcCentreKnown stays unset, so another call places the centre afresh.
    if (lathe && !s.ArcCentreKnown) {
        g.ArcCentreFromChordInPlane(s.ArcClockwise != 0, s.ArcRadius, from.X, from.Y, from.Z, to.X, to.Y, to.Z);
        s.ArcCentre = g.ArcCentre;
    }
    const Point2 centre = PlaneCoordinates(s, s.ArcCentre);
    const Point2 start = PlaneCoordinates(s, from);
    const Point2 end = PlaneCoordinates(s, to);
    g.ArcEndAngles(s.ArcClockwise != 0, centre.X, centre.Y, start.X, start.Y, end.X, end.Y);
    return {g.ArcStartAngle, g.ArcEndAngle, g.ArcStartRadius, g.ArcEndRadius};
}

}  // namespace trunovo::interpreter
