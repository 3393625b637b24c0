// 1-based text positions at their boundaries: the first and last
// character, one past the end, and the impossible positions.
#include <gtest/gtest.h>

#include "shared/text/text_positions.h"

namespace trunovo::shared {
namespace {

TEST(TextPositions, InsertAndDeleteAreClampedAtBothEnds) {
    struct Case {
        int position;
        const char* inserted;  // "AB" with "x" inserted
        const char* deleted2;  // "ABCD" less two characters
    };
    const Case cases[] = {
        {1, "xAB", "CD"},   // the first character
        {2, "AxB", "AD"},   // the last character of "AB"; "BC" of "ABCD"
        {3, "ABx", "AB"},   // one past "AB" appends; "CD" runs to the end
        {4, "ABx", "ABC"},  // far beyond "AB"; the deletion stops at the end
        {5, "ABx", "ABCD"}, // beyond "ABCD": nothing to delete
        {0, "ABx", "ABCD"}, // no such character
        {-3, "ABx", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(InsertAtPosition("AB", "x", c.position), c.inserted);
        EXPECT_EQ(DeleteAtPosition("ABCD", c.position, 2), c.deleted2);
    }
    EXPECT_EQ(DeleteAtPosition("ABCD", 2, 0), "ABCD");
    EXPECT_EQ(InsertAtPosition("", "x", 1), "x");
}

TEST(TextPositions, TextFromAndPositionOf) {
    EXPECT_EQ(TextFromPosition("N10 G01", 5), "G01");
    EXPECT_EQ(TextFromPosition("N10 G01", 7), "1");
    EXPECT_EQ(TextFromPosition("N10 G01", 8), "");
    EXPECT_EQ(TextFromPosition("N10 G01", 0), "N10 G01");
    EXPECT_EQ(PositionOf("N10 G01 *", "*"), 9);
    EXPECT_EQ(PositionOf("N10 G01 *", "N"), 1);
    EXPECT_EQ(PositionOf("N10 G01 *", "P01"), 0);
}

}  // namespace
}  // namespace trunovo::shared
