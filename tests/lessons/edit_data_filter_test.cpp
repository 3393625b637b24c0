// The answer field's key filter.
#include <gtest/gtest.h>

#include "lessons/edit_data_filter.h"

namespace trunovo::lessons {
namespace {

TEST(EditDataFilter, DigitsOnePointOneMinusAndBackspace) {
    struct Case {
        char key;
        const char* text;
        int caret;
        bool accepted;
    };
    // The caret is the position where the key would go in, so 0 is ahead of the text. A second
    // point is refused even at the end of "1.2", and a second minus even in front of "-5".
    const Case cases[] = {
        {'7', "", 0, true},    {kBackspaceKey, "12", 2, true}, {'a', "", 0, false}, {'+', "1", 1, false},
        {'.', "12", 2, true},  {'.', "1.2", 3, false},
        {'-', "", 0, true},    {'-', "5", 0, true},
        // The caret after the first character: refused.
        {'-', "5", 1, false},  {'-', "56", 2, true}, {'-', "-5", 0, false},
        {' ', "", 0, false},
    };
    // The cases carry no names, so a failure prints key, text and caret to identify its row.
    for (const Case& k : cases)
        EXPECT_EQ(EditDataKeyAccepted(k.key, k.text, k.caret), k.accepted)
            << "'" << k.key << "' into \"" << k.text << "\" at " << k.caret;
}

}  // namespace
}  // namespace trunovo::lessons
