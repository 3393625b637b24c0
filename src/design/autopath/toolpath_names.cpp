/*
 * Derives the next numbered name from the tool-path list and puts it in ToolPathedit; no number is
 * reserved, so it advances only once the list holds the new name.
 */
#include "design/autopath/toolpath_names.h"

#include <algorithm>

#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::design {

std::string NextToolpathNumberName(const ListChoice& toolpathNames, const std::string& prefix) {
    const std::string wanted = shared::UpperAscii(prefix);
    // Numbers stop growing here rather than wrap round.
    constexpr long long kLargest = 999999999;
    long long largest = 0;
    for (const std::string& entry : toolpathNames.Items) {
        const std::string upper = shared::UpperAscii(entry);
        // Only the first occurrence in an entry counts, and it may stand mid-text.
        const std::size_t at = upper.find(wanted);
        if (wanted.empty() || at == std::string::npos) continue;
        std::size_t i = at + wanted.size();
        if (i >= upper.size() || !shared::IsDigit(upper[i])) continue;
        long long number = 0;
        // Capping at every digit keeps a long run of digits from overflowing.
        for (; i < upper.size() && shared::IsDigit(upper[i]); ++i)
            number = std::min(kLargest, number * 10 + (upper[i] - '0'));
        largest = std::max(largest, number);
    }
    // Entries numbered 2 and 7 give 8; at the cap the same number comes back.
    return prefix + std::to_string(std::min(kLargest, largest + 1));
}

void NextToolpathName(DesignModel& model, const std::string& prefix) {
    model.Paths.ToolPathedit = NextToolpathNumberName(model.Paths.ToolPathListBox, prefix);
}

}  // namespace trunovo::design
