#pragma once
// The blocks that turn about the pole (C, CP, CTP) or are measured from it
// (LP) need a CC that ran in this run. A run started below its CC (from the
// row the cursor stood on after typing) would otherwise turn about the
// pole of another run, or about the origin, and send the tool far off its
// part without a word; instead the run stops at the block with a message.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgNoPoleInRun = 809;

// Whether the block of that class is measured from the pole.
bool UsesPole(int lineClass);

// True when the block needs the pole and no CC has run in this run: the
// message with the block's text, and RESET ends the run.
bool RefuseMoveWithoutPole(InterpreterContext& c, const std::string& line, int lineClass);

}  // namespace trunovo::interpreter
