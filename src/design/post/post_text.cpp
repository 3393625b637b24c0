/*
 * Numbers are written through the shared number style, and text is read strictly: one character
 * left over after the number makes the whole reading fail.
 */
#include "design/post/post_text.h"

#include <charconv>

#include "shared/text/number_text.h"

namespace trunovo::design {

std::string FixedDecimals(double value, int decimals) {
    std::string text = shared::NumberStyle{decimals < 0 ? 0 : decimals}.Fixed(value);
    // cos 90 degrees is not quite 0: "-0.00" would read as a negative offset.
    if (!text.empty() && text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text such as "12.5" converts to 12 without an error, so the end position is tested as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace trunovo::design
