// The control's memory program when a Heidenhain control is chosen with the
// panel shown: read from the control folder into the editor (conversational)
// or the ISO list, and from the editor into the program grid, which holds
// the program from then on.
#include <optional>
#include <string>
#include <vector>

#include "panels/heidenhain/program/program_grid.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::heidenhain {

namespace {

// The memory file of the control folder under root, when it can be read; an
// unreadable memory is handled like a missing one.
std::optional<std::vector<std::string>> ReadMemory(const std::string& folder) {
    const std::string memory = platform::RealPath(platform::JoinPath(folder, kMemoryFile));
    if (!platform::FileExists(memory)) return std::nullopt;
    return platform::ReadTextLines(memory);
}

}  // namespace

void ProgramGrid::SetUpPanelProgram() {
    const std::string controlFolder = p_.Around.ControlFolder();
    const auto loadSettings = [&](const std::string& folder) {
        const std::string base = platform::JoinPath(folder, kMemoryBase);
        p_.Around.LoadBilletSettings(base);
        p_.Around.ReadToolingFile(base);
    };
    ClearCrtGrid();
    if (IsIso()) {
        // The students' folder first, else the one the program started in
        // (the shipped memory).
        for (const std::string& root : {p_.Around.StudentsFolder(), p_.Around.InstallFolder()}) {
            const std::string folder = platform::JoinPath(root, controlFolder);
            if (const auto lines = ReadMemory(folder)) {
                s_.IsoList = *lines;
                loadSettings(folder);
                break;
            }
        }
        p_.CurrentLine = 0;
    } else {
        // Without a memory the editor's own program becomes the panel's.
        const std::string folder = platform::JoinPath(p_.Around.StudentsFolder(), controlFolder);
        if (const auto lines = ReadMemory(folder)) {
            p_.Around.SetEditorLines(*lines);
            loadSettings(folder);
        }
        // The 145 has no program frame: its program starts at row 1.
        LayOutLines(p_.Around.EditorLines(), Is145() ? 1 : 0);
        NumberRows();
        KeepStoredText();
        p_.CurrentLine = 0;
        p_.Around.SetEditorLines({});
    }
    shared::ShowPrompt1(p_.Panel, p_.Around.MessageText(kMsgManualModeTitle));
}

}  // namespace trunovo::heidenhain
