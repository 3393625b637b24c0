#pragma once
// The wizard's answer field takes numbers only: digits, one ".", one "-"
// and backspace. A "-" is refused with the caret after the first character,
// where it could only split a number.
#include <string>

namespace trunovo::lessons {

inline constexpr char kBackspaceKey = 8;

// Whether the key may go into the field holding the text, the caret at the
// position (0 before the first character).
bool EditDataKeyAccepted(char key, const std::string& text, int caret);

}  // namespace trunovo::lessons
