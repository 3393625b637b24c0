#pragma once
// The Heidenhain panel's key codes for an external Pellith keypad: 68
// entries, one per key of the keypad, in two layouts (the "&Pellith Link"
// keypad and the "&Old Pellith Link" one). The entry number names the key;
// what it presses is the same in both layouts: a panel key (by the
// control name it is pressed as), one of the main window's view and zoom
// buttons, or the panel's own Pellith Link item. Entries 36, 40, 54 and 55
// carry codes but press nothing.
//
// The Pellith Link layout lists 145 for CYCL DEF, which the keypad can
// never send as a key code (a byte of 128 or more is a release), so that
// keypad has no CYCL DEF key. The table keeps the code as listed.
#include <array>
#include <cstdint>

#include "services/run/main_view_keys.h"

namespace trunovo::heidenhain {

inline constexpr std::size_t kPellithKeyCount = 68;
// The entry of the CYCL DEF key, which acts without waiting for a release.
inline constexpr std::size_t kPellithCyclDefEntry = 30;

// All zero until a layout is loaded.
using PellithKeyTable = std::array<std::uint16_t, kPellithKeyCount>;

void LoadPellithKeyTable(PellithKeyTable& table);
void LoadOldPellithKeyTable(PellithKeyTable& table);

enum class PellithPress : std::uint8_t {
    Nothing,         // entries 36, 40, 54, 55
    MainView,        // a main window button
    PellithLinkItem, // the panel's "&Pellith Link" item
    PanelKey,        // a panel key, pressed as Sender
};

struct PellithEntryKey {
    PellithPress Press = PellithPress::Nothing;
    // The control name the panel key is pressed as ("ButtonEnt155",
    // "button7"); empty for the others.
    const char* Sender = "";
    services::MainViewKey View = services::MainViewKey::View3d;
};

const std::array<PellithEntryKey, kPellithKeyCount>& PellithEntryKeys();

// The order PellithAction compares a code with the entries: 0 to 31, 66,
// 67, 32 to 35, 37 to 39, 41 to 53, 56 to 65 (the four keyless entries
// left out).
const std::array<std::uint8_t, kPellithKeyCount - 4>& PellithCompareOrder();

}  // namespace trunovo::heidenhain
