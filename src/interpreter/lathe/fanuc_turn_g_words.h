#pragma once
// The G words of the Fanuc 0T and 21i-T lathes, in the decoder's two
// variants (see fanuc_turn_decoder.h).
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Acts on the G word at the start of the text (which runs from that word
// to the end of the block): its code ("G" and the rounded number, two digits
// at least) is written into the code display and compared from there.
//   G99/G98  feed per revolution / per minute (queued as words while the
//            machine link is on); also the initial or reference level
//   G04      dwell on the block's X, U (seconds) or P (milliseconds)
//   G96/G97  constant surface speed on / off
//   G00      rapid; G01, G02, G03, G28 feed moves and the reference return
//   G81      the depth move; G76 and G50 modal for their block
//   G70-G73  the stock-removal cycles' flags
//   G90/G94  box cycles (the taper starts at 0); G92 the thread box
//   G74, G75, G82-G87 their cycles; G80 back to rapid
// An H word anywhere in the text queues "Z LENGTH OFFSET", once for every G
// word before it. Nothing happens without a G value or after a comment.
void ApplyTurnGCode(InterpreterContext& c, std::string_view text);
// The G92 variant: G92 is the reference return, not the thread box, and
// leaves the box taper alone.
void ApplyTurnGCodeG92(InterpreterContext& c, std::string_view text);

// G99/G98: feed per revolution or per minute; with the machine link on the
// controller is told by a queued word instead.
void ApplyTurnFeedMode(InterpreterContext& c, bool perRevolution);

}  // namespace trunovo::interpreter
