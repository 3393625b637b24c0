#pragma once
// The machine file (name + ".Mch" in the machine data folder): one setting a
// line, "key =value" or a flag word, in a fixed order. The reader finds keys
// anywhere in the part of a line before its first "=" (the whole line for a
// flag) in any letter case; the value is everything after that "=", exactly
// as written, so values survive a read and a write unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// The 63 kinds of line in file order, from the settings.
std::vector<std::string> BuildMachineFileLines(const MachineSettings& settings);

// Applies one line. Every key found fires, in the reader's fixed order.
void ReadMachineLine(std::string_view line, MachineSettings& settings, MachineValues& values,
                     MachineNeighbours& neighbours);

// Writes CncDir + MachineDataPath + name + ".Mch". A name that is not a
// single plain name is refused with a message; a failed write shows the path.
bool WriteMachineFile(const std::string& name, MachineTypeContext& c);

// Loads a machine type: its machine file, the derived values, the two serial
// settings files and the syntax checker. A missing file is replaced by the
// first machine of the installation's list (the loaded machine becomes the
// active one); when that is missing too, a message names the file, the
// settings keep their values and false is returned.
bool LoadMachineType(const std::string& name, MachineTypeContext& c);

// The machine-file list holds the active machine type + ".mch" (any case).
bool IsMachineFileListed(const MachineTypeContext& c);

// The checked control remembers the active machine type, or gives it back.
void StoreMachineFileName(ConfigurationState& config, const ControlSelection& control);
void RestoreMachineFileName(ConfigurationState& config, const ControlSelection& control);

}  // namespace trunovo::shared
