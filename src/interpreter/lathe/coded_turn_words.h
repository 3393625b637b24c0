#pragma once
// The G and M words of the Emco Turn 242 and Siemens 802D Turn controls.
// Their letters and codes come from the turning code table
// (CodedTurnState::TurnCodes); a code is compared through the code display's
// text ("G" and two digits at least, "M" and two characters).
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Acts on the G word at the start of the text (which runs from that word to
// the end of the block):
//   rough and groove cycle codes   modal and block code, nothing else
//   feed per revolution / minute   the feed mode (words to the linked machine)
//   constant surface speed on/off  "CSS ON" / "CSS OFF"
//   rapid                          modal, rapid traverse on
//   linear, both arcs, reference   modal and block code, rapid off
//   initial / reference level      ReturnToInitialLevel 1 / 0
//   drilling                       modal and block code
//   thread cycle, G50              modal
// Every code but the cycle codes ends a dwell. A code the table does not
// name does nothing; nothing happens without a G value.
void ApplyCodedGCode(InterpreterContext& c, std::string_view text);

// Acts on the M word at the start of the text; the block is the whole block
// (an M98 reads its P word anywhere in it). The code shown is "M0" and the
// word's text when it has one character, else "M" and its first two. The
// mirror switches, the tool call and change (M06), the sub-program call and
// return (M98, M99), the program stop M00 (not in the Heidenhain panel's
// parameter mode, nor while the tool path is drawn without stops), the
// machine's M-code list, and the end of the program (M30, M02, M2).
void ApplyCodedMCode(InterpreterContext& c, std::string_view text, std::string_view block);

// The code ApplyCodedMCode shows for an M word's text.
std::string CodedMCodeText(std::string_view wordText);

}  // namespace trunovo::interpreter
