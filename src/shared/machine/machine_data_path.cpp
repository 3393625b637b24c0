/*
 * Turns the units, the turning mode and the checked control into the folder of the machine files,
 * and cuts and resolves names used in paths. ApplyEdition has to run before SetMachineDataFolder,
 * because the folder word is copied into the path there and a later change does not reach it.
 */
#include "shared/machine/machine_data_path.h"

#include "platform/paths.h"

namespace trunovo::shared {

// Turning mode is tested first, so it wins even while the punch control is checked.
std::string MachineKindFolder(const ConfigurationState& config, const ControlSelection& control) {
    if (config.TurningMode) return "Turning";
    if (control.Is(ControlType::CNCGravik)) return "Punch and Nibble";
    return "Milling";
}

void SetMachineDataFolder(MachineDataFolder& folder, const ConfigurationState& config, const ControlSelection& control,
                          const std::string& installFolder) {
    folder.MachineDataDir = std::string(config.MetricUnits ? "\\Metric\\" : "\\Inches\\") + folder.MachineToolsFolder +
                            "\\" + MachineKindFolder(config, control);
    folder.MachineDataPath = folder.MachineDataDir + "\\";
    if (!folder.SettingsDialogShown)
        folder.MachineFileList =
            platform::ListFolder(platform::JoinPath(installFolder, folder.MachineDataPath), "*.mch");
}

void ApplyEdition(MachineDataFolder& folder) { folder.MachineToolsFolder = "Machine Tools"; }

std::string CutAtFirstDot(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::string CutBaseAtFirstDot(std::string_view base) {
    const std::size_t separator = base.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
    // Without a dot in the name the result is npos, and substr then keeps the whole base.
    const std::size_t dot = base.find('.', nameStart);
    return std::string(base.substr(0, dot));
}

std::string RealFilePath(const std::string& root, const std::string& relative) {
    return platform::RealPath(platform::JoinPath(root, relative));
}

}  // namespace trunovo::shared
