#pragma once
// The punch-and-nibble machine's two block dialects. The G-code dialect
// knows no modal code: a block does what its one motion, pattern or datum
// code says (G02 strikes, G01 moves the head, the pattern codes expand
// into strikes), in the mode G90 or G91 beside it sets, with T words for
// tools and pauses. The Euromac dialect writes
// worded lines: "COLPO" strikes with the tool turned to its C angle,
// "RIPOSIZIONA" moves the head, "OFFSET" shifts the datum, "TOOL6010"
// changes the tool and "END" ends the program.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The block at CurrentLine in the G-code dialect.
void DecodePunchBlock(InterpreterContext& c);
// The block at CurrentLine in the Euromac dialect.
void DecodeEuromacBlock(InterpreterContext& c);

// Every G word of the block: absolute/incremental (G90, G91) first, then
// its one action, the code it runs or a datum shift (G20 the block's X and
// Y, G21 back to none). False, with the message naming the code and the
// block and nothing done, for a block with a second action or a code the
// punch does not know.
bool ApplyPunchGCode(InterpreterContext& c, std::string_view text);
// T0 pauses the program; T1 to T99 change the tool.
void ApplyPunchTWord(InterpreterContext& c, std::string_view text);
// "TOOL6010" and the tool number, 0 to 99.
void ApplyEuromacToolWord(InterpreterContext& c, std::string_view text);

}  // namespace trunovo::interpreter
