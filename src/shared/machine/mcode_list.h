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
// when neither exists.
void LoadMcodeList(const std::string& name, MachineTypeContext& c);

}  // namespace trunovo::shared
