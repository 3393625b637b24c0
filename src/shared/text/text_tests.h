#pragma once
// The small questions every text reader asks of program text and settings
// lines. Text is 8-bit bytes; a digit is 0-9 only and a blank is the space
// character only, as everywhere in the readers.
#include <initializer_list>
#include <string_view>

namespace trunovo::shared {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
constexpr bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// True for an empty text or one of blanks only.
constexpr bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

constexpr bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (text == word) return true;
    return false;
}

}  // namespace trunovo::shared
