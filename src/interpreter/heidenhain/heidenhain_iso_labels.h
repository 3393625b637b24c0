#pragma once
// Label sections of a Heidenhain ISO program. "G98 L5" marks the start of
// section 5; "G98 L0" ends it when it was called. "L5" calls it once, and
// "L5.2" (or "L5,2") runs it twice. A call whose section lies above it (the
// run came down through the section first) repeats it from the mark
// instead: "G98 L1 ... L1.2" runs the lines between three times.
//
// The open calls share LabelCallStack with the conversational CALL LBL:
// three entries per call, the calling line, the repeats left and the mark's
// line.
#include <optional>
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// L n / L n.r, as the run meets it: CurrentLine moves to the mark (or back
// to the call when its runs are done); the runner then steps on by one.
void IsoLabelCall(InterpreterContext& c, const std::string& line);
// G98 L0 with a call open: once more from the mark, or back to the call.
// A mark with another number does nothing.
void IsoLabelEnd(InterpreterContext& c, const std::string& line);
// The look-ahead's view of a call: the mark's line of the label it calls,
// with nothing run or pushed; nothing for a line without an L word or a
// label no G98 line carries.
std::optional<int> LookAheadIsoLabelCall(InterpreterContext& c, const std::string& line);
// The mark of LabelNumber: the last "G98" line of the program (line 0 is
// never one) whose L word is the number. LabelLine becomes its line; it
// keeps its value when there is none (false then).
bool FindIsoLabelLine(InterpreterContext& c);

}  // namespace trunovo::interpreter
