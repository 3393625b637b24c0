#pragma once
// The G words of the Fanuc mill family (Fanuc 0M, 21i-M, Mint).
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Acts on the first G word of the text (which runs from that word to the
// end of the block): shows its code ("G" and the rounded number, two digits
// at least) in the code display, then applies every row of the code table
// that names it, in the table's order; the rows read their words from the
// same text. Nothing happens without a G value or after a comment.
void ApplyGCodeWord(InterpreterContext& c, std::string_view text);

// The canned drilling codes: G73, G74, G76, G81 to G87.
bool IsDrillingCode(std::string_view code);

}  // namespace trunovo::interpreter
