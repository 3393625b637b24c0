#pragma once
// The settings dialog's numeric edits refuse keys that cannot belong to
// their kind of number. A refused key is swallowed without a message, so
// the operator simply sees nothing typed.
#include <string_view>

namespace trunovo::shared {

enum class KeyFilterRule {
    None,            // every key passes
    PositiveNumber,  // backspace, "." and digits
    SignedNumber,    // the same and "-" (anywhere, any number of times)
    WholeNumber,     // backspace and digits
};

inline constexpr char kBackspaceKey = 8;

// Whether the key may go into an edit that holds `text` now. A "." is
// refused when the receiving edit's own text already holds one.
bool SettingsKeyAccepted(KeyFilterRule rule, char key, std::string_view text);

// The rule of a settings edit by its control name; None for every edit
// without a filter.
KeyFilterRule SettingsKeyFilterOf(std::string_view editName);

}  // namespace trunovo::shared
