/*
 * Checks whole numbers read from a file against their bounds and words the failures.
 * ReadBoundedInteger returns a value within bounds, or appends one ReadFault to the caller's list,
 * so a reader can go through many keys and gather all their faults. ReadFaultText then joins that
 * list into a single text.
 */
#include "shared/text/read_fault.h"

#include <algorithm>

#include "shared/settings/number_setting.h"
#include "shared/messages/message_table.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

std::optional<int> ReadBoundedInteger(const std::string& key, std::string_view text, int low, int high,
                                      std::vector<ReadFault>& faults) {
    const std::optional<int> value = SettingInteger(text);
    if (value && *value >= low && *value <= high) return value;
    // Starts as "not a whole number" with no bound; the cases below overwrite both when the text
    // turns out to be a number.
    ReadFault fault{key, std::string(text), kMsgReadNotWholeNumber, {}};
    if (value) {
        // The value is known to be outside the bounds, so not above means below. With bounds 1 to
        // 8, 12 names the 8 and 0 names the 1.
        const bool above = *value > high;
        fault.Message = above ? kMsgReadAboveMaximum : kMsgReadBelowMinimum;
        fault.Bound = std::to_string(above ? high : low);
    } else {
        // Digits too many for a whole number of the program's are still a
        // number: beyond the bound on their side.
        std::string_view digits = text;
        while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
        while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // The emptiness test matters because all_of is true for an empty range: a lone "-" or
        // blanks would otherwise count as a number.
        const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
        if (allDigits) {
            fault.Message = negative ? kMsgReadBelowMinimum : kMsgReadAboveMaximum;
            fault.Bound = std::to_string(negative ? low : high);
        }
    }
    faults.push_back(std::move(fault));
    return std::nullopt;
}

std::string ReadFaultText(const std::string& path, const std::vector<ReadFault>& faults,
                          const MessageTable& messages) {
    if (faults.empty()) return {};
    std::string text = path;
    for (std::size_t k = 0; k < faults.size(); ++k) {
        const ReadFault& f = faults[k];
        text += std::string(k ? ";  " : "  ") + f.Key + " =" + f.Read + "  " + messages.Text(f.Message);
        // Skipped for an empty bound, so that no stray blank follows the message.
        if (!f.Bound.empty()) text += " " + f.Bound;
    }
    return text;
}

}  // namespace trunovo::shared
