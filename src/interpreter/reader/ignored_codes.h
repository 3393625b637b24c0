#pragma once
// Codes a dialect reads but this machine does not act on: the run says so
// once, and goes on as if the code were not there; the program check says
// so too.
#include <optional>
#include <string>
#include <string_view>

#include "shared/machine/control_type.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Units are the machine's (G20, G21 on a mill).
inline constexpr int kMsgUnitsCodeIgnored = 783;
// No tool-nose radius compensation on the lathe (G41, G42).
inline constexpr int kMsgNoseCompensationIgnored = 784;
// A code that sets or shifts coordinates where this control or machine
// does not (G10, G52 and G92 on some, G50 and G51 on others).
inline constexpr int kMsgCoordinateCodeIgnored = 813;

// The message for a code ("G20", as the decoders name it) that the control
// reads and the machine passes over: G20 or G21 naming units other than the
// machine's own on a Fanuc mill, G41 or G42 on a Fanuc lathe. Nothing for
// any other code (G21 on a metric machine, as every CAM header writes it,
// changes nothing).
std::optional<int> IgnoredCodeMessage(const shared::ControlSelection& control, bool metric, std::string_view code);

// The message for a code that sets or shifts coordinates and that this
// control, or this machine, does not act on: G10 (data setting) on every
// Fanuc control and the 802D mill; G52 on a Fanuc control but the 21i-M;
// G92 on a Fanuc mill whose machine file does not use G54 (on the lathe
// G92 is the thread cycle); G51 on the lathes; G50 and G51 on the 802D
// mill. Such a block moves nothing: its axis words are no move. Nothing
// for any other code.
std::optional<int> IgnoredCoordinateCode(const shared::ControlSelection& control, bool useG54Datum,
                                         std::string_view code);

// The message and the code, the first time the run meets the code; nothing
// while the look-ahead reads.
void NoteIgnoredCode(InterpreterContext& c, int message, const std::string& code);

}  // namespace trunovo::interpreter
