#pragma once
// The external Pellith keypad: one byte per key event on the DNC port. A
// byte with bit 7 set is a release; any other is the code of the key
// pressed. The last pressed code is held until a panel takes it.
#include <cstdint>

namespace trunovo::link {

struct KeypadState {
    // The code of the last key pressed, 1 to 127; 0 for none.
    int PendingKeyCode = 0;
    // The last event was a release.
    bool KeyReleased = false;
};

void TakeKeypadByte(KeypadState& state, unsigned char byte);

// The panels' menu items that switch the keypad link; any one of them on
// makes the port carry key events.
enum class KeypadItem : std::uint8_t {
    Fanuc0M,          // TPOsForm "PellithLink"
    Fanuc0MCustom,    // TPOsForm "CustomLink1"
    Fanuc0T,          // TFanucTurnForm
    Fanuc21iM,        // TFanuc21iForm
    Fanuc21iT,        // TFanuc21iTForm
    Heidenhain,       // TCrtForm "PellithLink"
    HeidenhainOld,    // TCrtForm "OldPellithLink"
};

// Switching off the 0M and 0T panels' items also closes the port.
bool KeypadItemClosesPort(KeypadItem item);

}  // namespace trunovo::link
