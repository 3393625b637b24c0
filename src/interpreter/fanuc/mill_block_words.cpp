#include "interpreter/fanuc/mill_block_words.h"

#include <optional>

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_parse.h"

namespace trunovo::interpreter {

void ApplyToolWord(InterpreterContext& c, const std::string& block) {
    const std::optional<std::string> text = ReadWordText(c.Words, 'T', block);
    if (!text) return;
    const ToolWordParts word = SplitToolWord(*text);
    if (!c.State.LookAheadRunning) c.State.ToolNumberText = word.Tool;
    CommandWriter commands = QueuedCommands(c);
    commands.AddToolNumber(WholeNumberOf(word.Tool));
    commands.AddZLengthOffset(WholeNumberOf(word.Offset));
}

// The shift blocks hand the motion back to the block's own motion code or,
// when the block set none, to the one in force before it. (It used to be
// the block's code alone, which the runner empties after every block, so
// that after a shift block without one nothing moved until the next G00 or
// G01.)
void EndShiftBlock(InterpreterState& s, const std::string& modalBefore) {
    s.ModalMotionCode = s.BlockCycleCode.empty() ? modalBefore : s.BlockCycleCode;
}

void ApplyLocalShift(InterpreterContext& c, const std::string& block, const std::string& modalBefore) {
    InterpreterState& s = c.State;
    if (const std::optional<float> x = ReadWord(c.Words, 'X', block)) {
        s.AbsoluteMode = IsAbsoluteWord('X', block, s.AbsoluteMode);
        s.LocalShift.X = ResolveXStore(s, s.AbsoluteMode, *x) - s.WorkDatum.X - s.DatumShift.X;
    }
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', block)) {
        s.AbsoluteMode = IsAbsoluteWord('Y', block, s.AbsoluteMode);
        s.LocalShift.Y = ResolveY(s, s.AbsoluteMode, *y) - s.WorkDatum.Y - s.DatumShift.Y;
    }
    EndShiftBlock(s, modalBefore);
}

}  // namespace trunovo::interpreter
