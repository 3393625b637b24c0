/*
 * Cuts single fields out of a script line by searching for fixed marks, with no state between
 * calls. A field whose marks are missing comes back empty, except in TextAfterFirstEquals, which
 * then returns the whole text.
 */
#include "lessons/script_line.h"

namespace trunovo::lessons {

services::LessonDelimiterPair DelimitersOrNone(const std::optional<services::LessonDelimiterPair>& delimiters) {
    return delimiters ? *delimiters : services::LessonDelimiterPair{};
}

std::string LinePrefix(std::string_view cleaned) {
    const std::size_t open = cleaned.find('[');
    const std::size_t close = cleaned.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    return std::string(cleaned.substr(open + 1, close - open - 1));
}

std::string LineMessage(std::string_view cleaned, services::LessonDelimiterPair delimiters) {
    const std::size_t open = cleaned.find(delimiters.Open);
    const std::size_t close = cleaned.find(delimiters.Close);
    // Equal delimiters find the same position, so a pair with both codes 0 gives an empty message.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open) return {};
    return std::string(cleaned.substr(open + 1, close - open - 1));
}

std::string LineDefault(std::string_view cleaned) {
    const std::size_t bracket = cleaned.find(']');
    // Starting at the "]" keeps an "=" inside the prefix from counting. In "?[X] )Rapid to X(=10"
    // the part is "] )Rapid to X(=10" and the result "10".
    const std::string_view part = bracket == std::string_view::npos ? cleaned : cleaned.substr(bracket);
    const std::size_t equals = part.rfind('=');
    if (equals == std::string_view::npos) return {};
    return std::string(part.substr(equals + 1));
}

bool BeginsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

bool Holds(std::string_view text, std::string_view keyword) { return text.find(keyword) != std::string_view::npos; }

std::string TextAfterFirstEquals(std::string_view text) {
    const std::size_t equals = text.find('=');
    return std::string(equals == std::string_view::npos ? text : text.substr(equals + 1));
}

}  // namespace trunovo::lessons
