/*
 * Edits and searches text by 1-based positions, with one shared range check deciding whether a
 * position names a character before it is used as an index.
 */
#include "shared/text/text_positions.h"

namespace trunovo::shared {

namespace {

// A 1-based position as an index into the text, when it names a character.
bool IndexOf(std::string_view text, int position, std::size_t& index) {
    // The sign is tested before the cast, which would turn a negative position into a huge one.
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
    index = static_cast<std::size_t>(position) - 1;
    return true;
}

}  // namespace

std::string InsertAtPosition(std::string_view text, std::string_view part, int position) {
    std::string result(text);
    std::size_t at = 0;
    if (IndexOf(text, position, at))
        result.insert(at, part);
    else
        result.append(part);
    return result;
}

std::string DeleteAtPosition(std::string_view text, int position, int count) {
    std::string result(text);
    std::size_t at = 0;
    // erase itself stops at the end: position 4 and count 10 in "ABCDE" leave "ABC".
    if (count > 0 && IndexOf(text, position, at)) result.erase(at, static_cast<std::size_t>(count));
    return result;
}

std::string TextFromPosition(std::string_view text, int position) {
    // Must come before IndexOf, which refuses positions at both ends alike.
    if (position < 1) return std::string(text);
    std::size_t at = 0;
    if (!IndexOf(text, position, at)) return {};
    return std::string(text.substr(at));
}

int PositionOf(std::string_view text, std::string_view part) {
    const std::size_t at = text.find(part);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace trunovo::shared
