#pragma once
// The three kinds of machine the simulator drives. The kind is not stored
// on its own: a lathe is the configuration's TurningMode, a punch press is
// the punch-and-nibble control checked, everything else mills.
#include <optional>
#include <string>

#include "shared/machine/control_type.h"
#include "shared/settings/configuration.h"

namespace trunovo::shared {

enum class MachineKind { Milling, PunchAndNibble, Turning };

MachineKind MachineKindOf(const ConfigurationState& config, const ControlSelection& control);

// The kind a control belongs to; nothing for the Morrel router, which only
// leaves turning and sets nothing else up.
std::optional<MachineKind> KindOfControl(ControlType type);

// The kind's folder word in the data trees: "Milling", "Punch and Nibble",
// "Turning".
std::string KindFolderName(MachineKind kind);

}  // namespace trunovo::shared
