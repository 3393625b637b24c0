/*
 * Stores the link's port and wait texts as two lines and reads them back; both directions take the
 * path from one helper, so they reach the same file.
 */
#include "shared/machine/machine_link_file.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"

namespace trunovo::shared {

namespace {

std::string MachineLinkFilePath(const std::string& installFolder, const std::string& machineToolsFolder) {
    return platform::RealPath(platform::JoinPath(installFolder, "\\" + machineToolsFolder + "\\Morrel.Lnk"));
}

}  // namespace

bool WriteMachineLinkFile(const std::string& installFolder, const std::string& machineToolsFolder,
                          const std::string& portText, const std::string& waitText, const MessageTable& messages,
                          Messenger& messenger) {
    return WriteSettingsLines(MachineLinkFilePath(installFolder, machineToolsFolder), {portText, waitText}, messages,
                              messenger);
}

std::optional<std::vector<std::string>> ReadMachineLinkFile(const std::string& installFolder,
                                                            const std::string& machineToolsFolder) {
    const std::string path = MachineLinkFilePath(installFolder, machineToolsFolder);
    // A missing file gives nullopt, which a caller can tell from a file that exists but holds no
    // lines.
    if (!platform::FileExists(path)) return std::nullopt;
    // The number of lines is not checked here, so callers must test it before taking the second as
    // the wait.
    return platform::ReadTextLines(path);
}

}  // namespace trunovo::shared
