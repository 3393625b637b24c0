#pragma once
// The emulated control chosen in the Control Type menu. The menu sets it;
// every reader of program text asks it which dialect it is reading.
#include <optional>
#include <string_view>

namespace trunovo::shared {

// Menu order of the Control Type menu; the last three items are kept in the
// menu hidden and are never chosen.
enum class ControlType {
    Heidenhain145,
    HeidenHain155,
    HeidenHain355,
    HeidenHainISO1,
    FanucMill1,  // Fanuc 0M
    Fanuc21iM,
    FanucTurn1,  // Fanuc 0T
    Fanuc21iT,
    EmcoTurn242,
    CNCGravik,  // punch and nibble
    Siemens802DTurn,
    Siemens802DMill,
    MorrelMill1,
    DidaziRouter1,  // Morrel router
    MintControl,
};

inline constexpr int kControlTypeCount = 15;

// Which control item is checked; none before the first switch completes.
struct ControlSelection {
    std::optional<ControlType> Checked;

    bool Is(ControlType type) const { return Checked == type; }
    bool IsHeidenhainConversational() const {
        return Is(ControlType::Heidenhain145) || Is(ControlType::HeidenHain155) || Is(ControlType::HeidenHain355);
    }
    bool IsHeidenhainIso() const { return Is(ControlType::HeidenHainISO1); }
};

}  // namespace trunovo::shared
