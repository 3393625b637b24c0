#include "shared/machine/machine_type.h"

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type_path.h"
#include "shared/machine/mcode_list.h"
#include "shared/machine/serial_settings_file.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {

bool SaveMachineSettings(const std::string& base, MachineTypeContext& c, ToolingWrite tooling) {
    bool written = WriteBilletSettingsFile(base, c);
    if (tooling == ToolingWrite::Write) written = WriteToolingFile(base, c) && written;
    written = WriteMachineFile(c.Config.MachineFileName, c) && written;
    written = WriteLinkPortSettings(c.Config.MachineFileName, c) && written;
    c.Neighbours.BringJogBoxToFront(c.Machine.Settings.UnitsOfMeasure1 == 1);
    return written;
}

std::optional<std::string> ActiveMachineBase(MachineTypeContext& c) {
    // The file path without its extension; MachineTypeFile checks the name.
    if (!MachineTypeFile(c, c.Config.MachineFileName, "")) {
        ReportRefusedName(c, c.Config.MachineFileName, "");
        return std::nullopt;
    }
    return platform::JoinPath(c.Config.CncDir,
                              c.Machine.Folder.MachineDataPath + CutAtFirstDot(c.Config.MachineFileName));
}

bool MachineDataFolderExists(MachineTypeContext& c) {
    SetMachineDataFolder(c.Machine.Folder, c.Config, c.Control, c.InstallFolder);
    return platform::FolderExists(platform::JoinPath(c.Config.CncDir, c.Machine.Folder.MachineDataPath));
}

void LoadActiveMachineType(MachineTypeContext& c) {
    FillSyntaxCheckerList(c.Machine.Syntax, SyntaxCheckerFolder(c.InstallFolder, c.Config, c.Control));
    const bool loaded = LoadMachineType(c.Config.MachineFileName, c);
    LoadMcodeList(c.Config.MachineFileName, c);
    if (!loaded) return;
    // The billet and the tooling come from the same place the close writes
    // them to, so that a close never writes back values that were not read.
    if (const auto base = ActiveMachineBase(c)) {
        LoadBilletSettings(*base, c);
        ReadToolingFile(*base, c);
    }
}

bool SaveActiveMachineSettings(MachineTypeContext& c) {
    if (!c.Machine.MachineLoaded) return true;
    const auto base = ActiveMachineBase(c);
    // The machine's standard tooling changes only when the student saves it
    // (Save Tooling, Save Tool Offsets): a tool set for one exercise must not
    // become every later exercise's tool by a control switch or a close.
    return base && SaveMachineSettings(*base, c, ToolingWrite::Keep);
}

}  // namespace trunovo::shared
