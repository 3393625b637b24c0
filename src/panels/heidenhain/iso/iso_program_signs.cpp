#include "panels/heidenhain/iso/iso_program_signs.h"

#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

constexpr const char kSignedLetters[] = "XYZIJKRH";

}  // namespace

std::string SignIsoProgramLine(const std::string& line) {
    std::string signedLine = line;
    if (signedLine.find('*') == std::string::npos)
        signedLine += signedLine.empty() || signedLine.back() == ' ' ? "*" : " *";
    shared::WordReader words;
    std::string value;
    for (const char* letter = kSignedLetters; *letter != '\0'; ++letter) {
        if (!words.WordText(*letter, signedLine, value)) continue;
        if (value.find_first_of("+-") != std::string::npos) continue;
        // The sign goes after the very letter whose value was read: an
        // earlier "X" inside a comment or another word is not this word.
        signedLine.insert(words.LetterIndex + 1, 1, '+');
    }
    return signedLine;
}

void SignIsoProgramWords(std::vector<std::string>& lines, std::size_t startLine) {
    for (std::size_t i = startLine; i < lines.size(); ++i) lines[i] = SignIsoProgramLine(lines[i]);
}

}  // namespace trunovo::heidenhain
