#pragma once
// The lathe's thread cycles: the single thread pass every one of them is
// made of, the Fanuc two-block cycle G76, the G92 thread box and the coded
// turning dialect's thread cycle.
//
// In simulation a pass is an approach, the thread move itself flagged by
// ThreadMoveActive (the turning steps then go a lead at a time to the end
// Z, the last step shorter where the length is no whole number of leads)
// and the rapid way back; with the machine link on it
// is a "THREADING" record of eight values that the link turns into the
// controller's threading commands. With the post-processor on, G76 and the
// coded cycle write one "THREADING" record of six values for the whole
// cycle and no passes.
//
// G76 and the coded cycle queue a pass per runner call (see
// cycle_passes.h): the block that starts them queues the first pass and
// the runner's next calls the others, "END OF THREADING" after the last.
// A runner that calls them finishes its block only once CyclePending is
// false.
#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// One pass from the start to the end Z, the depth signed (positive cuts
// toward smaller X), the angle in degrees tapering the thread by
// sin(angle) times its length in X.
void RunThreadPass(InterpreterContext& c, float startX, float startY, float startZ, float endY, float endZ,
                   float depth, float angle, float threadHeight);

// The G76 cycle whose first block is at the line; its second block is the
// next line holding "G76" (the first serves when there is none).
void RunThreadCycleG76(InterpreterContext& c, int line);

// The coded dialect's thread cycle of the block at the line of the
// program: its X and Z letters, "D4=" finishing passes, "D7=" infeed type,
// "D6=" height and "D3=" first depth in thousandths, "F" the lead in
// thousandths, "P0=" the angle.
void RunThreadCycleCoded(InterpreterContext& c, int line);

// The G92 thread box from the start to the box target: the start moves to
// one lead beside the thread diameter, on the side it stood, and the tool
// ends there; one pass cuts the thread.
void RunThreadBox(InterpreterContext& c, PointXZ target, PointXZ& start);

}  // namespace trunovo::interpreter
