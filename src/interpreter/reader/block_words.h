#pragma once
// One address word of a block as the decoders take it: present only when
// the reader found it with a value and met no comment before it.
#include <optional>
#include <string>
#include <string_view>

#include "shared/text/word_reader.h"

namespace trunovo::interpreter {

std::optional<float> ReadWord(shared::WordReader& words, char letter, std::string_view text);
std::optional<std::string> ReadWordText(shared::WordReader& words, char letter, std::string_view text);

// A whole number written in program text ("01" of "T0102"), rounded; 0 when
// the text starts with no number.
int WholeNumberOf(std::string_view text);

// A T word's text split into the tool and its offset: T0102 is tool 01
// with offset 02, T5 tool 5 with offset 5, T303 tool 30 with offset 3.
struct ToolWordParts {
    std::string Tool, Offset;
};
ToolWordParts SplitToolWord(const std::string& text);

// The block-delete mark: a "/" before the block's first word, or right
// after its N word. A "/" further on is part of a word (a path, which the
// call refuses with its message), not a mark that drops the block unseen.
bool HasBlockDeleteMark(std::string_view block);

// "G" and the number, with a leading zero when it has one digit ("G01").
std::string GCodeText(int number);
// The M code the decoders compare: "M0" and the word's text when it has
// one character; a word of digits only is read whole, without leading zeros
// and with two digits at least (M3 is "M03", M030 is "M30", M300 is
// "M300", a code no control has); any other text gives "M" and its first
// two characters.
std::string MCodeText(std::string_view wordText);

}  // namespace trunovo::interpreter
