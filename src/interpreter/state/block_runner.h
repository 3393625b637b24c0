#pragma once
// The runner: where a running program enters the interpreter. The consumers
// of the move queue call it once per block while the queue runs low.
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

// One block of a milling or punching program: steps over one empty line,
// queues the end of the program after the last block, lets the lesson player
// see the block, applies the decimal-point policy (Fanuc 0M, 21i-M, Mint),
// decodes it with the selected control's decoder, queues the command lines
// the decoder held back and passes to the next block. RESET inside the
// decode ends the call there: nothing more is queued and the block is not
// passed. While a cycle of a block is still queuing its passes, a call
// queues its next pass instead, and the block is passed after the last.
void InterpretMillBlock(InterpreterContext& c);

// The settings' decimal-point choice applied to the editor's block at
// CurrentLine: Auto Correct writes the repaired block into the editor and
// ProgramLines; Check, on a missing point, ends the run with message 245
// and the block shown, and returns false; Ignore does nothing.
bool ApplyDecimalPointPolicy(InterpreterContext& c);

// The pieces every runner shares.
// Passes on to the next line. A decoder may set CurrentLine anywhere;
// passing on from the largest index must not overflow.
void PassLine(int& line);
// After the last block: queues "STOP ALL MOVEMENT" and "LEAVE TAPE", marks
// the end queued, starts the run timers (a consumer stopped by a message
// box must run on to take the end) and leaves CurrentLine on the last line,
// so that every later call queues the end again until the consumer stops.
void QueueProgramEnd(InterpreterContext& c);
// The end of a decoded block: the command lines the decoder held back are
// queued and the block is passed.
void FinishBlock(InterpreterContext& c);
// On the teach-lessons level the lesson line kept with the block at
// CurrentLine goes to the lesson player first. True when the player took it:
// the line is deleted and the same block comes again with the next one.
bool LessonHandledLine(InterpreterContext& c);

}  // namespace trunovo::interpreter
