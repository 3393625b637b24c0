/*
 * Turns a program's lines into a new list and leaves the input untouched, so the caller can
 * compare the two to see whether anything changed. Five of the functions keep line count and
 * order; only the removal of empty lines shortens the list.
 */
#include "shared/settings/program_text_transforms.h"

#include "shared/text/text_clean.h"
#include "shared/text/word_reader.h"

namespace trunovo::shared {

namespace {

// Comments and set-up directives keep their own spelling.
bool IsProgramLine(const std::string& line) { return !line.empty() && line.front() != '(' && line.front() != '['; }

}  // namespace

ProgramText RemoveSpaces(const ProgramText& lines) {
    ProgramText out;
    out.reserve(lines.size());
    // Unlike the adding functions, this passes comment lines on too, one output line per input
    // line.
    for (const std::string& line : lines) out.push_back(CleanText(line));
    return out;
}

ProgramText AddSpaces(const ProgramText& lines, bool heidenhainIsoSelected) {
    ProgramText out = lines;
    for (std::string& line : out)
        if (IsProgramLine(line)) line = CleanProgramLine(line, heidenhainIsoSelected);
    return out;
}

ProgramText AddDecimalPointsToProgram(const ProgramText& lines, std::string_view decimalLetters) {
    ProgramText out = lines;
    WordReader reader;
    for (std::string& line : out)
        if (IsProgramLine(line)) line = reader.AddDecimalPoints(line, true, decimalLetters);
    return out;
}

ProgramText AddLineEndCharacter(const ProgramText& lines, std::string_view text) {
    ProgramText out = lines;
    if (text.empty()) return out;
    // The match is exact: with ";", "G1;" stays, but "G1; " ends in a blank and becomes "G1; ;".
    for (std::string& line : out)
        if (IsProgramLine(line) && !std::string_view(line).ends_with(text)) line += text;
    return out;
}

ProgramText RemoveLineEndCharacter(const ProgramText& lines, std::string_view text) {
    ProgramText out = lines;
    if (text.empty()) return out;
    // One copy is cut per call: with ";", "G1;;" becomes "G1;", and a lone ";" leaves an empty
    // line.
    for (std::string& line : out)
        if (std::string_view(line).ends_with(text)) line.resize(line.size() - text.size());
    return out;
}

ProgramText RemoveEmptyLines(const ProgramText& lines) {
    ProgramText out;
    out.reserve(lines.size());
    // Position in the input decides which line is last: "G1", "", "" gives "G1", "".
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() || i + 1 == lines.size()) out.push_back(lines[i]);
    return out;
}

}  // namespace trunovo::shared
