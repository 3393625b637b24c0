#pragma once
// The block decoder of the Fanuc 0T and 21i-T lathes. A block's words go
// into the interpreter's state and command lines; its move is queued by
// the runner afterwards, except where the block hands itself to a corner
// or a cycle.
//
// Two variants differ in a few rules. The machine's "Reference G code"
// setting names the G code that returns to the reference point: "G92"
// selects the G92 variant, any other text the G28 variant, in which G92 is
// the thread box cycle. The G28 variant also ignores every block that
// holds "G10", takes no corner from a block that starts with ",", and
// changes the tool on a T word only while the machine does not change
// tools by M06; the G92 variant changes it on every T word.
//
// X is a diameter (the tool's X is its radius), U and W are increments.
// G50 sets the work datum (and the datum shift from U and W) and the
// highest spindle speed; a T word selects the tool and its offset row
// (T0303: tool 3, offset 3; T5: tool 5, offset 5; T303: tool 30, offset 3).
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

enum class TurnVariant { G28Reference, G92Reference };

// The variant the machine's settings select now.
TurnVariant TurnVariantOf(const InterpreterContext& c);

// The block at the line, in the G28 and the G92 variant. The line is what
// the cycles and corners that read the following lines start from.
void DecodeTurnBlock(InterpreterContext& c, const std::string& block, int line);
void DecodeTurnBlockG92(InterpreterContext& c, const std::string& block, int line);
// The variant's decoder.
void DecodeTurnBlockIn(TurnVariant variant, InterpreterContext& c, const std::string& block, int line);

}  // namespace trunovo::interpreter
