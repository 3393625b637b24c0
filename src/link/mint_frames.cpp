/*
 * Builds the byte strings that go to the controller and reads numbers out of text; the functions
 * keep no state and leave the sending to their caller.
 */
#include "link/mint_frames.h"

#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"

namespace trunovo::link {

char AxisDigitChar(int digit) { return static_cast<char>('0' + digit); }

std::uint8_t CheckByte(std::string_view bytes) {
    std::uint8_t check = 0;
    for (char c : bytes) check ^= static_cast<std::uint8_t>(c);
    return check;
}

std::string WriteFrameBytes(int axis, std::string_view data, std::string_view mnemonic) {
    std::string frame(1, kEot);
    frame += mnemonic;
    frame += AxisDigitChar(axis);
    frame += data;
    frame += kEtx;
    // Worked out before it is appended, so it covers EOT to ETX: axis 0, "ST" and no data give 04
    // ^ 53 ^ 54 ^ 30 ^ 03 = 30 in hex.
    frame += static_cast<char>(CheckByte(frame));
    return frame;
}

std::string ReadFrameBytes(int axis, std::string_view mnemonic, std::string_view data) {
    std::string frame(1, kEot);
    frame += mnemonic;
    frame += AxisDigitChar(axis);
    frame += data;
    frame += kEnq;
    return frame;
}

std::string TextCommandBytes(std::string_view text) {
    std::string bytes(text);
    bytes += kCr;
    return bytes;
}

std::string FormatCountNoBlanks(int decimals, double value) {
    shared::NumberStyle style;
    style.DecimalPlaces = decimals;
    return shared::RemoveBlanks(style.Aligned(value));
}

std::optional<double> WholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Text of blanks alone has already left, so a last non-blank exists: " 42 " has first 1, last
    // 2 and keeps 2 characters.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const shared::LeadingNumber n = shared::ParseLeadingNumber(text, false);
    // The number must fill the trimmed text: "12x" parses 2 of 3 characters and gives nothing.
    if (n.Length == 0 || n.Length != text.size()) return std::nullopt;
    return n.Value;
}

}  // namespace trunovo::link
