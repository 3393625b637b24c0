#pragma once
// The Heidenhain panel's lamps. Each function has one lamp on the standard
// keypad and one on the 155 keypad, switched together; the standard one is
// the lamp the panel tests. The EDIT, MDI and INCH lamps and the two
// radius-compensation lamps are the shared panel record's (the interpreter and the
// shared services read and set them); the others stand here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::heidenhain {

enum class Lamp : std::uint8_t {
    // Standard keypad.
    LedEdit,
    LedManual,
    LedMdi,
    LedSingleBlock,
    LedRun,
    LedIncJog,
    LedInch,
    LedRef,
    Xled,
    Yled,
    Zled,
    LedRLeft,
    LedRright,
    LedP,
    LedI,
    // 155 keypad.
    LedEdit155,
    Ledmanual155,
    LedMdi155,
    LedSingleBlock155,
    LedRun155,
    LedIncJog155,
    LedInch155,
    LedRef155,
    Xled155,
    Yled155,
    Zled155,
    LedRleft155,
    LedRright155,
    LedP155,
    LedI155,
};
inline constexpr std::size_t kLampCount = static_cast<std::size_t>(Lamp::LedI155) + 1;

// The control name of a lamp ("LedEdit155").
const char* LampName(Lamp lamp);
// The 155 keypad's lamps (the 15 that ShowLeds155 and HideLeds155 switch).
bool IsLamp155(Lamp lamp);

struct PanelLampState {
    std::array<bool, kLampCount> Lit{};
    // The 155 keypad's lamps are drawn (not in the 355 dialect).
    bool Leds155Shown = true;
};

class PanelLamps {
public:
    PanelLamps(PanelLampState& own, shared::HeidenhainPanelState& panel) : own_(own), panel_(panel) {}

    bool Lit(Lamp lamp) const;
    void Set(Lamp lamp, bool lit);
    // The twelve mode lamps (both of EDIT, MANUAL, MDI, SINGLE BLOCK, AUTO
    // and HAND WHEEL) off; INCH, REF, polar, incremental, compensation and
    // axis lamps stay.
    void ClearModeLeds();
    // The six axis lamps off.
    void ClearAxisLeds();
    // The selected axis (0 X, 1 Y, 2 Z): the first lit of Zled, Xled, Yled.
    std::optional<int> SelectedAxis() const;
    void ShowLeds155(bool shown) { own_.Leds155Shown = shown; }
    bool Leds155Shown() const { return own_.Leds155Shown; }

private:
    bool* Shared(Lamp lamp) const;

    PanelLampState& own_;
    shared::HeidenhainPanelState& panel_;
};

}  // namespace trunovo::heidenhain
