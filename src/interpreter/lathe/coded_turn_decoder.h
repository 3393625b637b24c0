#pragma once
// The block decoder of the Emco Turn 242 and Siemens 802D Turn controls.
// Every letter and code comes from the turning code table
// (CodedTurnState::TurnCodes). There is no block delete and no G10 rule.
//
// The G words go first (see coded_turn_words.h); the thread cycle code then
// hands the block to the thread cycle. Otherwise F, then a corner (R or C
// in a linear or rapid block) hands the block to the coded corner routine;
// a G50 block sets the work datum; any other block takes its S, T and M
// words, then, unless the end of the program was queued, its axis words
// into the tool's position (none in a drilling block), R as the arc's
// radius, I and K as its centre, and the reference return.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// The block at the line; the line is what the thread cycle and the corner
// read the following lines from.
void DecodeCodedTurnBlock(InterpreterContext& c, const std::string& block, int line);

}  // namespace trunovo::interpreter
