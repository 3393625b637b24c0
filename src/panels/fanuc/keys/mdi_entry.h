#pragma once
// The block typed on a 0 panel in MDI mode: its data list holds one address
// letter a line, with the value typed after it; INPUT enters a typed word
// into the line of its letter, and Cycle Start runs the lines that hold a
// value as one program line.
#include <string>
#include <vector>

namespace trunovo::fanuc {

// The typed word (the address line) into the first line after the title
// that starts with the word's first character: the line becomes the whole
// word. False, and the list unchanged, for an empty word or a letter that
// has no line.
bool EnterMdiWord(std::vector<std::string>& data, const std::string& word);
// The lines after the title that are longer than their letter, joined
// without separators ("G01", "X10", "Y", "F100" give "G01X10F100").
std::string JoinMdiData(const std::vector<std::string>& data);
// Every line after the title cut back to its letter.
void CutMdiDataToLetters(std::vector<std::string>& data);

}  // namespace trunovo::fanuc
