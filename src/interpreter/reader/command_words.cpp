/*
 * Recognises command words among queue lines by comparing whole lines, except for the pause word,
 * whose line number varies.
 */
#include "interpreter/reader/command_words.h"

namespace trunovo::interpreter {

std::optional<CommandWord> FindCommandWord(std::string_view line) {
    if (line.substr(0, kPauseProgram.Text.size()) == kPauseProgram.Text) return kPauseProgram;
    for (const CommandWord& word : kCommandWords)
        if (line == word.Text) return word;
    return std::nullopt;
}

}  // namespace trunovo::interpreter
