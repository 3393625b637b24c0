/*
 * Turns the text of address words into the values and codes the decoders compare. The two readers
 * wrap a WordReader and reduce its result and its flags to an optional, so a caller tests one
 * thing only. The other functions work on text alone and keep no state between calls.
 */
#include "interpreter/reader/block_words.h"

#include <algorithm>

#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

std::optional<float> ReadWord(shared::WordReader& words, char letter, std::string_view text) {
    const float value = words.WordValue(letter, text);
    // The flags are those left by the call just made, so they must be tested before the reader is
    // asked for another word.
    if (!words.WordFound || words.CommentSeen) return std::nullopt;
    return value;
}

std::optional<std::string> ReadWordText(shared::WordReader& words, char letter, std::string_view text) {
    std::string value;
    if (!words.WordText(letter, text, value) || words.CommentSeen) return std::nullopt;
    return value;
}

int WholeNumberOf(std::string_view text) {
    return shared::RoundHalfEven(shared::ParseLeadingNumber(text, false).Value);
}

ToolWordParts SplitToolWord(const std::string& text) {
    // With two characters or fewer there is nothing to split, so tool and offset share the number.
    if (text.size() <= 2) return {text, text};
    return {text.substr(0, 2), text.substr(2)};
}

bool HasBlockDeleteMark(std::string_view block) {
    const std::size_t slash = block.find('/');
    if (slash == std::string_view::npos) return false;
    // The slash is itself no blank, so this search finds something at or before it, and block[at]
    // is valid below.
    std::size_t at = block.find_first_not_of(" \t");
    if (at < slash && (block[at] == 'N' || block[at] == 'n')) {
        ++at;
        while (at < slash && (shared::IsDigit(block[at]) || block[at] == ' ' || block[at] == '\t')) ++at;
    }
    // "N10 /X5" skips the number and the blank and ends on the slash; "X5 /2" stays at X and is no
    // mark.
    return at == slash;
}

std::string GCodeText(int number) {
    return (number >= 0 && number <= 9 ? "G0" : "G") + std::to_string(number);
}

std::string MCodeText(std::string_view wordText) {
    if (wordText.size() == 1) return "M0" + std::string(wordText);
    // A word of more digits is read whole: M300 is no M30, and must reach
    // the decoders as a code none of them knows. Leading zeros still name
    // the short code (M030 is M30).
    if (wordText.size() > 2 && std::all_of(wordText.begin(), wordText.end(), shared::IsDigit)) {
        // For "000" no other digit is found; the size stands in, digits is empty and the result is
        // "M00".
        const std::size_t first = std::min(wordText.find_first_not_of('0'), wordText.size());
        const std::string_view digits = wordText.substr(first);
        if (digits.size() <= 2) return "M" + std::string(2 - digits.size(), '0') + std::string(digits);
        return "M" + std::string(digits);
    }
    return "M" + std::string(wordText.substr(0, 2));
}

}  // namespace trunovo::interpreter
