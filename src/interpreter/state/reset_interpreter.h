#pragma once
// The interpreter's part of RESET.
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

// Stops the run timers and the run; compensation, paraxial compensation and
// the stock-removal capture off; repeat count 1; XY plane; no dialogue; the
// move queue emptied and Cycle Start enabled; the commanded position back at
// the last queued point; "G00". When a Fanuc panel was running the cycle
// (its Cycle Start key disabled as RESET came), the program goes back to its
// first block. Marks the current runner call aborted.
void ResetInterpreter(InterpreterContext& c);

}  // namespace trunovo::interpreter
