#pragma once
// The machine type's M codes: installFolder + "\Metric\" or "\Inches\" + the
// machine-tools folder + "\Turning\" on a lathe, else "\Milling\" (punch
// machines share the milling folder) + name + ".mcf", or "Mcodes.mcf" of the
// same folder when the machine has none. Each line is "action=code" and is
// kept exactly as written.
#include <string>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// The folder the M-code files are read from.
std::string McodeFolder(const MachineTypeContext& c);

// Replaces McodeList with the machine's file, the fallback file, or nothing
// when neither exists. A damaged file (empty, or a line that is no entry:
// cut in two, or bytes that are no text) is named; its sound entries are
// taken, and for the actions they lack those of the fallback file.
void LoadMcodeList(const std::string& name, MachineTypeContext& c);

}  // namespace trunovo::shared
