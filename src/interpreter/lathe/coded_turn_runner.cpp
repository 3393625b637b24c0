#include "interpreter/lathe/coded_turn_runner.h"

#include <optional>
#include <string>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/lathe/coded_turn_decoder.h"
#include "interpreter/lathe/lathe_coded_rough_cycle.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/lathe/lathe_peck_cycles.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

void FinishCodedTurnBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    for (std::size_t i = 0; i < s.BlockCommands.size(); ++i) c.AddMoveCommand(s.BlockCommands[i]);
    PassLine(s.CurrentLine);
}

void ApplyCodedBlockMove(InterpreterContext& c) {
    InterpreterState& s = c.State;
    ApplyMoveType(c);
    s.BlockCycleCode.clear();
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
}

// Past the program's last line (or past the text, should the last line's
// index claim more than there is).
bool PastCodedProgramEnd(const InterpreterContext& c) {
    const int line = c.State.CurrentLine;
    return line < 0 || line > c.State.LastLineIndex || static_cast<std::size_t>(line) >= c.Run.ProgramLines.size();
}

// The cycle a block names, run with the run timers held; false when the
// block names none. The cycles that read the block's text get it without
// its comment, so that a comment after the words is not read into the last
// value.
bool RanCodedCycle(InterpreterContext& c, const std::string& text) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    auto names = [&text](const std::string& code) { return !code.empty() && shared::Contains(text, code); };
    if (names(codes.GrooveCycleCode)) {
        c.Timers.StopRunTimers();
        RunLathePeckCycle(c, s.CurrentLine);
    } else if (names(codes.RoughCycleCode)) {
        c.Timers.StopRunTimers();
        RunCodedRoughCycle(c, text);
    } else if (names(codes.ChipBreakDrillingCode)) {
        c.Timers.StopRunTimers();
        RunCodedPeckCycle(c, text, 0);
    } else if (names(codes.FullRetractDrillingCode)) {
        c.Timers.StopRunTimers();
        RunCodedPeckCycle(c, text, 1);
    } else {
        return false;
    }
    if (!s.RunAborted) c.Timers.StartRunTimers();
    return true;
}

// The codes the runner looks for anywhere in the block are looked for in
// its text without the comment: a comment naming one does nothing.
void RunCodedTurnBlock(InterpreterContext& c, const std::string& written) {
    InterpreterState& s = c.State;
    // Codes and keywords in lower case are the ones in upper case ("g84",
    // "d3=").
    const std::string block = shared::UpperAscii(written);
    const std::string text = StripComment(block, c.Host.Control());
    if (shared::Contains(text, "G92")) {
        if (const std::optional<float> z = ReadWord(c.Words, s.TurnCodes.ZLetter, text)) s.ZeroShiftZ = *z;
        return;
    }
    HostSwitches& switches = c.Host.Switches();
    if (shared::Contains(text, "G59")) switches.BilletShift.Z = s.ZeroShiftZ;
    if (shared::Contains(text, "G56")) switches.BilletShift.Z = 0;
    if (RanCodedCycle(c, text)) {
        if (s.RunAborted) return;
        AfterCycle(c, [](InterpreterContext& after) {
            after.State.BlockCycleCode.clear();
            SetLathePoint(after.State.PreviousPosition, LathePoint(after.State.ToolPosition));
        });
        return;
    }
    DecodeCodedTurnBlock(c, block, s.CurrentLine);
    if (s.RunAborted || s.StopAllQueued) return;
    AfterCycle(c, ApplyCodedBlockMove);
}

}  // namespace

void InterpretTurnBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.RunAborted = 0;
    if (ContinueCycle(c) != CycleStep::NoCycle) {
        if (!s.RunAborted && !CyclePending(s)) FinishCodedTurnBlock(c);
        return;
    }
    StartLatheBlock(s);

    if (PastCodedProgramEnd(c)) {
        // CurrentLine stays past the end, so that every later call queues
        // the end again until the consumer stops.
        c.Commands.AddStopAllMovement(false);
        s.ProgramEndQueued = 1;
        c.Timers.StartRunTimers();
        return;
    }
    if (LessonHandledLine(c)) return;
    if (!ApplyDecimalPointPolicy(c)) return;

    s.ArcCentre = {};
    const std::string block = c.ProgramLine(s.CurrentLine);
    if (!block.empty()) RunCodedTurnBlock(c, block);
    if (s.RunAborted || CyclePending(s)) return;
    FinishCodedTurnBlock(c);
}

}  // namespace trunovo::interpreter
