#pragma once
// The cutter-radius compensation's look at the next move: the direction in
// which the next recorded move leaves the current tool position, for the
// corner between the two moves. The answer is left in the interpreter's
// state (LookaheadStartDirection, LookaheadKnown, and the arc flags).
#include <string>

#include "interpreter/interpreter_state.h"
#include "shared/cycle_definition.h"
#include "shared/plane_geometry.h"

namespace trunovo::motion {

// Milling only (a lathe does nothing): clears LookaheadKnown and parses the
// recorded move at the replay position, when there is one.
void StepToolCompPreview(interpreter::InterpreterState& state, const shared::CycleDefinition& cycle,
                         shared::PlaneGeometry& geometry, bool turningMode);

// One recorded move ("G00", "G01", "G02" or "G03" with X, Y, Z and, for an
// arc, I, J, K): its target and centre are transformed like programmed
// points. A straight move gives the direction from the tool position to its
// target, an arc the direction from its start towards its centre. In the XY
// plane a straight move that stays put leaves LookaheadKnown clear; in the
// XZ and YZ planes a move that stays put sets it and keeps the direction.
void ParseToolCompLine(const std::string& line, interpreter::InterpreterState& state,
                       const shared::CycleDefinition& cycle, shared::PlaneGeometry& geometry);

}  // namespace trunovo::motion
