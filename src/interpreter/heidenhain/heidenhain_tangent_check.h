#pragma once
// A tangential arc (CT, CTP) whose end lies on the line the last move ended
// along: no arc leaves the start along that line and reaches the end, so
// the block cannot be cut. It used to be cut as a half circle over the
// chord, which then failed the arc check with a radius difference that
// told the user nothing of the cause; now the run stops at the block with
// a message that says the end lies on the tangent.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgTangentArcEndOnTangent = 810;

// True when the end (ToolPosition) lies on the tangent line through
// BlockStartPoint (within ArcRadiusTolerance) and off the start: the
// message with the block's text, and RESET ends the run.
bool RefuseTangentArcAlongTangent(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
