#pragma once
// The runner of the Fanuc 0T and 21i-T lathes: where a consumer of the move
// queue enters the interpreter for these controls.
namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine. Steps over one empty line, queues the
// end of the program after the last block, lets the lesson player take the
// block, applies the decimal-point policy, decodes the block in the variant
// the settings select, runs the cycle it starts (the G81 depth move, the
// G74 or G75 cycle with the line after it, a box cycle, a stock-removal
// cycle) or queues its move, passes to the next line and queues the command
// lines the decoder held back. RESET inside the call ends it there.
//
// Rapid traverse lasts while G00 is the modal motion code, as on the
// control: a block "X40." after "G00 X50. Z5." moves at rapid. (Rapid used
// to end with the block that carried G00, so the next block moved at feed
// while the display still showed G00.)
//
// A thread, peck or groove cycle queues a pass per call: while one is
// pending the call queues its next pass, and the block is finished (its
// move, the line passed, its held-back command lines) after the last.
void SimTurnMoves(InterpreterContext& c);

}  // namespace trunovo::interpreter
