#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_tests.h"
#include "shared/text/word_reader.h"

#include <cctype>
#include <initializer_list>
#include <optional>

namespace trunovo::shared {

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The word after the M of "PGM" when it begins with a letter: the name, or
// empty for the units word; nothing when the word is a number (or absent).
std::optional<std::string> LetteredName(std::string_view afterPg) {
    if (afterPg.empty() || afterPg.front() != 'M') return std::nullopt;
    const std::size_t start = afterPg.find_first_not_of(' ', 1);
    if (start == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(afterPg[start])))
        return std::nullopt;
    const std::size_t end = afterPg.find_first_of(" ([;", start);
    const std::string_view word = afterPg.substr(start, end == std::string_view::npos ? end : end - start);
    if (word == "MM" || word == "INCH") return std::string();
    return std::string(word);
}

}  // namespace

std::string KeyWordOfLine(std::string_view line) {
    if (line.empty()) return {};
    std::size_t start = line.size() - 1;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (IsCapital(line[i])) {
            start = i;
            break;
        }
    }
    std::string key(1, line[start]);
    for (std::size_t i = start + 1; i < line.size(); ++i) {
        if (line[i] == ' ') continue;
        if (!IsCapital(line[i])) break;
        key += line[i];
    }
    return key;
}

// Every test that matches sets the class, so the last match decides; the
// order is what makes, say, "CTP" win over "CP" and "CYCLCALL" over both.
int ClassifyConversationalLine(std::string_view line, bool editLampLit) {
    if (line.empty()) return kLineUnknown;
    const std::string key = KeyWordOfLine(line);
    int lineClass = kLineUnknown;

    if (Contains(key, "RNDR")) lineClass = kLineRounding;
    if (Contains(key, "CP")) lineClass = kLinePolarCircle;
    if (Contains(key, "LP")) lineClass = kLinePolarLine;
    if (Contains(key, "CT") && !Contains(key, "CTP")) lineClass = kLineTangentArc;
    if (Contains(key, "CTP")) lineClass = kLinePolarTangent;
    if (IsOneOf(key, {"CYCLCALL", "CYCLCALLM"})) lineClass = kLineCyclCall;
    if (key == "CYCLDEF") lineClass = kLineCyclDef;
    if (key == "TOOLDEF") lineClass = kLineToolDef;
    if (key == "TOOLCALL") lineClass = kLineToolCall;
    if (key == "LBL") lineClass = kLineLabel;
    // A lettered name runs on into the key word too ("CALL PGM ABC" is no
    // polar line for the "LP" in it); the call refuses such a name.
    if (StartsWith(key, "CALLPGM")) lineClass = kLineCallPgm;
    // A program's name may begin with a letter ("BEGIN PGM M37-POCKET MM"),
    // which the key word runs on into.
    if (StartsWith(key, "BEGINPGM")) lineClass = kLineBeginPgm;
    if (line.find("STOP") != std::string_view::npos) lineClass = kLineStop;
    if (Contains(key, "CALLLBL")) lineClass = kLineCallLabel;
    if (key == "BLKFORM") lineClass = kLineBlkForm;
    if (IsOneOf(key, {"CRX", "CRY", "CRZ", "CRIX", "CRIY", "CRIZ", "CR"})) lineClass = kLineCircleRadius;
    if (Contains(key, "LX") || Contains(key, "LY") || Contains(key, "LZ") || Contains(key, "LR"))
        lineClass = kLineStraight;
    if (key == "L") lineClass = kLineChamfer;
    if (key == "X") lineClass = kLineSingleAxisX;
    if (key == "Y") lineClass = kLineSingleAxisY;
    if (key == "Z") lineClass = kLineSingleAxisZ;
    if (IsOneOf(key, {"IX", "IY", "IZ"})) {
        lineClass = !editLampLit ? kLineStraight
                    : key == "IX" ? kLineSingleAxisX
                    : key == "IY" ? kLineSingleAxisY
                                  : kLineSingleAxisZ;
    }
    if (Contains(key, "LIX") || Contains(key, "LIY") || Contains(key, "LIZ")) lineClass = kLineStraight;
    if (IsOneOf(key, {"CX", "CY", "CZ", "C", "CIY", "CIX", "CIZ"}) || Contains(key, "CDR")) lineClass = kLineCircle;
    if (IsOneOf(key, {"CCX", "CCY", "CCZ", "CC", "CCIX", "CCIY", "CCIZ"})) lineClass = kLinePole;
    if (StartsWith(key, "ENDPGM")) lineClass = kLineEndPgm;
    return lineClass;
}

std::string ProgramNumberAfterPgm(std::string_view line) {
    const std::size_t pgm = line.find("PG");
    if (pgm == std::string_view::npos) return {};
    // A name that begins with a letter ("BEGIN PGM ABC MM") is its whole
    // word; the units word alone names nothing. (Only a number used to be
    // read, so the grid showed and stored such a program without its name.)
    if (const std::optional<std::string> name = LetteredName(line.substr(pgm + 2))) return *name;
    std::string number;
    WordReader words;
    // The M of "PGM" is the letter the number follows.
    if (!words.WordText('M', line.substr(pgm + 2), number)) return {};
    return number;
}

std::string BeginPgmNumber(const std::vector<std::string>& program) {
    for (const std::string& line : program) {
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (ClassifyConversationalLine(line, false) != kLineBeginPgm) return {};
        return ProgramNumberAfterPgm(line);
    }
    return {};
}

}  // namespace trunovo::shared
