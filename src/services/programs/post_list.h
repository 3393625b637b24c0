#pragma once
// The main window's post-processor list (PostCombo) as a plain record: the
// design window's set-up fills it with its CNC formats and the chosen one;
// the lesson bar's post-process level shows it.
#include <string>
#include <vector>

namespace trunovo::services {

struct PostListRecord {
    std::vector<std::string> Items;
    // -1 when no item is chosen.
    int ItemIndex = -1;
    std::string Text;
};

}  // namespace trunovo::services
