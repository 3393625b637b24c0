#pragma once
// The words of one Siemens 802D mill block taken into the interpreter's
// state, and the label calls of the dialect.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Decodes the words of one block (the program line at `line`, comment cut)
// into the state and queues its command lines; queues no move. In order:
// a block holding "/" or "MSG" does nothing at all; a CIP block is
// rewritten as its arc; every G word acts, left to right; the frame words
// after the last one act (not while reading ahead). Then, unless the block
// is a dwell or a compensation cancel read ahead: an L word calls the
// program file "L" + its number + ".cnc" of the program folder (message 685
// and the path when there is none), F, S, T, the G52 shift, the pole words,
// D, a label call, the M words, and the move (straight or arc, G02 and G03
// swapped under one mirrored axis). A block read ahead queues nothing and
// shows nothing.
void DecodeSiemensBlockWords(InterpreterContext& c, const std::string& block, int line);

// A block holding "/" (block delete) or "MSG" (a message to the operator):
// nothing of it takes effect.
bool IsIgnoredSiemensBlock(std::string_view block);

// Whether the block calls a label of LabelIndex: a block without ":" whose
// text ends in the label's name ("N20 LAB1" calls the label line "LAB1:";
// "LAB1 " with a blank after it does not), a repeat word "P2" after the
// name allowed. The label's line goes to LabelLine and its "NAME:" to
// FoundLabelText; false leaves both alone.
bool MatchLabelCall(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
