#pragma once
// Comments and label lines of program text.
#include <string>
#include <string_view>

#include "shared/machine/control_type.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The text before its first comment character: ";", "[", "]", "{", "}"
// with Siemens 802D Mill selected, "(", ")", ";", "[", "]" for every other
// control. Nothing before it is touched (blanks stay).
std::string StripComment(std::string_view text, const shared::ControlSelection& control);

// A label line: its comment-free text holds ":" ("SQUARE:").
bool IsLabelLine(std::string_view text, const shared::ControlSelection& control);

// Rebuilds LabelIndex from the editor: every label line counts; its text
// is kept without blanks up to the first "(" or "[" and cut at its first
// comment character.
void IndexLabelLines(InterpreterContext& c);

// The Heidenhain label LabelNumber: LabelLine becomes the last LBL line of
// the program (up to LastLineIndex; line 0 is never one) whose number is
// LabelNumber; nothing changes when there is none.
void FindLabelLine(InterpreterContext& c);

}  // namespace trunovo::interpreter
