#pragma once
// The items of a list box or radio group and the chosen item, as the model
// keeps them for the window that shows them.
#include <string>
#include <vector>

namespace trunovo::design {

struct ListChoice {
    std::vector<std::string> Items;
    // -1 when no item is chosen.
    int ItemIndex = -1;

    // The chosen item's text; empty when none is chosen.
    const std::string& Chosen() const;
    // Index of the first item equal to the text (letter case counts); -1.
    int IndexOf(const std::string& text) const;
};

}  // namespace trunovo::design
