/*
 * Rewrites the block numbers of a whole program as an even series, and reads and filters the text
 * of the number edits. RenumberNBlocks goes through the lines once, asks NWordSpan where an
 * existing N word stands, and puts the new word there or in front of the line. The result is a new
 * list with as many lines as the input.
 */
#include "services/programs/n_block_renumber.h"

#include <optional>
#include <utility>

#include "shared/text/number_parse.h"
#include "shared/text/word_reader.h"

namespace trunovo::services {

namespace {

constexpr char kBackspace = '\b';

// Signs, points and commas count at any place, so a malformed value such as "1-2" is replaced
// whole.
bool IsValueChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ','; }

// Where the line's N word stands: from its letter to its last value
// character, found the way the word reader finds it (the first "N" of either
// case, blanks allowed before and inside the value).
std::optional<std::pair<std::size_t, std::size_t>> NWordSpan(const std::string& line) {
    shared::WordReader reader;
    std::string value;
    if (!reader.WordText('N', line, value)) return std::nullopt;
    const std::size_t letter = line.find_first_of("Nn");
    if (letter == std::string::npos) return std::nullopt;
    std::size_t end = letter + 1;
    // The end moves only past value characters, so blanks after the value survive: in "N 10 G01"
    // it stops at 4 and " G01" is kept.
    for (std::size_t i = letter + 1; i < line.size(); ++i) {
        if (IsValueChar(line[i]))
            end = i + 1;
        else if (line[i] != ' ')
            break;
    }
    return std::pair{letter, end};
}

}  // namespace

std::vector<std::string> RenumberNBlocks(const std::vector<std::string>& lines, NBlockNumbers& numbers) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    std::int64_t count = 0;
    for (const std::string& line : lines) {
        // The search is case-sensitive and covers the whole line, comments included. A line of
        // blanks is not empty and does get a number.
        if (line.empty() || line.find("START") != std::string::npos || line.find('%') != std::string::npos) {
            out.push_back(line);
            continue;
        }
        // With start 10 and step 5, the lines "%", "G0" and "N7 G1" become "%", "N10 G0" and "N15
        // G1".
        const std::int64_t number = numbers.NBlockStartNumber + numbers.NBlockIncrement * count;
        const std::string word = "N" + std::to_string(number);
        if (const auto span = NWordSpan(line))
            out.push_back(line.substr(0, span->first) + word + line.substr(span->second));
        else
            out.push_back(word + " " + line);
        // Set inside the loop, so a program without a numbered line leaves the earlier value
        // standing.
        numbers.LastNBlockNumber = number;
        ++count;
    }
    return out;
}

std::int64_t NBlockEditNumber(const std::string& text) { return shared::ParseFirstInteger(text); }

bool NblockEditAcceptsKey(char key) { return key == kBackspace || (key >= '0' && key <= '9'); }

}  // namespace trunovo::services
