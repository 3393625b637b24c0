#pragma once
// Where a machine type's files lie: below a root folder (the students' data
// folder or the installation folder) in "\Metric\" or "\Inches\", the
// machine-tools folder, and the folder of the machine kind. Names that come
// from settings are cut at their first "." before an extension is added, and
// must be a single plain name before they become part of a path.
#include <string>
#include <string_view>
#include <vector>

#include "shared/settings/configuration.h"

namespace trunovo::shared {

struct MachineDataFolder {
    // The folder word of the machine data tree: "McTools" until the edition
    // is applied at start-up, "Machine Tools" from then on.
    std::string MachineToolsFolder = "McTools";
    // "\Metric\Machine Tools\Milling\" and the same without the final "\".
    std::string MachineDataPath;
    std::string MachineDataDir;
    // The machine files ("*.mch") of the installation for the current units
    // and kind, as the settings dialog lists them. Not re-read while the
    // dialog is on screen.
    std::vector<std::string> MachineFileList;
    bool SettingsDialogShown = false;
};

// "Turning" on a lathe, "Punch and Nibble" with the punch control checked,
// else "Milling".
std::string MachineKindFolder(const ConfigurationState& config, const ControlSelection& control);

// Rebuilds the path and its copy, and re-reads the machine-file list from
// installFolder + MachineDataPath unless the settings dialog is shown.
void SetMachineDataFolder(MachineDataFolder& folder, const ConfigurationState& config,
                          const ControlSelection& control, const std::string& installFolder);

// The edition's machine-tools folder.
void ApplyEdition(MachineDataFolder& folder);

// A name cut before its first ".": "Milling.Mch" gives "Milling".
std::string CutAtFirstDot(std::string_view name);
// A base path cut at the first "." of its file-name part only, so that a
// folder such as "my.data" stays whole: "C:\my.data\prog.fnm" gives
// "C:\my.data\prog".
std::string CutBaseAtFirstDot(std::string_view base);

// root + relative ("\"-joined) as a real path, matched without regard to case.
std::string RealFilePath(const std::string& root, const std::string& relative);

}  // namespace trunovo::shared
