#pragma once
// The coded turning dialect's taper rough cycle: one block gives the end of
// a taper, its X and Z allowances, a second taper point and the depth of
// cut; the cycle roughs the stock between the start point and that contour
// in straight passes (along Z or across it) and then runs the contour once.
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The block's cycle, from the tool's previous point. Without an X (or U)
// and a Z (or W) word the block shows message 441 and queues nothing; one
// reaching beyond the machine's travel is refused (message 736 and RESET).
// The cycle works along Z when the block's first X/U letter comes before its
// first Z/W letter, across it otherwise, and leaves the tool back at its
// start point. Its rough passes are queued one a runner call as the consumer
// drains the queue (there are thousands on a long bar at the default depth
// of cut), the contour and the way back after the last.
void RunCodedRoughCycle(InterpreterContext& c, const std::string& block);

// One more point where a pass meets the contour.
void AddPassPoint(InterpreterContext& c, float x, float z);
// Between each two consecutive pass points: in from the start's Z (or X)
// to the later point, along the contour to the earlier one and back out; a
// pass a runner call.
CyclePasses EmitLongitudinalPasses(InterpreterContext& c, std::vector<PointXZ> points, float startZ);
CyclePasses EmitFacingPasses(InterpreterContext& c, std::vector<PointXZ> points, float startX);

}  // namespace trunovo::interpreter
