#pragma once
// The bytes of the framed protocol of a Mint motion controller. Every frame
// names a two-letter command and one axis digit:
//   write frame   EOT, mnemonic, axis, data, ETX, check byte
//   read frame    EOT, mnemonic, axis, data, ENQ
//   text command  the text, CR
// The check byte is the exclusive or of every byte before it, EOT and ETX
// included; a read frame has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trunovo::link {

inline constexpr char kEot = 4;
inline constexpr char kEnq = 5;
inline constexpr char kEtx = 3;
inline constexpr char kCr = 13;

// The axis digits beyond the three axes.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;  // also a lathe's Z
inline constexpr int kAxisZ = 2;
inline constexpr int kArcXY = 3;  // also the threading set-up
inline constexpr int kArcZX = 4;
inline constexpr int kArcZY = 5;

// Digit d is sent as the character "0" + d.
char AxisDigitChar(int digit);
std::uint8_t CheckByte(std::string_view bytes);

std::string WriteFrameBytes(int axis, std::string_view data, std::string_view mnemonic);
std::string ReadFrameBytes(int axis, std::string_view mnemonic, std::string_view data);
std::string TextCommandBytes(std::string_view text);

// The value right-aligned in 8 characters with the decimals, every blank
// then removed.
std::string FormatCountNoBlanks(int decimals, double value);

// A number the controller sent, or a read-out text: blanks around it
// allowed, nothing else; nothing for any other text.
std::optional<double> WholeNumber(std::string_view text);

}  // namespace trunovo::link
