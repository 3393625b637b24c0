#pragma once
// The current move's arc in the working plane, as the move-type steps hand
// it to cutter compensation.
#include <string_view>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The point's two coordinates in the working plane: XY (X, Y), XZ (X, Z),
// YZ (Y, Z).
Point2 PlaneCoordinates(const InterpreterState& s, const Point3& p);
// The plane's third coordinate of the point (Z, Y or X).
float ThirdCoordinate(const InterpreterState& s, const Point3& p);

// Every control states G02/G03 and G41/G42 as seen from the positive end
// of the axis across the plane: from +Z in XY (angles X toward Y), from +X
// in YZ (Y toward Z), and from +Y in XZ. The XZ plane's angles run from X
// toward Z, which is its view from -Y: there a mill's arcs and
// compensation sides turn over in the plane's own frame. The lathe keeps
// its own XZ sense (ApplyMoveType).
bool PlaneFrameMirrored(const InterpreterState& s, bool lathe);
// The arc code turns with decreasing angle in the plane's frame: G02
// unless the frame is mirrored.
bool ClockwiseInPlane(const InterpreterState& s, std::string_view code, bool lathe);

// The step the coordinate transforms round to. An arc's start and end
// closer together than this are one point, so that an arc whose ends only
// a coordinate's rounding set apart stays the full circle it was
// programmed as.
inline constexpr float kCoincidentArcEnds = 0.0001f;
// The end of an arc in the plane: the start itself when the two are closer
// than kCoincidentArcEnds.
Point2 ArcEndInPlane(Point2 start, Point2 end);

struct ArcAngles {
    float StartAngle = 0, EndAngle = 0;  // radians, ordered by ArcClockwise
    float StartRadius = 0, EndRadius = 0;
};

// The angles and radii of the arc from the previous to the present
// ToolPosition about ArcCentre, in the direction of ArcClockwise. On a lathe
// a centre not yet known is first placed from ArcRadius on the chord.
ArcAngles UpdateArcGeometry(InterpreterContext& c);
ArcAngles UpdateArcGeometry(InterpreterState& s, bool lathe);

// An arc whose end lies off its circle by more than ArcRadiusTolerance
// cannot be cut: message 254, the separator and the difference, and RESET
// ends the run (false). The post-processor writes the arc as it is given.
bool ArcEndsOnCircle(InterpreterContext& c, float startRadius, float endRadius, std::string_view separator);

}  // namespace trunovo::interpreter
