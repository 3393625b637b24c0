#pragma once
// The G and M code help lists of the 0 panels: two columns of "code and
// meaning" lines that the program screen shows while a G word is typed in
// EDIT mode. Each column comes from its file in the students' data folder
// when that file exists ("GcodeLeft.Txt" and "GcodeRight.Txt" in the
// panel's folder), otherwise from the lines built in here.
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_variant.h"

namespace trunovo::fanuc {

struct GmHelpLists {
    std::vector<std::string> Left;
    std::vector<std::string> Right;
};

// The built-in lines of a 0 panel; both columns empty on the 21i panels.
GmHelpLists BuiltInGmHelpLists(Panel panel);

// Replaces each column by its file's lines when the file exists in
// dataFolder + the variant's list folder; a missing or unreadable file
// leaves the column as it is. A list keeps at most kMaxGmHelpLines lines.
void LoadGmHelpLists(const PanelVariant& variant, const std::string& dataFolder, GmHelpLists& lists);
inline constexpr std::size_t kMaxGmHelpLines = 500;

}  // namespace trunovo::fanuc
