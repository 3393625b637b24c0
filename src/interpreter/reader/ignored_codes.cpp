/*
 * Decides which codes a control reads without acting on them, and reports each such code once. The
 * two lookups are pure tests on control, units and datum option that return a message number or
 * nothing; NoteIgnoredCode turns that number into a message and remembers the code in the
 * interpreter state.
 */
#include "interpreter/reader/ignored_codes.h"

#include <algorithm>

#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

std::optional<int> IgnoredCodeMessage(const shared::ControlSelection& control, bool metric, std::string_view code) {
    using shared::ControlType;
    const bool fanucMill =
        control.Is(ControlType::FanucMill1) || control.Is(ControlType::Fanuc21iM) || control.Is(ControlType::MintControl);
    const bool fanucLathe = control.Is(ControlType::FanucTurn1) || control.Is(ControlType::Fanuc21iT);
    // Silently passed over, a G20 would leave an inch program cut in
    // millimetres without a word.
    if (fanucMill && ((code == "G20" && metric) || (code == "G21" && !metric))) return kMsgUnitsCodeIgnored;
    if (fanucLathe && (code == "G41" || code == "G42")) return kMsgNoseCompensationIgnored;
    return std::nullopt;
}

std::optional<int> IgnoredCoordinateCode(const shared::ControlSelection& control, bool useG54Datum,
                                         std::string_view code) {
    using shared::ControlType;
    const bool mill21i = control.Is(ControlType::Fanuc21iM);
    const bool fanucMill = control.Is(ControlType::FanucMill1) || mill21i || control.Is(ControlType::MintControl);
    const bool fanucLathe = control.Is(ControlType::FanucTurn1) || control.Is(ControlType::Fanuc21iT);
    const bool siemensMill = control.Is(ControlType::Siemens802DMill);
    bool ignored = false;
    // On a mill other than the 21i-M, G52 is always ignored, while G92 is ignored only with
    // useG54Datum false; with it true the result is empty and the caller can act on G92.
    if (fanucMill) ignored = code == "G10" || (code == "G52" && !mill21i) || (code == "G92" && !useG54Datum);
    if (fanucLathe) ignored = code == "G10" || code == "G51" || code == "G52";
    if (siemensMill) ignored = code == "G10" || code == "G50" || code == "G51" || code == "G92";
    if (!ignored) return std::nullopt;
    return kMsgCoordinateCodeIgnored;
}

void NoteIgnoredCode(InterpreterContext& c, int message, const std::string& code) {
    InterpreterState& s = c.State;
    // This must come before the code is recorded: ShowMessage is silent during look-ahead, so a
    // code noted then would be found in the list on the block's real decoding and never be shown.
    if (s.LookAheadRunning) return;
    std::vector<std::string>& shown = s.IgnoredCodesShown;
    // The code alone is the key, so G41 and G42 are each reported once, whatever the message
    // number.
    if (std::find(shown.begin(), shown.end(), code) != shown.end()) return;
    shown.push_back(code);
    ShowMessage(c, c.Messages.Text(message) + " " + code);
}

}  // namespace trunovo::interpreter
