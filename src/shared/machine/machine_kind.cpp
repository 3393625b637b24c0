/*
 * Derives the machine kind either from the live state (turning mode, then the checked control) or
 * from a control type alone, and turns a kind into its folder word.
 */
#include "shared/machine/machine_kind.h"

namespace trunovo::shared {

MachineKind MachineKindOf(const ConfigurationState& config, const ControlSelection& control) {
    // Tested before the control, so a nonzero TurningMode gives Turning even while CNCGravik is
    // checked.
    if (config.TurningMode) return MachineKind::Turning;
    if (control.Is(ControlType::CNCGravik)) return MachineKind::PunchAndNibble;
    return MachineKind::Milling;
}

std::optional<MachineKind> KindOfControl(ControlType type) {
    switch (type) {
        case ControlType::FanucTurn1:
        case ControlType::Fanuc21iT:
        case ControlType::EmcoTurn242:
        case ControlType::Siemens802DTurn: return MachineKind::Turning;
        case ControlType::CNCGravik: return MachineKind::PunchAndNibble;
        case ControlType::DidaziRouter1: return std::nullopt;
        case ControlType::Heidenhain145:
        case ControlType::HeidenHain155:
        case ControlType::HeidenHain355:
        case ControlType::HeidenHainISO1:
        case ControlType::FanucMill1:
        case ControlType::Fanuc21iM:
        case ControlType::Siemens802DMill:
        case ControlType::MorrelMill1:
        case ControlType::MintControl: return MachineKind::Milling;
    }
    // Reached only by a value with no case above; with no default label, compilers can warn about
    // a newly added control type.
    return MachineKind::Milling;
}

std::string KindFolderName(MachineKind kind) {
    switch (kind) {
        case MachineKind::Turning: return "Turning";
        case MachineKind::PunchAndNibble: return "Punch and Nibble";
        // Leaves the switch to share the final return with any value outside the enum.
        case MachineKind::Milling: break;
    }
    return "Milling";
}

}  // namespace trunovo::shared
