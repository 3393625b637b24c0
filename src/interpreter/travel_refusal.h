#pragma once
// A simulated run refuses a move whose end lies beyond the machine's travel,
// as the linked machine refuses it: the run would otherwise send the tool
// off the table without a word, and the same program would be refused
// half-way on the machine.
#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// True when the end point (machine coordinates, after the transforms) lies
// outside the travel limits of the machine settings: the travel message of
// each axis (265, 266 with the value, 267), and RESET ends the run before
// the move is queued. Not checked: with the machine link on (the link
// checks every move it sends), in supervisor mode, an axis whose travel is
// 0, and Z upward, since the simulation parks and lifts the tool to the top
// of its own travel, above the machine's highest Z.
bool RefuseMoveBeyondTravel(InterpreterContext& c, const Point3& end);

}  // namespace trunovo::interpreter
