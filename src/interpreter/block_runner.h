#pragma once
// The runner: where a running program enters the interpreter. The consumers
// of the move queue call it once per block while the queue runs low.
#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

// One block of a milling or punching program: steps over one empty line,
// queues the end of the program after the last block, lets the lesson player
// see the block, applies the decimal-point policy (Fanuc 0M, 21i-M, Mint),
// decodes it with the selected control's decoder, queues the command lines
// the decoder held back and passes to the next block. RESET inside the
// decode ends the call there: nothing more is queued and the block is not
// passed.
void InterpretMillBlock(InterpreterContext& c);

// The settings' decimal-point choice applied to the editor's block at
// CurrentLine: Auto Correct writes the repaired block into the editor and
// ProgramLines; Check, on a missing point, ends the run with message 245
// and the block shown, and returns false; Ignore does nothing.
bool ApplyDecimalPointPolicy(InterpreterContext& c);

}  // namespace trunovo::interpreter
