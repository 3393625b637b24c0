#pragma once
// "Morrel.Lnk": the port choice of the text-command machine link, two lines:
// the port text ("COM 1" or "COM 2") and the wait in milliseconds. It is
// written when the port changes and read back at start, so the link opens
// the port its window shows.
#include <optional>
#include <string>
#include <vector>

#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::shared {

// installFolder + "\" + machineToolsFolder + "\Morrel.Lnk".
bool WriteMachineLinkFile(const std::string& installFolder, const std::string& machineToolsFolder,
                          const std::string& portText, const std::string& waitText, const MessageTable& messages,
                          Messenger& messenger);
// Its lines; nothing when there is no such file.
std::optional<std::vector<std::string>> ReadMachineLinkFile(const std::string& installFolder,
                                                            const std::string& machineToolsFolder);

}  // namespace trunovo::shared
