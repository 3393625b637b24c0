#include "shared/machine/mcode_list.h"

#include <algorithm>
#include <optional>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"
#include "shared/settings/settings_line_limit.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgMcodeListDamaged = 841;
constexpr int kMsgLineNotMcodeEntry = 842;
constexpr const char* kDefaultList = "Mcodes.mcf";

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The action before the "=", blanks aside; nothing for a line that is not
// an entry: text with an action, "=" and an M code (an "M" and a digit
// first; what follows is kept as written). A line cut in two, or bytes that
// are no text, are not.
std::optional<std::string> EntryAction(const std::string& line) {
    if (line.size() > kLongestSettingsLine) return std::nullopt;
    if (std::any_of(line.begin(), line.end(), [](char ch) {
            const auto u = static_cast<unsigned char>(ch);
            return (u < 0x20 && ch != '\t') || u == 0x7F;
        }))
        return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string action = RemoveBlanks(line.substr(0, equals));
    const std::string code = RemoveBlanks(line.substr(equals + 1));
    if (action.empty() || code.size() < 2 || UpperAscii(code[0]) != 'M' || code[1] < '0' || code[1] > '9')
        return std::nullopt;
    return UpperAscii(action);
}

// The first line that is no entry ("line 3"), or the file's emptiness.
std::optional<std::string> McodeListFault(const std::vector<std::string>& lines, MachineTypeContext& c) {
    if (std::all_of(lines.begin(), lines.end(), IsBlankLine)) return c.Messages.Text(kMsgFileEmpty);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsBlankLine(lines[i]) && !EntryAction(lines[i]))
            return c.Messages.Text(kMsgLineNotMcodeEntry) + "  line " + std::to_string(i + 1);
    return std::nullopt;
}

// The sound entries of a damaged list, and for each action it lacks the
// entry of the default list of the folder (when that is another, sound
// file): the machine keeps its spindle and coolant codes.
std::vector<std::string> SoundEntries(const std::vector<std::string>& lines, const std::string& path,
                                      const std::string& folder, MachineTypeContext& c) {
    std::vector<std::string> out;
    std::vector<std::string> actions;
    for (const std::string& line : lines)
        if (const auto action = EntryAction(line)) {
            out.push_back(line);
            actions.push_back(*action);
        }
    const std::string fallback = platform::RealPath(platform::JoinPath(folder, kDefaultList));
    if (fallback == path || !platform::FileExists(fallback)) return out;
    const auto defaults = platform::ReadTextLines(fallback);
    if (!defaults || McodeListFault(*defaults, c)) return out;
    for (const std::string& line : *defaults)
        if (const auto action = EntryAction(line);
            action && std::find(actions.begin(), actions.end(), *action) == actions.end())
            out.push_back(line);
    return out;
}

}  // namespace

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
        path = platform::RealPath(platform::JoinPath(folder, kDefaultList));
    if (!platform::FileExists(path)) return;
    auto lines = platform::ReadTextLines(path);
    if (!lines) return;
    // A damaged list is named, and the machine runs on what of it is sound;
    // the program never writes this file.
    if (const auto fault = McodeListFault(*lines, c)) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgMcodeListDamaged) + "  " + path + "  " + *fault);
        c.Machine.McodeList = SoundEntries(*lines, path, folder, c);
        return;
    }
    c.Machine.McodeList = std::move(*lines);
}

}  // namespace trunovo::shared
