#include "interpreter/heidenhain/heidenhain_refusals.h"

#include <algorithm>

#include "interpreter/reader/command_words.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

bool HoldsQParameter(std::string_view words) {
    for (std::size_t at = words.find('Q'); at != std::string_view::npos; at = words.find('Q', at + 1)) {
        std::size_t next = at + 1;
        if (next < words.size() && (words[next] == 'L' || words[next] == 'R' || words[next] == 'S')) ++next;
        if (next < words.size() && shared::IsDigit(words[next])) return true;
    }
    return false;
}

bool IsUnknownConversationalBlock(std::string_view words) {
    const std::size_t start = words.find_first_not_of(" \t0123456789");
    return start != std::string_view::npos && shared::IsAsciiLetter(words[start]);
}

namespace {

// The words after the block number ("12", "N40") and the blanks before it.
std::string_view AfterBlockNumber(std::string_view words) {
    std::size_t at = words.find_first_not_of(" \t");
    if (at == std::string_view::npos) return {};
    if (words[at] == 'N' && at + 1 < words.size() && shared::IsDigit(words[at + 1])) ++at;
    at = words.find_first_not_of("0123456789", at);
    if (at == std::string_view::npos) return {};
    at = words.find_first_not_of(" \t", at);
    return at == std::string_view::npos ? std::string_view() : words.substr(at);
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!shared::IsDigit(c)) return false;
    return true;
}

// A number as an F word writes it: digits with a point or comma.
bool IsFeedNumber(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.,") != std::string_view::npos) return false;
    return text.find_first_of("0123456789") != std::string_view::npos;
}

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// R0, FMAX or an F word with its value.
bool IsWordBesideMWords(std::string_view word) {
    if (word == "R0") return true;
    return word.size() > 1 && word[0] == 'F' && (word.substr(1) == "MAX" || IsFeedNumber(word.substr(1)));
}

}  // namespace

bool IsStructureLine(std::string_view words) {
    const std::string_view rest = AfterBlockNumber(words);
    return !rest.empty() && rest.front() == '*';
}

bool IsMWordLine(std::string_view words) {
    std::string_view rest = AfterBlockNumber(words);
    bool mWord = false;
    bool straight = false;
    bool feedLetter = false;  // an "F" waits for its value ("F MAX", "F 200")
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(" \t");
        const std::string_view word = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
        if (feedLetter) {
            if (word != "MAX" && !IsFeedNumber(word)) return false;
            feedLetter = false;
        } else if (word.size() > 1 && word[0] == 'M' && AllDigits(word.substr(1))) {
            mWord = true;
        } else if (word == "F") {
            feedLetter = true;
        } else if (word == "L") {
            straight = true;
        } else if (!IsWordBesideMWords(word)) {
            return false;
        }
    }
    return (mWord || straight) && !feedLetter;
}

int IsoRefusalMessage(std::string_view words) {
    if (words.find('%') != std::string_view::npos || IsStructureLine(words)) return 0;
    if (HoldsQParameter(words)) return kMsgQParameterRefused;
    for (std::size_t at = 0; at + 1 < words.size(); ++at) {
        if (!shared::IsAsciiLetter(words[at])) continue;
        // The axes a G28 mirrors stand as letters alone, written together too
        // ("G28 XY").
        const std::size_t run = std::min(words.size(), words.find_first_not_of(kLetters, at)) - at;
        if (run > 1 && words.substr(at, run).find_first_not_of("XYZ") != std::string_view::npos)
            return kMsgUnknownBlockRefused;
        if (words[at] != 'G') continue;
        const std::size_t digits = words.find_first_not_of("0123456789", at + 1);
        const std::size_t count = (digits == std::string_view::npos ? words.size() : digits) - at - 1;
        if (count > 2) return words[at + 1] == '2' && count == 3 ? kMsgUnknownCycleRefused : kMsgUnknownBlockRefused;
    }
    return 0;
}

void RefuseBlock(InterpreterContext& c, int message, const std::string& block) {
    RefuseBlockAt(c, message, block, c.State.CurrentLine);
}

void RefuseBlockAt(InterpreterContext& c, int message, const std::string& block, int line) {
    // The refused block is shown while its message is up, and again once
    // RESET has ended the run (which shows the program's first line; the
    // next Cycle Start begins there). (The list showed the last block cut,
    // then the first line.)
    ShowCurrentLine(c, line);
    c.Control.ShowMessagePaused(c.Messages.Text(message) + "  " + block);
    c.Control.ResetButtonClick(false);
    ShowCurrentLine(c, line);
}

bool EndOfProgramQueued(const InterpreterContext& c) {
    const std::vector<std::string>& held = c.State.BlockCommands;
    return c.State.StopAllQueued ||
           std::find(held.begin(), held.end(), kStopAllMovement.Text) != held.end();
}

}  // namespace trunovo::interpreter
