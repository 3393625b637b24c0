#include "link/pellith_keypad.h"

namespace trunovo::link {

void TakeKeypadByte(KeypadState& state, unsigned char byte) {
    if (byte & 0x80u) {
        // A release names no key: the code of the press stays.
        state.KeyReleased = true;
        return;
    }
    state.PendingKeyCode = byte;
    state.KeyReleased = false;
}

bool KeypadItemClosesPort(KeypadItem item) {
    return item == KeypadItem::Fanuc0M || item == KeypadItem::Fanuc0MCustom || item == KeypadItem::Fanuc0T;
}

}  // namespace trunovo::link
