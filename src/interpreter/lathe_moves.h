#pragma once
// Straight moves of the lathe cycles: to X (a radius) and Z, in the Y the
// tool stands at.
#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// At rapid or at feed; RapidMove is left as the move set it.
void QueueLatheMove(InterpreterContext& c, bool rapid, PointXZ to);
// At rapid or feed as RapidMove stands.
void QueueLatheMove(InterpreterContext& c, PointXZ to);

// The X and Z of a point of the tool.
PointXZ LathePoint(const Point3& p);
// Sets the X and Z of the point, its Y as it stands.
void SetLathePoint(Point3& p, PointXZ to);

}  // namespace trunovo::interpreter
