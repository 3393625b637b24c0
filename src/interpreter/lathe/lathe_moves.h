#pragma once
// Straight moves of the lathe cycles: to X (a radius) and Z, in the Y the
// tool stands at.
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// At rapid or at feed; RapidMove is left as the move set it.
void QueueLatheMove(InterpreterContext& c, bool rapid, PointXZ to);
// At rapid or feed as RapidMove stands.
void QueueLatheMove(InterpreterContext& c, PointXZ to);

// The X and Z of a point of the tool.
PointXZ LathePoint(const Point3& p);

// What every lathe block starts from, whichever dialect reads it: no held
// command lines, no contour capture or finishing-cycle state, no thread
// move, and no axis word left standing by an earlier block (the first block
// of a run, a block that RESET ended), so a block moves by its own words.
void StartLatheBlock(InterpreterState& s);
// Sets the X and Z of the point, its Y as it stands.
void SetLathePoint(Point3& p, PointXZ to);

}  // namespace trunovo::interpreter
