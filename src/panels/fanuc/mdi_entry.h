#pragma once
// The block typed on a 0 panel in MDI mode: its data list holds one address
// letter a line, with the value typed after it; Cycle Start runs the lines
// that hold a value as one program line.
#include <string>
#include <vector>

namespace trunovo::fanuc {

// The lines after the title that are longer than their letter, joined
// without separators ("G01", "X10", "Y", "F100" give "G01X10F100").
std::string JoinMdiData(const std::vector<std::string>& data);
// Every line after the title cut back to its letter.
void CutMdiDataToLetters(std::vector<std::string>& data);

}  // namespace trunovo::fanuc
