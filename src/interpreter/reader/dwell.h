#pragma once
// A dwell: the consumer waits the seconds in the cycle form's dwell text.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Queues "DWELL" and the cycle form's DwellTimeinSecs (commas read as
// points) when that text is not empty; nothing otherwise.
void EmitDwell(InterpreterContext& c);

// The words of a G04 block (the text runs from the G04 to the end of the
// block): X and U give the seconds as written, P milliseconds; each one
// present becomes the dwell text, is queued, and marks the block a dwell,
// whose X is then no position. A block read ahead dwells on its own call.
void ApplyDwellWords(InterpreterContext& c, std::string_view text);

}  // namespace trunovo::interpreter
