#pragma once
// The billet settings file (base + ".set"): billet size and shift, the drag
// outline, how a turned billet is held, round or rectangular, units and the
// billet picture. The base is any path the caller chooses (a machine type in
// the data tree, a control memory, a program file); everything from the
// first "." of its file name on is cut before ".set" is added.
#include <string>
#include <string_view>
#include <vector>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// The 15 kinds of line in file order; "Tooling File =" names the machine type.
std::vector<std::string> BuildBilletSettingsLines(const MachineSettings& settings, const std::string& machineType);

// Applies one line: keys are found in the part before the first "=" (the
// whole line for a flag), the value is everything after it as written. A
// billet picture that is not in the kind's material folder becomes the first
// picture of the kind's list (the named one while the list is empty).
void ReadBilletLine(std::string_view line, MachineTypeContext& c);

// Starts from a rectangular billet held at the end of the bar, then applies
// every line. A missing file shows its whole name (with ".set") and
// "  Does not exist" and changes nothing else. A file with no billet setting
// is named and changes nothing; one cut short (the beginning of a file as
// the program writes it, up to a line before the billet picture's, the last
// perhaps cut inside) is named and what it holds is taken. Neither is written over
// without a yes. Afterwards the jog box of the units comes to the front.
bool LoadBilletSettings(const std::string& base, MachineTypeContext& c);

bool WriteBilletSettingsFile(const std::string& base, MachineTypeContext& c);

// installFolder + "\Material\" + the machine kind's folder.
std::string BilletPictureFolder(const MachineTypeContext& c);

}  // namespace trunovo::shared
