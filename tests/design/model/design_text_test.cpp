// Numbers in general notation, quiet number reading, and the parts of a
// file path.
#include <gtest/gtest.h>

#include <cmath>

#include "design/model/design_text.h"

namespace trunovo::design {
namespace {

// Runs the text helpers over tables of literal inputs and compares their results with fixed
// answers. The helpers are plain functions that need no model, so the cases are independent and
// may be added or reordered freely. Bad input is part of the contract here: each helper returns an
// ordinary value for it.
TEST(DesignText, GeneralFormatKeepsEightSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to eight digits comes before the choice of notation: 99999999.6 becomes 100000000,
    // which has nine digits and so turns into 1E8. On the small side 0.00001 is still written out,
    // while 0.000001 takes an exponent.
    const Case cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2, "-2"},
        {10, "10"},
        {1.0 / 3, "0.33333333"},
        {123456.789, "123456.79"},
        {12345678, "12345678"},
        {99999999.4, "99999999"},
        {99999999.6, "1E8"},
        {123456789, "1.2345679E8"},
        {0.00001, "0.00001"},
        {0.000012345678, "0.000012345678"},
        {0.000001, "1E-6"},
        {-2.5e-7, "-2.5E-7"},
        {1e20, "1E20"},
        {NAN, "NAN"},
        {-INFINITY, "-INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloatGeneral(c.value), c.text) << c.value;
}

TEST(DesignText, TextToFloatOrZeroReadsQuietly) {
    EXPECT_FLOAT_EQ(TextToFloatOrZero("12,5"), 12.5f);
    EXPECT_FLOAT_EQ(TextToFloatOrZero(" -3 "), -3.0f);
    // Unreadable and empty text both give 0, so a caller cannot tell them from a typed zero.
    EXPECT_FLOAT_EQ(TextToFloatOrZero("abc"), 0.0f);
    EXPECT_FLOAT_EQ(TextToFloatOrZero(""), 0.0f);
}

TEST(DesignText, FilePathParts) {
    struct Case {
        const char* path;
        const char* title;
        const char* name;
        const char* folder;
    };
    // The title ends at the first dot of the name, and dots in folders are ignored. Without a
    // separator the folder part is the whole path, not an empty text.
    const Case cases[] = {
        {"C:\\Drawings\\Part.drf", "Part", "Part.drf", "C:\\Drawings\\"},
        {"Part.drf", "Part", "Part.drf", "Part.drf"},
        // A name without extension is kept whole as the title.
        {"C:\\Drawings\\Part", "Part", "Part", "C:\\Drawings\\"},
        {"C:\\my.folder\\name.x.y", "name", "name.x.y", "C:\\my.folder\\"},
        // Only a leading separator counts as none.
        {"\\Part.drf", "Part", "\\Part.drf", "\\Part.drf"},
        {"/home/student/Drawings/Part.drf", "Part", "Part.drf", "/home/student/Drawings/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileTitle(c.path), c.title) << c.path;
        EXPECT_EQ(ExtractFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFolderPart(c.path), c.folder) << c.path;
    }
}

}  // namespace
}  // namespace trunovo::design
