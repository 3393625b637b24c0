/*
 * Works out where a machine type's files lie and keeps a file that was only partly read from being
 * replaced unasked. The list FilesNotReadWhole in the context links the two sides: a reader that
 * finds damage puts the path there, and MayWriteOver looks it up before a write.
 * WriteSettingsLines does not consult that list itself, so a caller has to ask MayWriteOver first.
 */
#include "shared/machine/machine_type_path.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {
constexpr int kMsgWriteOverFileNotReadWhole = 828;
}

void MarkNotReadWhole(const std::string& path, MachineTypeContext& c) {
    std::vector<std::string>& files = c.Machine.FilesNotReadWhole;
    // A path is listed once, since MayWriteOver erases one entry per yes; a duplicate would bring
    // the question back after it was answered.
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

bool MayWriteOver(const std::string& path, MachineTypeContext& c) {
    std::vector<std::string>& files = c.Machine.FilesNotReadWhole;
    const auto found = std::find(files.begin(), files.end(), path);
    if (found == files.end()) return true;
    // After a no the entry stays, so the next attempt asks again.
    if (!c.Neighbours.AskYesNo(c.Messages.Text(kMsgWriteOverFileNotReadWhole) + "  " + path)) return false;
    files.erase(found);
    return true;
}

void ReportDamagedSettingsFile(const std::string& path, int reason, MachineTypeContext& c) {
    c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgSettingsFileDamaged) + "  " + path + "  " +
                                  c.Messages.Text(reason));
    MarkNotReadWhole(path, c);
}

bool IsCutShort(const std::vector<std::string>& lines, std::string_view first, std::string_view last) {
    const auto holds = [](const std::string& line, std::string_view key) {
        // Only the line is put in upper case, so a key with lower-case letters would never match.
        return UpperAscii(line).find(key) != std::string::npos;
    };
    const auto begin = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(" \t") != std::string::npos;
    });
    // The end test comes first because begin cannot be dereferenced when every line is blank; such
    // a file does not count as cut short.
    if (begin == lines.end() || !holds(*begin, first)) return false;
    return std::none_of(begin, lines.end(), [&](const std::string& line) { return holds(line, last); });
}

std::optional<std::string> MachineTypeFile(MachineTypeContext& c, std::string_view name,
                                           std::string_view extension) {
    SetMachineDataFolder(c.Machine.Folder, c.Config, c.Control, c.InstallFolder);
    const std::string cut = CutAtFirstDot(name);
    if (!platform::IsPlainName(cut)) return std::nullopt;
    return RealFilePath(c.Config.CncDir, c.Machine.Folder.MachineDataPath + cut + std::string(extension));
}

std::string MachineTypeFileText(const MachineTypeContext& c, std::string_view name, std::string_view extension) {
    // Uses MachineDataPath as it stands, where MachineTypeFile rebuilds it first.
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
