#pragma once
// The tooling file (base + ".tlg"): the three work shifts, the tool table and
// the tool library. Written as
//   X axis shift =<x>, Y axis shift =<y>, Z axis shift =<z>
//   TOOLING NOV98
//   per tool row 1..99: a label line ("Tool 7") and the texts of columns 1 to 8
//   TOOL LIBRARY
//   one library name per line
// and read in that layout or in two older ones, chosen by the first line
// that holds "TOOLING": "TOOLING NOV97" (label and columns 1 to 5) and plain
// "TOOLING" (label, columns 1, 2, 4 and 5; column 3 is twice column 2).
#include <string>
#include <vector>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

std::vector<std::string> BuildToolingLines(const MachineTypeContext& c);

// Applies the file to the work shifts, the tool table and the library. A
// missing file does nothing; a file without a "TOOLING" line shows message
// 67 and leaves the table as it was (shifts before it are applied). Blocks
// cut short by the end of the file keep what they hold; a file that begins
// as the program writes it (the work shifts) and lacks its library line
// (an older layout: and ends before its last row) is named as cut short. Neither is written over
// without a yes. Numbers are
// re-written right-aligned in 8 with DecimalPlaces decimals, except the
// columns of names (1 and 7). Afterwards the current tool's size is derived.
bool ReadToolingFile(const std::string& base, MachineTypeContext& c);

bool WriteToolingFile(const std::string& base, MachineTypeContext& c);

}  // namespace trunovo::shared
