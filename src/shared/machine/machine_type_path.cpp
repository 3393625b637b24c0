#include "shared/machine/machine_type_path.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::shared {

namespace {
constexpr int kMsgWriteOverFileNotReadWhole = 828;
}

void MarkNotReadWhole(const std::string& path, MachineTypeContext& c) {
    std::vector<std::string>& files = c.Machine.FilesNotReadWhole;
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

bool MayWriteOver(const std::string& path, MachineTypeContext& c) {
    std::vector<std::string>& files = c.Machine.FilesNotReadWhole;
    const auto found = std::find(files.begin(), files.end(), path);
    if (found == files.end()) return true;
    if (!c.Neighbours.AskYesNo(c.Messages.Text(kMsgWriteOverFileNotReadWhole) + "  " + path)) return false;
    files.erase(found);
    return true;
}

std::optional<std::string> MachineTypeFile(MachineTypeContext& c, std::string_view name,
                                           std::string_view extension) {
    SetMachineDataFolder(c.Machine.Folder, c.Config, c.Control, c.InstallFolder);
    const std::string cut = CutAtFirstDot(name);
    if (!platform::IsPlainName(cut)) return std::nullopt;
    return RealFilePath(c.Config.CncDir, c.Machine.Folder.MachineDataPath + cut + std::string(extension));
}

std::string MachineTypeFileText(const MachineTypeContext& c, std::string_view name, std::string_view extension) {
    return platform::JoinPath(c.Config.CncDir,
                              c.Machine.Folder.MachineDataPath + CutAtFirstDot(name) + std::string(extension));
}

bool WriteSettingsLines(const std::string& path, const std::vector<std::string>& lines, const MessageTable& messages,
                        Messenger& messenger) {
    if (platform::WriteTextLines(path, lines)) return true;
    messenger.ShowMessagePaused(messages.Text(kMsgCannotBeWritten) + "  " + path);
    return false;
}

void ReportRefusedName(const MachineTypeContext& c, std::string_view name, std::string_view extension) {
    c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgCannotBeWritten) + "  " +
                                  MachineTypeFileText(c, name, extension));
}

}  // namespace trunovo::shared
