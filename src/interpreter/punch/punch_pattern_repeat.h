#pragma once
// Repeats of punch program sections. A pattern repeat (G83, X first; G84,
// Y first) runs the blocks from the line numbered V to the line numbered W
// over a grid: H places along X, I apart, and K along Y, J apart, walked in
// a zig-zag. Each pass is the same blocks under a new datum shift, which
// the consumer takes from a "DATUMX UPDATE" or "DATUMY UPDATE" record before
// the next pass is decoded. A jump-back (G70) runs the blocks from V to W
// once more and returns after the block that asked for it.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// G83 (xFirst) or G84: the pattern from the V line to the W line. A V or W
// number without its line shows message 575 and ends the run.
void StartPunchPattern(InterpreterContext& c, std::string_view text, bool xFirst);
// G70: the jump back to the V line, returning at the W line.
void StartPunchJumpBack(InterpreterContext& c, std::string_view text);

// The runner's step after a punch block: the next pass of a pattern at its
// end line, the return of a jump-back at its end line.
void AdvancePunchPattern(InterpreterContext& c);

// The G-code punch dialect's decoder as the runner calls it: the block is
// decoded (while a pattern runs, only on the passes its D value selects),
// then the pattern and jump-back advance.
void DecodePunchWithPatternAdvance(InterpreterContext& c);

}  // namespace trunovo::interpreter
