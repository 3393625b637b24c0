#pragma once
// The G words of the Fanuc mill family (Fanuc 0M, 21i-M, Mint).
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Acts on the first G word of the text (which runs from that word to the
// end of the block): shows its code ("G" and the rounded number, two digits
// at least) in the code display, then applies every row of the code table
// that names it, in the table's order; the rows read their words from the
// same text. Nothing happens without a G value or after a comment.
void ApplyGCodeWord(InterpreterContext& c, std::string_view text);

// The code of the text's first G word ("G01" for G1), shown in the code
// display unless the block is read ahead; nothing without a G value or
// after a comment.
std::optional<std::string> TakeGCode(InterpreterContext& c, std::string_view text);

// The canned drilling codes: G73, G74, G76, G81 to G87.
bool IsDrillingCode(std::string_view code);

// The rows of the code table that every mill dialect shares: the feed per
// revolution or per minute (G95, G94; queued with the machine link on), the
// length offset (G43 with its H word, G49), the dwell (G04; every code
// first ends a dwell block), absolute or incremental (G90, G91), the plane
// (G17 to G19), compensation off (G40) and the return level (G98, G99).
void ApplyCommonGCode(InterpreterContext& c, std::string_view code, std::string_view text);
// A drilling code: message 255 when it replaces another modal cycle (not
// while reading ahead), the block positions at rapid, the code becomes the
// modal and cycle code, the cycle form takes the block's words, and the
// initial level is the Z the tool stands at.
void StartDrillingCycle(InterpreterContext& c, const std::string& code, std::string_view text);
// G41 (left) or G42 (right): compensation on from this block.
void StartCutterComp(InterpreterState& s, bool left);
// The offset row the letter's word names: "TOOL DIAM OFFSET" with the row
// is queued and ToolRadius is the row's radius.
void TakeToolRadius(InterpreterContext& c, std::string_view text, char letter);

}  // namespace trunovo::interpreter
