#pragma once
// The end of the Heidenhain panel's conversational program when it has no
// end block.
//
// A program ends with END PGM (or a block with M02 or M30, which ends the
// run where it stands; the 145 has no END PGM). The panel's program that
// runs off its last row without either (a memory cut at the grid's last
// row, a program whose end was never keyed) stops the spindle as M05
// would, and the student is told why the run ended there: left alone, the
// run ended silently with the tool in the work and the spindle turning.
// A program run from the main editor without the panel ends as before, and
// so does the one block typed in MDI, MANUAL or HAND WHEEL and run by
// Cycle Start: it is no program and its M words alone govern the spindle.
namespace trunovo::interpreter {

struct InterpreterContext;

// At the runner's end test, before the end of the program is queued: with
// the panel shown and no end block last in its program, queues the spindle
// stop and leaves the message for the end of the run, which shows it once
// the end comes off the queue (not in a post-processor run, whose output stays the
// program's own; in the panel's graphics run or a tool-path drawing, which
// cut nothing, the spindle stops without a word).
void StopAfterProgramWithoutEndBlock(InterpreterContext& c);

}  // namespace trunovo::interpreter
