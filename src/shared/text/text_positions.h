#pragma once
// Text edited by 1-based character positions, as the program's editors
// count them. Every position is clamped rather than trusted: an insertion
// beyond the end appends, a deletion that runs past the end stops there,
// and a position before the first character changes nothing it should not.
#include <string>
#include <string_view>

namespace trunovo::shared {

// The part inserted in front of the character at position; appended when
// position lies beyond the end, or below 1 (there is no such character:
// a word that does not exist yet goes at the end).
std::string InsertAtPosition(std::string_view text, std::string_view part, int position);
// count characters removed from position on; nothing when position lies
// outside the text or count is not positive.
std::string DeleteAtPosition(std::string_view text, int position, int count);
// The characters from position to the end; the whole text for a position
// below 1, empty beyond the end.
std::string TextFromPosition(std::string_view text, int position);
// 1-based position of the first occurrence of part; 0 when there is none.
int PositionOf(std::string_view text, std::string_view part);

}  // namespace trunovo::shared
