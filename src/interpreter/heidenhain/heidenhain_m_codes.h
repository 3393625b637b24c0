#pragma once
// The M words of a Heidenhain conversational block (145, 155 and 355). The
// runner acts on every M word of the block it runs, after the block's
// words and before its moves are queued.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The code as the code display shows it: "M0" and the number when it has
// one digit ("M03"), else "M" and the number ("M30").
std::string HeidenhainMCodeText(int number);

// Acts on the M word at the start of the text. An "M" not followed by a
// digit is no M word ("PGM", "FORM", "MM", "MAX"). The code is shown in the
// code display; M00 pauses the run (not in the panel's parameter mode or
// with the tool-path box checked), M99 and M89 call the defined cycle at
// the end of the block, every entry of the M-code list with the code is
// queued as an MCODE record (M13 and M14 queue those of M03 or M04 and of
// M08), and M30, M02 (M2) stop the spindle and end the program once the
// block's moves have been queued (M30 rewinds). A code that neither this
// control nor the list knows is said once a run; the run goes on.
void ApplyHeidenhainMCode(InterpreterContext& c, std::string_view text);
// A code that neither the runner nor the machine's M-code list acts on.
inline constexpr int kMsgUnknownMCode = 793;

// What the code does once it is read and shown; the ISO dialect reads and
// shows its codes its own way and acts on them the same.
void ActOnHeidenhainMCode(InterpreterContext& c, const std::string& code);

}  // namespace trunovo::interpreter
