#pragma once
// The design window's numeric edits refuse the keys that cannot belong to
// their kind of value; a refused key is swallowed without a word. Only
// typed characters are filtered: moving the cursor and deleting pass.
#include <string_view>

namespace trunovo::design {

enum class EntryKeyRule {
    // Every key passes.
    None,
    // A coordinate: digits, one "-" and one "." anywhere.
    Coordinate,
    // The radius: digits, "-" and "." any number of times.
    FreeNumber,
    // The number of copies: digits and ".".
    Count,
    // Grid, accuracy, snap, gap and spacing: digits and one ".".
    Positive,
    // The offset: digits, one ".", and "-" only into an empty edit.
    Offset,
    // A read-out: nothing can be typed.
    ReadOut,
};

inline constexpr char kEntryBackspace = 8;

// Whether the key may go into an edit that holds `text` now.
bool EntryKeyAccepted(EntryKeyRule rule, char key, std::string_view text);

// The rule of a design-window edit by its control name; None for an edit
// without a filter.
EntryKeyRule EntryKeyRuleOf(std::string_view editName);

}  // namespace trunovo::design
