#pragma once
// The current move's arc in the working plane, as the move-type steps hand
// it to cutter compensation.
#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The point's two coordinates in the working plane: XY (X, Y), XZ (X, Z),
// YZ (Y, Z).
Point2 PlaneCoordinates(const InterpreterState& s, const Point3& p);
// The plane's third coordinate of the point (Z, Y or X).
float ThirdCoordinate(const InterpreterState& s, const Point3& p);

struct ArcAngles {
    float StartAngle = 0, EndAngle = 0;  // radians, ordered by ArcClockwise
    float StartRadius = 0, EndRadius = 0;
};

// The angles and radii of the arc from the previous to the present
// ToolPosition about ArcCentre, in the direction of ArcClockwise. On a lathe
// a centre not yet known is first placed from ArcRadius on the chord.
ArcAngles UpdateArcGeometry(InterpreterContext& c);
ArcAngles UpdateArcGeometry(InterpreterState& s, bool lathe);

}  // namespace trunovo::interpreter
