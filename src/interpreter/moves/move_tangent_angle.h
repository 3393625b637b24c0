#pragma once
// The direction in which the last move ended, for a tangential arc that
// leaves it (the Heidenhain CT and the ISO tangential arcs).
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

// MoveTangentAngle from the move the look-ahead's snapshot holds (its
// motion code, start, end and arc centre in X and Y): the direction of a
// G00 or G01, the end tangent of a G02 or G03; any other code leaves it.
void SetMoveTangentAngle(InterpreterState& s);

}  // namespace trunovo::interpreter
