#pragma once
// A value read from an installation file that the program could not take as
// it stood: above what the program can hold, below what it can use, or no
// whole number at all. The reader goes on (with the value cut to the bound,
// its default, or the setting as it was) and names every such value with
// its file in one message, so that whoever looks after the installation
// sees which line to mend rather than a program that quietly does
// something else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::shared {

class MessageTable;

inline constexpr int kMsgReadAboveMaximum = 581;
inline constexpr int kMsgReadBelowMinimum = 582;
inline constexpr int kMsgReadNotWholeNumber = 775;

struct ReadFault {
    // The file's key, or "line <n>" in a file whose lines have no keys.
    std::string Key;
    // The value as the file holds it (a count of lines where the file's
    // lines are what is counted).
    std::string Read;
    // kMsgReadAboveMaximum, kMsgReadBelowMinimum or kMsgReadNotWholeNumber.
    int Message = kMsgReadNotWholeNumber;
    // The maximum or minimum the value was held to; empty for a value that
    // is no whole number.
    std::string Bound;

    bool operator==(const ReadFault&) const = default;
};

// The whole number the text holds when it lies within low and high (blanks
// around it and a "+" allowed). Otherwise nothing, and the fault is added:
// a number beyond either bound (however many digits it has) names the
// bound, anything else is no whole number.
std::optional<int> ReadBoundedInteger(const std::string& key, std::string_view text, int low, int high,
                                      std::vector<ReadFault>& faults);

// "<path>  <key> =<read>  <message> <bound>", the faults after the first
// each after a ";". Empty when there are none.
std::string ReadFaultText(const std::string& path, const std::vector<ReadFault>& faults,
                          const MessageTable& messages);

}  // namespace trunovo::shared
