#pragma once
// The punch head's actions, which single blocks of both punch dialects and
// every pattern share: reading a block's target, moving the head over the
// sheet and striking. The head always travels at its upper height; a strike
// goes down to the lower one and back.
namespace trunovo::interpreter {

struct InterpreterContext;

// What every punch block reads first: the upper and lower heights from the
// settings' maximum and minimum Z, and the unit factor of the patterns (1
// metric, 25.4 inch).
void TakePunchSettings(InterpreterContext& c);

// X and Y of the program line into ToolPosition, each only when the block
// has it: absolute or incremental as AbsoluteMode says, but always
// incremental for the lines after a running pattern's start line, so that
// one set of pattern blocks serves every pass. An F word that changes the
// feed queues "FEED CHANGE" first.
void ReadPunchTarget(InterpreterContext& c, int line);

// A rapid move to (x, y) at the upper height; ToolPosition follows. While
// the design window captures strikes only ToolPosition follows.
void MovePunchHead(InterpreterContext& c, float x, float y);

// One strike at (x, y): handed to the design window, which writes it as a
// "COLPO" line of its program, while it captures strikes (nothing is
// queued); one feed move at the upper height
// for the post-processor; otherwise rapid over the point, feed down to the
// lower height and rapid back up. ToolPosition follows.
void StrikePunch(InterpreterContext& c, float x, float y);

}  // namespace trunovo::interpreter
