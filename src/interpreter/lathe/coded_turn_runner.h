#pragma once
// The runner of the Emco Turn 242 and Siemens 802D Turn lathes: where the
// simulation and post-processor timers enter the interpreter for these
// controls (the machine link runs no coded turning program).
namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine. After the last line the end of the
// program is queued on every call and CurrentLine stays. The lesson player
// and the decimal-point policy take the block as on the Fanuc lathes. Then:
//   a line holding G92   stores its Z as the zero shift and is passed,
//                        nothing else of it is done;
//   G59 / G56            the billet shift's Z becomes the zero shift / 0;
//   the groove, rough, chip-break and full-retract drilling codes start
//                        their cycle (tested in that order on the block
//                        without its comment, so a comment naming a cycle
//                        starts none), the run timers held meanwhile;
//   any other block      is decoded and its move queued.
// The block's held-back command lines follow and the line is passed. Rapid
// traverse stays on until a linear or arc code. A cycle that queues a pass
// per call takes the calls until its last pass.
void InterpretTurnBlock(InterpreterContext& c);

}  // namespace trunovo::interpreter
