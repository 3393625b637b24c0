#pragma once
// A machine type's files as a whole: saving them all at once, and loading the
// active machine type when a control is chosen or the program starts.
#include <string>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// Writes the billet settings and tooling files of the base, then the machine
// file and the DNC port's serial settings of the active machine type, and
// brings the jog box of the units to the front. True when every file was
// written; each failure has shown its message.
// A program's or a memory's tooling goes with it; the machine type's
// standard tooling is kept as it is.
enum class ToolingWrite { Write, Keep };
bool SaveMachineSettings(const std::string& base, MachineTypeContext& c, ToolingWrite tooling = ToolingWrite::Write);

// CncDir + MachineDataPath + the active machine type, or nothing (with the
// refusal message) when the name is not a single plain name.
std::optional<std::string> ActiveMachineBase(MachineTypeContext& c);

// The students' tree holds a machine data folder for the units and kind.
bool MachineDataFolderExists(MachineTypeContext& c);

// The kind's syntax-checker choices, then the active machine type, its
// M-code list, and the billet settings and tooling of the machine type in
// the students' tree.
void LoadActiveMachineType(MachineTypeContext& c);

// Saves the active machine type's settings into the students' tree, all
// but its tooling file; does nothing before a machine type has been loaded.
bool SaveActiveMachineSettings(MachineTypeContext& c);

}  // namespace trunovo::shared
