/*
 * Decides whether a key typed into a settings edit goes in, from the edit's name and the text it
 * holds now. SettingsKeyFilterOf turns the name into a rule through a fixed table, and
 * SettingsKeyAccepted judges one key under that rule. Nothing is kept between calls, so keys are
 * judged one at a time and the finished text is not checked here as a number.
 */
#include "shared/settings/settings_key_filter.h"
#include "shared/text/text_tests.h"

#include <algorithm>
#include <iterator>

namespace trunovo::shared {

namespace {

struct FilteredEdit {
    std::string_view Name;
    KeyFilterRule Rule;
};

// The tool-change positions share the home positions' rule; each edit is
// still judged on its own text.
constexpr FilteredEdit kFilteredEdits[] = {
    {"EditChordTolerance", KeyFilterRule::PositiveNumber},
    {"EditBilletLength", KeyFilterRule::PositiveNumber},
    {"EditBilletWidth", KeyFilterRule::PositiveNumber},
    {"EditBilletDepth", KeyFilterRule::PositiveNumber},
    {"EditMaxFastTraverse", KeyFilterRule::PositiveNumber},
    {"EditMaxContourAngle", KeyFilterRule::PositiveNumber},
    {"EditHomingSpeed", KeyFilterRule::PositiveNumber},
    {"EditMinX", KeyFilterRule::SignedNumber},
    {"EditMinY", KeyFilterRule::SignedNumber},
    {"EditMinZ", KeyFilterRule::SignedNumber},
    {"EditMaxX", KeyFilterRule::SignedNumber},
    {"EditMaxY", KeyFilterRule::SignedNumber},
    {"EditMaxZ", KeyFilterRule::SignedNumber},
    {"EditHomeOnX", KeyFilterRule::SignedNumber},
    {"EditHomeOnY", KeyFilterRule::SignedNumber},
    {"EditHomeOnZ", KeyFilterRule::SignedNumber},
    {"ToolChangeOnX", KeyFilterRule::SignedNumber},
    {"ToolChangeOnY", KeyFilterRule::SignedNumber},
    {"ToolChangeOnZ", KeyFilterRule::SignedNumber},
    {"EditXaxisShift", KeyFilterRule::SignedNumber},
    {"EditYaxisShift", KeyFilterRule::SignedNumber},
    {"EditZaxisShift", KeyFilterRule::SignedNumber},
    {"EditBilletX", KeyFilterRule::SignedNumber},
    {"EditBilletY", KeyFilterRule::SignedNumber},
    {"EditBilletZ", KeyFilterRule::SignedNumber},
    {"EditNoOfTools", KeyFilterRule::WholeNumber},
};

}  // namespace

// The order of the tests matters: digits and backspace pass before WholeNumber refuses the rest,
// so "." and "-" are weighed for the two decimal rules alone. With "1.5" in the edit a second "."
// is refused.
bool SettingsKeyAccepted(KeyFilterRule rule, char key, std::string_view text) {
    if (rule == KeyFilterRule::None) return true;
    if (key == kBackspaceKey || IsDigit(key)) return true;
    if (rule == KeyFilterRule::WholeNumber) return false;
    if (key == '.') return text.find('.') == std::string_view::npos;
    return key == '-' && rule == KeyFilterRule::SignedNumber;
}

// The name must match a table entry exactly, including case; a name that differs in one letter
// gets None and takes every key.
KeyFilterRule SettingsKeyFilterOf(std::string_view editName) {
    const auto* found = std::find_if(std::begin(kFilteredEdits), std::end(kFilteredEdits),
                                     [&](const FilteredEdit& e) { return e.Name == editName; });
    return found == std::end(kFilteredEdits) ? KeyFilterRule::None : found->Rule;
}

}  // namespace trunovo::shared
