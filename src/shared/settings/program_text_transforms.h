#pragma once
// The six reshaping buttons of the settings dialog's RS232 page: they fit a
// program to what a particular control accepts before it is sent. Each
// works on the lines as the editor holds them now (lines typed since the
// program was loaded included) and returns the new lines; only lines that
// need a change differ. A line is empty when it has no characters at all; a
// line of blanks is not empty.
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::shared {

using ProgramText = std::vector<std::string>;

// Blanks removed from every line up to its first "(" or "[".
ProgramText RemoveSpaces(const ProgramText& lines);
// One blank before each word of every program line; comment lines ("(" or
// "[" first) and empty lines stay.
ProgramText AddSpaces(const ProgramText& lines, bool heidenhainIsoSelected);
// A "." after every value of the listed letters that lacks one, on program
// lines only.
ProgramText AddDecimalPointsToProgram(const ProgramText& lines, std::string_view decimalLetters);
// The text appended to every program line that does not already end with
// it, so that a second use adds nothing. An empty text changes nothing.
ProgramText AddLineEndCharacter(const ProgramText& lines, std::string_view text);
// The text cut from the end of every line that ends with it, comment lines
// included. An empty text changes nothing.
ProgramText RemoveLineEndCharacter(const ProgramText& lines, std::string_view text);
// Every empty line deleted except the last line, which stays even when it
// is empty. The caller's last-line index becomes size() - 1.
ProgramText RemoveEmptyLines(const ProgramText& lines);

}  // namespace trunovo::shared
