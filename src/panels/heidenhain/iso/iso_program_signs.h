#pragma once
// An ISO program as the control stores it: every block ends in "*" and
// every coordinate word carries its sign ("X10" is kept as "X+10"). Text
// read in from the main editor, typed or loaded, is brought into that form
// before the control takes it.
#include <cstddef>
#include <string>
#include <vector>

namespace trunovo::heidenhain {

// One line: "*" appended when it has none (after a blank, as the control
// writes its blocks), then a "+" after the letter of each X, Y, Z, I, J, K,
// R and H word whose value has no sign.
std::string SignIsoProgramLine(const std::string& line);

// Every line from the start line to the last signed; the lines before it
// (a title, a comment) are left as they are.
void SignIsoProgramWords(std::vector<std::string>& lines, std::size_t startLine);

}  // namespace trunovo::heidenhain
