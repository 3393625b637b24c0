#pragma once
// The arc the interpreters hand to InterpolateArc, worked out in the active
// plane from the previous position (its start) to ToolPosition (its end).
#include "interpreter/interpreter_state.h"
#include "shared/plane_geometry.h"

namespace trunovo::motion {

// Start and end angles and radii about ArcCentre into the geometry's
// results, in the direction of ArcClockwise. On a lathe an arc given by its
// radius first has its centre placed from the radius and the two ends.
void UpdateArcGeometry(interpreter::InterpreterState& s, shared::PlaneGeometry& geometry, bool lathe);

}  // namespace trunovo::motion
