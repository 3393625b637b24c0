#include "interpreter/lathe/fanuc_turn_runner.h"

#include "interpreter/reader/block_move_type.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/lathe/fanuc_turn_decoder.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/lathe/lathe_box_cycles.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/lathe/lathe_peck_cycles.h"
#include "interpreter/lathe/lathe_stock_removal.h"

namespace trunovo::interpreter {

namespace {

// The end of a decoded block: its move, its cycle code cleared and the
// previous point taken from the tool's.
void ApplyTurnBlockMove(InterpreterContext& c) {
    InterpreterState& s = c.State;
    ApplyMoveType(c);
    s.BlockCycleCode.clear();
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
}

// What the block asks for once its decoder has run (and, when the decoder
// started the thread cycle, once the cycle's last pass is queued).
void RunTurnBlockMoves(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (s.ModalMotionCode == "G81" && s.AxisWordSeen.Z) RunG81DepthMove(c);
    // The groove and face peck cycles take the line after theirs too; the
    // rest of the block follows their last peck.
    if (s.BlockCycleCode == "G75" || s.BlockCycleCode == "G74") {
        if (s.BlockCycleCode == "G75") RunGrooveCycle(c, s.CurrentLine);
        else RunFacePeckCycle(c, s.CurrentLine);
        AfterCycle(c, [](InterpreterContext& after) {
            PassLine(after.State.CurrentLine);
            ApplyTurnBlockMove(after);
        });
        return;
    }
    if (IsBoxCycleCode(s.ModalMotionCode, true) && (s.AxisWordSeen.X || s.AxisWordSeen.Z)) RunLatheBoxCycle(c);
    if (s.RunAborted) return;
    if (StockRemovalFlagSet(c)) {
        RunStockRemovalSequence(c);
        return;
    }
    ApplyTurnBlockMove(c);
}

// Decodes the block and runs what it asks for; moves nothing once the end
// of the program has been queued.
void RunTurnBlock(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    DecodeTurnBlockIn(TurnVariantOf(c), c, block, s.CurrentLine);
    if (s.RunAborted || s.StopAllQueued) return;
    AfterCycle(c, RunTurnBlockMoves);
}

// The block is done: on to the next line, with the command lines it held
// back after its moves.
void FinishTurnBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    PassLine(s.CurrentLine);
    for (std::size_t i = 0; i < s.BlockCommands.size(); ++i) c.AddMoveCommand(s.BlockCommands[i]);
    s.RapidMove = s.ModalMotionCode == "G00" ? 1 : 0;
}

}  // namespace

void SimTurnMoves(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.RunAborted = 0;
    // A cycle still queuing its passes takes the call; the block's own
    // command lines wait for its last pass.
    if (ContinueCycle(c) != CycleStep::NoCycle) {
        if (!s.RunAborted && !CyclePending(s)) FinishTurnBlock(c);
        return;
    }
    StartLatheBlock(s);

    // One empty line is stepped over; a second one is a block without words.
    if (c.Editor.Line(s.CurrentLine).empty()) PassLine(s.CurrentLine);
    if (s.CurrentLine >= 0 && static_cast<std::size_t>(s.CurrentLine) >= c.Run.ProgramLines.size()) {
        QueueProgramEnd(c);
        return;
    }
    if (LessonHandledLine(c)) return;
    if (!ApplyDecimalPointPolicy(c)) return;

    s.ArcCentre = {};
    const std::string block = c.ProgramLine(s.CurrentLine);
    if (!block.empty()) RunTurnBlock(c, block);
    if (s.RunAborted || CyclePending(s)) return;
    FinishTurnBlock(c);
}

}  // namespace trunovo::interpreter
