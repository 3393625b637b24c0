/*
 * Lathe moves work in X and Z alone; these helpers carry such a pair to and from full points and
 * the motion queue, and clear per-block state.
 */
#include "interpreter/lathe/lathe_moves.h"

#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void QueueLatheMove(InterpreterContext& c, bool rapid, PointXZ to) {
    // Set before queuing, since the overload called next goes by this flag.
    c.State.RapidMove = rapid ? 1 : 0;
    QueueLatheMove(c, to);
}

void QueueLatheMove(InterpreterContext& c, PointXZ to) { c.QueueLinearMove(true, to.X, c.State.ToolPosition.Y, to.Z); }

PointXZ LathePoint(const Point3& p) { return {p.X, p.Z}; }

void SetLathePoint(Point3& p, PointXZ to) {
    p.X = to.X;
    p.Z = to.Z;
}

void StartLatheBlock(InterpreterState& s) {
    s.BlockCommands.clear();
    s.ContourCaptureMode = 0;
    // Other entries of StockRemovalState stay as they stand, as does RapidMove.
    s.StockRemovalState[kG70] = 0;
    s.ThreadMoveActive = 0;
    s.AxisWordSeen = {};
    s.MoveWordSeen = 0;
}

}  // namespace trunovo::interpreter
