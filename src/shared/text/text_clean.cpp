/*
 * Cleans, cuts and checks single pieces of text, working on bytes and keeping no state between
 * calls. The blank-removing functions share one helper that drops the space character and nothing
 * else. CleanText applies it only ahead of the first bracket, and ValueAfterEquals upper-cases a
 * line and passes it through CleanText before cutting it. TextAfterPrefix takes its cut from
 * StartAfterPrefix, so both treat an absent prefix alike.
 */
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {
constexpr char kBlank = ' ';

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != kBlank) out.push_back(c);
    return out;
}
}  // namespace

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string CommaToPoint(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

std::size_t StartAfterPrefix(std::string_view prefix, std::string_view text) {
    const std::size_t at = text.find(prefix);
    if (at != std::string_view::npos) return at + prefix.size();
    // An absent "CR=" gives 2, so TextAfterPrefix then returns the text from its third character
    // on; a caller that must know whether the prefix was there has to search for it itself.
    return prefix.empty() ? 0 : prefix.size() - 1;
}

std::string TextAfterPrefix(std::string_view prefix, std::string_view text) {
    const std::size_t start = StartAfterPrefix(prefix, text);
    if (start >= text.size()) return {};
    return std::string(text.substr(start));
}

std::string ValueAfterEquals(std::string_view line) {
    // Blanks in the value survive when a bracket stands before them: "[prefix] = x 1" gives " X
    // 1", while "min = - 5" gives "-5".
    const std::string cleaned = CleanText(UpperAscii(line));
    const std::size_t at = cleaned.find('=');
    if (at == std::string::npos) return {};
    return cleaned.substr(at + 1);
}

std::string RemoveBlanks(std::string_view text) { return WithoutBlanks(text); }

std::string TrimLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first));
}

std::string CleanText(std::string_view text) {
    const std::size_t bracket = text.find_first_of("([");
    if (bracket == std::string_view::npos) return WithoutBlanks(text);
    std::string out = WithoutBlanks(text.substr(0, bracket));
    out.append(text.substr(bracket));
    return out;
}

std::string CleanTextB(std::string_view text) { return WithoutBlanks(text); }

std::string CleanProgramLine(std::string_view line, bool heidenhainIsoSelected) {
    if (line.size() < 2) return {};
    // 0-based bounds of the untouched stretch. Without "(" it runs from the
    // start up to the first ")"; with "(" but no ")" there is none.
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    const bool hasStretch = close != std::string_view::npos && (open == std::string_view::npos || open <= close);
    const std::size_t stretchFrom = open == std::string_view::npos ? 0 : open;

    std::string out;
    out.reserve(line.size() + line.size() / 2);
    out.push_back(line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (hasStretch && i >= stretchFrom && i <= close) {
            out.push_back(c);
            continue;
        }
        // Looks back in the input, not in the output, so blanks already inserted do not shift the
        // count of three: in "P01+2" the "+" at index 3 finds the "P" at index 0.
        if (heidenhainIsoSelected && i >= 3 && line[i - 3] == 'P' && c != kBlank) out.push_back(kBlank);
        // The cast keeps 8-bit letters above "A" where char is signed.
        const bool startsWord = static_cast<unsigned char>(c) >= 'A' || c == ';' || c == '*';
        // The second test prevents a double blank when the cycle-word rule has just added one.
        if (startsWord && line[i - 1] != kBlank && out.back() != kBlank) out.push_back(kBlank);
        out.push_back(c);
    }
    return out;
}

bool IsUsableProgramName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and fail as control
        // characters.
        const auto code = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || code < 0x20 || code == 0x7F) return false;
    }
    return true;
}

std::string TextWithName(std::string_view text, std::string_view name) {
    std::string out(text);
    const std::size_t at = out.find("%s");
    if (at == std::string::npos) return out + " " + std::string(name);
    // Only the first "%s" is replaced, and a "%" within the name stays plain text.
    return out.replace(at, 2, name);
}

}  // namespace trunovo::shared
