#pragma once
// The Fanuc lathe's stock-removal cycles (G71 turning, G72 facing and G73
// pattern repeat, with the G70 finishing pass), as the turning runner hands
// a block that set one of their flags over.
namespace trunovo::interpreter {

struct InterpreterContext;

// The cycle of the block at CurrentLine. Ends with the four cycle flags,
// contour capture, the finish pending and the applied allowances cleared,
// the block's cycle code cleared and the previous point at ToolPosition.
//
// The roughing passes are not built yet: until they are, a cycle block cuts
// nothing itself and the contour blocks after it run as ordinary moves, so
// the finished profile is turned in one pass.
void RunStockRemovalSequence(InterpreterContext& c);

// Whether the block set the flag of a stock-removal cycle.
bool StockRemovalFlagSet(const InterpreterContext& c);

}  // namespace trunovo::interpreter
