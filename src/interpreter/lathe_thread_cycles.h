#pragma once
// The Fanuc lathe's thread, peck and groove cycles, as the turning runner
// and decoder hand them over: the two-block thread cycle G76, the face peck
// cycle G74, the groove cycle G75 and the G92 thread box.
//
// The cycles are not built yet: until they are, their blocks cut nothing
// and the run goes on after them, as the runner and the decoder pass their
// lines.
#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The G76 cycle whose first block is at the line.
void RunThreadCycleG76(InterpreterContext& c, int line);
// The G74 and G75 cycles whose first block is at the line.
void RunFacePeckCycle(InterpreterContext& c, int line);
void RunGrooveCycle(InterpreterContext& c, int line);
// The G92 thread box from the start to the box target; the start may move
// beside the thread, and the tool ends there.
void RunThreadBox(InterpreterContext& c, PointXZ target, PointXZ& start);

}  // namespace trunovo::interpreter
