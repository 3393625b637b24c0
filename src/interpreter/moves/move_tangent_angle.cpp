#include "interpreter/moves/move_tangent_angle.h"

#include "shared/geometry/geometry_types.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::interpreter {

void SetMoveTangentAngle(InterpreterState& s) {
    const shared::MachineState& move = s.Snapshot.Machine;
    const std::string& code = move.BlockMotionCode;
    const Point3& start = move.BlockStartPoint;
    const Point3& end = move.ToolPosition;
    const Point3& centre = move.ArcCentre;
    shared::PlaneGeometry geometry;
    if (code == "G00" || code == "G01") {
        geometry.LineAngle(start.X, start.Y, end.X, end.Y);
        s.MoveTangentAngle = geometry.LineAngleResult;
    } else if (code == "G02" || code == "G03") {
        const bool clockwise = code == "G02";
        geometry.ArcEndAngles(clockwise, centre.X, centre.Y, start.X, start.Y, end.X, end.Y);
        // The tangent runs a quarter turn behind the radius on a clockwise
        // arc and ahead of it on an anticlockwise one.
        s.MoveTangentAngle = geometry.ArcEndAngle + (clockwise ? -shared::kPi / 2 : shared::kPi / 2);
    }
}

}  // namespace trunovo::interpreter
