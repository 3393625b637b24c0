/*
 * Turns the interpreter's arc into angles and radii for the active plane, first working out and
 * storing the centre of a lathe arc given by radius.
 */
#include "motion/arc_geometry.h"

namespace trunovo::motion {

void UpdateArcGeometry(interpreter::InterpreterState& s, shared::PlaneGeometry& geometry, bool lathe) {
    const bool clockwise = s.ArcClockwise != 0;
    const shared::Point3& a = s.PreviousPosition;
    const shared::Point3& b = s.ToolPosition;
    geometry.Plane = s.Plane();
    geometry.ArcCentreKnown = s.ArcCentreKnown != 0;
    if (lathe && !s.ArcCentreKnown) {
        geometry.ArcCentre = s.ArcCentre;
        geometry.ArcCentreFromChordInPlane(clockwise, s.ArcRadius, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
        // The angle step reads the centre through c, so without this store it would use the old
        // one.
        s.ArcCentre = geometry.ArcCentre;
    }
    const shared::Point3& c = s.ArcCentre;
    if (s.PlaneXY) geometry.ArcEndAngles(clockwise, c.X, c.Y, a.X, a.Y, b.X, b.Y);
    else if (s.PlaneXZ) geometry.ArcEndAngles(clockwise, c.X, c.Z, a.X, a.Z, b.X, b.Z);
    else if (s.PlaneYZ) geometry.ArcEndAngles(clockwise, c.Y, c.Z, a.Y, a.Z, b.Y, b.Z);
}

}  // namespace trunovo::motion
