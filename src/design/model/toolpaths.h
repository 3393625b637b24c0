#pragma once
// Named tool paths (Ttoolpath): each an ordered list of entity numbers and
// whether the program writer writes it as a subroutine. Their names are also
// the items of the design window's tool-path list, in creation order.
#include <cstdint>
#include <string>
#include <vector>

#include "design/model/list_choice.h"
#include "design/model/work_list.h"

namespace trunovo::design {

struct Ttoolpath {
    std::string Name;
    WorkList Items;
    std::uint8_t UseSubroutine = 0;
};

struct ToolpathStore {
    // Indices 0 to LastToolpath().
    std::vector<Ttoolpath> Toolpaths;
    int CurrentToolpath = -1;
    // The tool-path list box (ToolPathListBox) and the name being entered
    // (ToolPathedit).
    ListChoice ToolPathListBox;
    std::string ToolPathedit;

    // -1 when there is none.
    int LastToolpath() const { return static_cast<int>(Toolpaths.size()) - 1; }
    // No tool paths and an empty list box.
    void Clear();
};

// Makes the tool path named exactly as ToolPathedit current, selecting its
// list item; when there is none, appends it with an empty entity list and
// adds its name to the list box.
void FindOrAddToolpath(ToolpathStore& store);

}  // namespace trunovo::design
