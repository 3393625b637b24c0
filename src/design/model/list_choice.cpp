/*
 * Looks up list items by position and by exact text, treating an index outside the list as no
 * choice.
 */
#include "design/model/list_choice.h"

namespace trunovo::design {

const std::string& ListChoice::Chosen() const {
    // The result is a reference, so the empty text must outlive the call.
    static const std::string kNone;
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(Items.size())) return kNone;
    return Items[static_cast<std::size_t>(ItemIndex)];
}

int ListChoice::IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == text) return static_cast<int>(i);
    return -1;
}

}  // namespace trunovo::design
