// DNC receive: the input's bytes taken as the DNC port's data-available
// handler takes them while a reception runs (skipped to the first
// character, lines closed at the end-of-line code and broken at their
// bound, the end at the final character), with the transfer characters of
// the shipped settings or, when the first byte is odd, characters taken
// from the input's first bytes; and the same bytes as key events of the
// Pellith keypad, as the handler takes them while the keypad link is on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/dnc_receive.h"
#include "link/pellith_keypad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo::link;
    DncReceiveCharacters characters;
    std::size_t from = 0;
    if (size >= 4 && (data[0] & 1) != 0) {
        characters.First = std::string(1, static_cast<char>(data[1]));
        characters.Final = std::string(1, static_cast<char>(data[2]));
        characters.EndOfLine = data[3];
        from = 4;
    }
    DncReceiveState state;
    StartDncReception(state);
    std::vector<std::string> lines;
    for (std::size_t i = from; i < size; ++i)
        if (ReceiveDncByte(state, characters, data[i], lines)) break;
    for (const std::string& line : lines)
        if (line.size() > kDncLineLimit) __builtin_trap();

    KeypadState keypad;
    for (std::size_t i = 0; i < size; ++i) TakeKeypadByte(keypad, data[i]);
    return 0;
}
