#pragma once
// Receiving a part program from a machine control as plain text: the
// control sends a first character, the lines split at an end-of-line code,
// and a final character. The bytes are taken one at a time, in whatever
// chunks the port hands them over.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shared/machine/machine_settings.h"

namespace trunovo::link {

// A received line longer than this is broken there.
inline constexpr std::size_t kDncLineLimit = 4096;

// The transfer characters from control to PC as the RS232 page holds them.
// First and final are compared as one-character texts, so a setting that
// is empty or longer than one character never matches a byte.
struct DncReceiveCharacters {
    std::string First = "%";
    std::string Final = "%";
    // The end-of-line code read as a number, lowest 8 bits; none when the
    // setting is empty or no whole number (then no line ever ends early).
    std::optional<unsigned char> EndOfLine = static_cast<unsigned char>(10);
};

DncReceiveCharacters ReceiveCharactersOf(const shared::MachineSettings& settings);

// One reception: the line being received and whether the first character
// has been seen; Receiving is the switch that a reception runs.
struct DncReceiveState {
    std::string ReceiveLine;
    bool ReceiveStarted = false;
    bool Receiving = false;
};

// A reception starts (and a cancelled one is forgotten): nothing of an
// earlier one carries over.
void StartDncReception(DncReceiveState& state);
void StopDncReception(DncReceiveState& state);

// Takes one byte of a running reception. A finished line is appended to
// lines. True when the byte is the final character: the reception has then
// ended, a last line that had no end-of-line kept, and the state is
// stopped; the caller drops whatever follows.
bool ReceiveDncByte(DncReceiveState& state, const DncReceiveCharacters& characters, unsigned char byte,
                    std::vector<std::string>& lines);

}  // namespace trunovo::link
