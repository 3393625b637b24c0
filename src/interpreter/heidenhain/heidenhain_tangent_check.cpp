/*
 * Tests a tangential arc's end point against the incoming direction and stops the run through
 * RefuseBlock when no arc can reach it.
 */
#include "interpreter/heidenhain/heidenhain_tangent_check.h"

#include <cmath>

#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

bool RefuseTangentArcAlongTangent(InterpreterContext& c, const std::string& line) {
    const InterpreterState& s = c.State;
    const float dx = s.ToolPosition.X - s.BlockStartPoint.X;
    const float dy = s.ToolPosition.Y - s.BlockStartPoint.Y;
    const float chord = std::sqrt(dx * dx + dy * dy);
    // An end on the start gives no direction to compare, so it passes.
    if (!(chord > s.ArcRadiusTolerance)) return false;
    // The tangential arc takes a tangent of 0 as a whole turn: the same
    // direction.
    const float tangent = s.MoveTangentAngle;
    // Cross product with the unit tangent: the end's distance from the tangent line, ahead or
    // behind alike. Tangent 0, dx 10, dy 3 gives 3.
    const float across = std::fabs(dx * std::sin(tangent) - dy * std::cos(tangent));
    if (across > s.ArcRadiusTolerance) return false;
    RefuseBlock(c, kMsgTangentArcEndOnTangent, line);
    return true;
}

}  // namespace trunovo::interpreter
