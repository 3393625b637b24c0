#pragma once
// The Fanuc lathe's stock-removal cycles (G71 turning, G72 facing and G73
// pattern repeat, with the G70 finishing pass), as the turning runner hands
// a block that set one of their flags over.
#include "interpreter/cycles/cycle_passes.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The cycle of the block at CurrentLine. G71 and G72 capture their contour
// (the N blocks P to Q) without moving, rough it out in passes and then run
// the contour once more with the finishing allowances; G73 repeats the
// contour closer each time; G70 runs the contour without allowances. The
// rough passes and repeats go out one a runner call (cycle_passes.h); after
// the last, the block ends with the four cycle flags, contour capture, the finish pending and the
// applied allowances cleared, the block's cycle code cleared, the previous
// point at ToolPosition and CurrentLine on the last line the cycle read.
void RunStockRemovalSequence(InterpreterContext& c);

// Whether the block set the flag of a stock-removal cycle.
bool StockRemovalFlagSet(const InterpreterContext& c);

// Reads the cycle's two blocks (at line and the next) and finds its
// contour from the line after them.
void ReadStockRemovalCycle(InterpreterContext& c, int line);
// The depth of cut, retract, G73 reliefs and count of the first block, the
// P and Q numbers, allowances and feed of the second (messages 434/435 for
// a missing P/Q: the old number stays).
void ReadStockRemovalParameters(InterpreterContext& c, int line);
// The lines of the blocks numbered P and Q, searched from firstLine up to
// the line before LastLineIndex; 0 for one not found, which shows message
// 439 (P) or 440 (Q) and stops the cycle. True when both were found.
bool FindStockRemovalBlocks(InterpreterContext& c, int firstLine);

// The roughing passes of the captured contour (ProfileList), from
// CycleStartPoint and ToolPosition as the capture left them: a pass per
// resumption (see cycle_passes.h), or all at once.
CyclePasses TurningRoughPasses(InterpreterContext& c);
CyclePasses FacingRoughPasses(InterpreterContext& c);
void RunTurningRoughPasses(InterpreterContext& c);
void RunFacingRoughPasses(InterpreterContext& c);
// G73: the contour run count times, offset by the relief shrinking to 0,
// a repeat per runner call; a count above the lathe's pass limit is
// refused (message and RESET).
void RunPatternRepeat(InterpreterContext& c);
CyclePasses PatternRepeats(InterpreterContext& c);

}  // namespace trunovo::interpreter
