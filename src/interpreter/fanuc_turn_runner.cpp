#include "interpreter/fanuc_turn_runner.h"

#include "interpreter/block_move_type.h"
#include "interpreter/block_runner.h"
#include "interpreter/fanuc_turn_decoder.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/lathe_box_cycles.h"
#include "interpreter/lathe_moves.h"
#include "interpreter/lathe_stock_removal.h"
#include "interpreter/lathe_thread_cycles.h"

namespace trunovo::interpreter {

namespace {

// Decodes the block and runs what it asks for; moves nothing once the end
// of the program has been queued.
void RunTurnBlock(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    DecodeTurnBlockIn(TurnVariantOf(c), c, block, s.CurrentLine);
    if (s.RunAborted || s.StopAllQueued) return;
    if (s.ModalMotionCode == "G81" && s.AxisWordSeen.Z) RunG81DepthMove(c);
    // The groove and face peck cycles take the line after theirs too.
    if (s.BlockCycleCode == "G75") {
        RunGrooveCycle(c, s.CurrentLine);
        PassLine(s.CurrentLine);
    } else if (s.BlockCycleCode == "G74") {
        RunFacePeckCycle(c, s.CurrentLine);
        PassLine(s.CurrentLine);
    }
    if (IsBoxCycleCode(s.ModalMotionCode, true) && (s.AxisWordSeen.X || s.AxisWordSeen.Z)) RunLatheBoxCycle(c);
    if (s.RunAborted) return;
    if (StockRemovalFlagSet(c)) {
        RunStockRemovalSequence(c);
        return;
    }
    ApplyMoveType(c);
    s.BlockCycleCode.clear();
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
}

}  // namespace

void SimTurnMoves(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.RunAborted = 0;
    s.BlockCommands.clear();
    s.ContourCaptureMode = 0;
    s.StockRemovalState[kG70] = 0;
    s.ThreadMoveActive = 0;
    // A block moves by its own words only: a flag a block left standing (the
    // first block of a run, a block that RESET ended) makes no move.
    s.AxisWordSeen = {};
    s.MoveWordSeen = 0;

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
    if (s.RunAborted) return;

    PassLine(s.CurrentLine);
    for (std::size_t i = 0; i < s.BlockCommands.size(); ++i) c.AddMoveCommand(s.BlockCommands[i]);
    s.RapidMove = s.ModalMotionCode == "G00" ? 1 : 0;
}

}  // namespace trunovo::interpreter
