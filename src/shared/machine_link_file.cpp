/*
 * Passes the port text and then the wait text, one line each, to the settings writer for
 * Morrel.Lnk in the machine-tools folder below the installation folder, and returns the writer's
 * result.
 */
#include "shared/machine_link_file.h"

#include "platform/paths.h"
#include "shared/machine_type_path.h"

namespace trunovo::shared {

bool WriteMachineLinkFile(const std::string& installFolder, const std::string& machineToolsFolder,
                          const std::string& portText, const std::string& waitText, const MessageTable& messages,
                          Messenger& messenger) {
    const std::string path =
        platform::RealPath(platform::JoinPath(installFolder, "\\" + machineToolsFolder + "\\Morrel.Lnk"));
    return WriteSettingsLines(path, {portText, waitText}, messages, messenger);
}

}  // namespace trunovo::shared
