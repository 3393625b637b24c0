#pragma once
// A list of entity numbers, one a line, as the design window's hidden text
// lists hold them (ToolpathList, SelectedList, OrderedList, and the items of
// a tool path). They stay text because profile ordering marks a line with a
// leading blank while it is a candidate not yet used.
#include <string>
#include <vector>

namespace trunovo::design {

struct WorkList {
    std::vector<std::string> Lines;

    int Count() const { return static_cast<int>(Lines.size()); }
    bool Empty() const { return Lines.empty(); }
    void Clear() { Lines.clear(); }
    void Add(int number) { Lines.push_back(std::to_string(number)); }
    // The number on line i (blanks around it allowed); 0 for a line that is
    // no number or an index outside the list. 0 is never an entity.
    int NumberAt(int i) const;
    // The number on the last line; 0 when the list is empty.
    int Last() const { return NumberAt(Count() - 1); }
    bool Contains(int number) const;
    // Removes the first line holding the number; false when none does.
    bool RemoveFirst(int number);
};

}  // namespace trunovo::design
