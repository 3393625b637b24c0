#pragma once
// The words the mill dialects read alike besides feed and spindle speed
// (fanuc_block_words.h): the tool and the G52 local shift. Their command
// lines are queued through QueuedCommands, so a block read ahead queues
// none.
#include <string>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// T: "TOOL NUMBER" and "Z LENGTH OFFSET". T0102 is tool 01 with length
// offset 02, T5 tool 5 with offset 5, T303 tool 30 with offset 3.
void ApplyToolWord(InterpreterContext& c, const std::string& block);

// The motion a shift block hands back: the block's own motion code or,
// when the block set none, the one in force before it.
void EndShiftBlock(InterpreterState& s, const std::string& modalBefore);
// G52: the local shift (the origin of polar coordinates) from the block's
// X and Y words, in program values; then EndShiftBlock.
void ApplyLocalShift(InterpreterContext& c, const std::string& block, const std::string& modalBefore);

}  // namespace trunovo::interpreter
