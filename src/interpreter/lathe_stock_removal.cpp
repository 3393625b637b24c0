/*
 * Resets the interpreter state that a stock-removal block sets. StockRemovalFlagSet reads the
 * flags this reset clears, so it must be asked before RunStockRemovalSequence runs.
 */
#include "interpreter/lathe_stock_removal.h"

#include <algorithm>

#include "interpreter/interpreter_context.h"
#include "interpreter/lathe_moves.h"

namespace trunovo::interpreter {

void RunStockRemovalSequence(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.StockRemovalState = {};
    s.ContourCaptureMode = 0;
    s.StockRemoval.FinishPending = 0;
    s.AppliedAllowanceX = s.AppliedAllowanceZ = 0;
    s.BlockCycleCode.clear();
    // Only X and Z are taken over; the previous point keeps its own Y.
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
}

bool StockRemovalFlagSet(const InterpreterContext& c) {
    const auto& flags = c.State.StockRemovalState;
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; });
}

}  // namespace trunovo::interpreter
