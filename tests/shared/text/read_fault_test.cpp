#include "shared/text/read_fault.h"

#include <gtest/gtest.h>

#include <limits>

namespace trunovo::shared {
namespace {

// A value between the bounds is taken; any other is left out with the fault
// that names it: the bound on the side it passed, or no whole number.
TEST(ReadBoundedInteger, TakesAValueWithinTheBoundsAndNamesEveryOther) {
    struct Case {
        const char* text;
        int low, high;
        std::optional<int> value;
        int message;        // 0: no fault
        const char* bound;  // of the fault
    };
    const Case cases[] = {
        {"7", 5, 8, 7, 0, ""},
        {" +8 ", 5, 8, 8, 0, ""},
        {"5", 5, 8, 5, 0, ""},
        {"9", 5, 8, std::nullopt, kMsgReadAboveMaximum, "8"},
        {"4", 5, 8, std::nullopt, kMsgReadBelowMinimum, "5"},
        {"-1", 0, 4, std::nullopt, kMsgReadBelowMinimum, "0"},
        // Beyond what an int holds: still a number, past the bound on its side.
        {"99999999999", 0, std::numeric_limits<int>::max(), std::nullopt, kMsgReadAboveMaximum, "2147483647"},
        {" -99999999999", 0, 10, std::nullopt, kMsgReadBelowMinimum, "0"},
        {"eight", 0, 10, std::nullopt, kMsgReadNotWholeNumber, ""},
        {"7.5", 0, 10, std::nullopt, kMsgReadNotWholeNumber, ""},
        {"", 0, 10, std::nullopt, kMsgReadNotWholeNumber, ""},
        {"-", 0, 10, std::nullopt, kMsgReadNotWholeNumber, ""},
        {"1 2", 0, 10, std::nullopt, kMsgReadNotWholeNumber, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<ReadFault> faults;
        EXPECT_EQ(ReadBoundedInteger("KEY", c.text, c.low, c.high, faults), c.value);
        if (c.message == 0) {
            EXPECT_TRUE(faults.empty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0], (ReadFault{"KEY", c.text, c.message, c.bound}));
    }
}

}  // namespace
}  // namespace trunovo::shared
