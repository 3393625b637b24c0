#pragma once
// The 21i-M corners: a G00 or G01 block with an R word rounds the corner at
// its end point into the next move with an arc of that radius; one with a C
// word cuts the corner with a chamfer that length along both legs.
#include <string>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Records the corner's moves. The block runs from `start` to its corner
// point K (BlockStartPoint), and the next move, found by looking ahead,
// from K to E (ToolPosition): a line to the corner's first point on the
// first leg, the arc (or chamfer) to its second point on the second leg,
// and a line on to E. Values are taken times ScaleX; with compensation on
// the radius is at least the tool's. The moves keep the previous point's Z.
// False, with nothing recorded, when no corner can be built: a leg without
// length, legs in line (straight on or doubling back), no positive radius.
bool RecordCornerMoves(InterpreterContext& c, const std::string& block, Point2 start);

}  // namespace trunovo::interpreter
