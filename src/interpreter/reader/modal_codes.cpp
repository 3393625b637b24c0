/*
 * Turns the modal flags of the interpreter state into G-code text and writes it to the one display
 * field that belongs to the selected Fanuc control. Each control family has one fixed-size array
 * of codes; the list displays take it as it is, the labels take it joined into one line.
 */
#include "interpreter/reader/modal_codes.h"

#include <string>

namespace trunovo::interpreter {

namespace {

using shared::ControlType;

std::string CycleCode(const std::string& modal) {
    static constexpr const char* kCycles[] = {"G81", "G82", "G83", "G84", "G85", "G86", "G87"};
    for (const char* code : kCycles)
        if (modal == code) return modal;
    // The match is exact, so an empty text or a plain motion code such as "G01" also ends here.
    return "G80";
}

std::array<std::string, 6> MillCodes(const InterpreterState& s) {
    return {s.RapidMove ? "G00" : "G01",
            s.AbsoluteMode ? "G90" : "G91",
            s.ReturnToInitialLevel ? "G98" : "G99",
            CycleCode(s.ModalMotionCode),
            s.CutterCompLeft ? "G41" : (s.CutterCompRight ? "G42" : "G40"),
            s.FeedPerRevolution ? "G95" : "G94"};
}

std::array<std::string, 4> TurnCodes(const InterpreterState& s) {
    // G98/G99 tell the feed mode here, not the return level as in MillCodes.
    return {s.RapidMove ? "G00" : "G01", s.FeedPerRevolution ? "G99" : "G98",
            s.ConstantSurfaceSpeedOn ? "G96" : "G97", CycleCode(s.ModalMotionCode)};
}

template <std::size_t N>
std::string Joined(const std::array<std::string, N>& codes) {
    std::string text;
    for (const std::string& code : codes) {
        if (!text.empty()) text += ' ';
        text += code;
    }
    return text;
}

}  // namespace

void ShowModalCodes(const InterpreterState& s, const shared::ControlSelection& control, bool panelShown,
                    ModalCodeDisplay& display) {
    if (!panelShown) return;
    if (control.Is(ControlType::FanucMill1)) display.Mill0MList = MillCodes(s);
    else if (control.Is(ControlType::Fanuc21iM)) display.Mill21iMLabel = Joined(MillCodes(s));
    else if (control.Is(ControlType::FanucTurn1)) display.Turn0TList = TurnCodes(s);
    else if (control.Is(ControlType::Fanuc21iT)) display.Turn21iTLabel = Joined(TurnCodes(s));
}

}  // namespace trunovo::interpreter
