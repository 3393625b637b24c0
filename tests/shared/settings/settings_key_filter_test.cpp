/*
 * Checks the key filter of the settings edits in its two halves: SettingsKeyFilterOf turns an
 * edit's name into a rule, and SettingsKeyAccepted weighs that rule, the pressed key and the text
 * already present to take or drop the key. Both tests are tables run by one loop, so a new case is
 * one more row, and a failed expectation does not stop the rows after it.
 */
#include "shared/settings/settings_key_filter.h"

#include <gtest/gtest.h>

namespace trunovo::shared {
namespace {

using R = KeyFilterRule;

TEST(SettingsKeyFilter, EachRuleTakesOnlyTheCharactersOfItsNumber) {
    struct Case {
        R rule;
        char key;
        // What the edit holds before the key arrives. The point depends on it: it is accepted into
        // "12" but not into "1.2" or ".", while a minus under SignedNumber is accepted whatever
        // stands there.
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {R::PositiveNumber, '7', "12", true},
        {R::PositiveNumber, kBackspaceKey, "1.5", true},
        {R::PositiveNumber, '.', "12", true},
        {R::PositiveNumber, '.', "1.2", false},  // a second point
        {R::PositiveNumber, '.', ".", false},
        {R::PositiveNumber, '-', "", false},     // no sign on a size
        {R::PositiveNumber, 'e', "1", false},
        {R::PositiveNumber, ' ', "1", false},
        {R::PositiveNumber, ',', "1", false},
        {R::SignedNumber, '-', "", true},
        {R::SignedNumber, '-', "-5-", true},  // anywhere, any number of times
        {R::SignedNumber, '.', "-5", true},
        {R::SignedNumber, '.', "-.5", false},
        {R::SignedNumber, '+', "", false},
        {R::SignedNumber, 'x', "", false},
        {R::WholeNumber, '9', "99", true},
        {R::WholeNumber, kBackspaceKey, "99", true},
        {R::WholeNumber, '.', "9", false},
        {R::WholeNumber, '-', "", false},
        {R::None, 'x', "1.2", true},
        {R::None, '.', "1.2", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsKeyAccepted(c.rule, c.key, c.text), c.accepted)
            << static_cast<int>(c.rule) << " '" << c.key << "' into \"" << c.text << "\"";
}

// A name in none of the lists falls back to None, which lets letters and a second point through.
// Names are matched with their case, so "EditMinX" is signed but "editminx" is unfiltered.
TEST(SettingsKeyFilter, TheEditListsChooseTheRule) {
    struct Case {
        const char* edit;
        R rule;
    };
    const Case cases[] = {
        {"EditChordTolerance", R::PositiveNumber}, {"EditBilletDepth", R::PositiveNumber},
        {"EditMaxFastTraverse", R::PositiveNumber}, {"EditHomingSpeed", R::PositiveNumber},
        {"EditMinX", R::SignedNumber},              {"EditMaxZ", R::SignedNumber},
        {"EditHomeOnY", R::SignedNumber},           {"ToolChangeOnX", R::SignedNumber},
        {"ToolChangeOnZ", R::SignedNumber},         {"EditZaxisShift", R::SignedNumber},
        {"EditBilletX", R::SignedNumber},           {"EditNoOfTools", R::WholeNumber},
        // The rest of the Machine Control page and the name are not filtered.
        {"ScaleFactor", R::None},                   {"MotionOnX", R::None},
        {"FeedOnX", R::None},                       {"EditMachineFileName", R::None},
        {"editminx", R::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsKeyFilterOf(c.edit), c.rule) << c.edit;
}

}  // namespace
}  // namespace trunovo::shared
