#include "shared/machine/mcode_list.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::shared {

std::string McodeFolder(const MachineTypeContext& c) {
    return platform::JoinPath(c.InstallFolder, std::string(c.Config.MetricUnits ? "\\Metric\\" : "\\Inches\\") +
                                                   c.Machine.Folder.MachineToolsFolder +
                                                   (c.Config.TurningMode ? "\\Turning\\" : "\\Milling\\"));
}

void LoadMcodeList(const std::string& name, MachineTypeContext& c) {
    c.Machine.McodeList.clear();
    const std::string folder = McodeFolder(c);
    const std::string cut = CutAtFirstDot(name);
    std::string path = platform::RealPath(platform::JoinPath(folder, cut + ".mcf"));
    if (!platform::IsPlainName(cut) || !platform::FileExists(path))
        path = platform::RealPath(platform::JoinPath(folder, "Mcodes.mcf"));
    if (!platform::FileExists(path)) return;
    if (auto lines = platform::ReadTextLines(path)) c.Machine.McodeList = std::move(*lines);
}

}  // namespace trunovo::shared
