/*
 * Checks how a number that is already text is rewritten in the style a post asks for. NumberStyle
 * first lays a value out as text, then FormatCncNumber reshapes that text by the kind,
 * trailing-zero and sign settings held in a PostWriterState. The second test skips the layout and
 * passes texts in directly, including one that holds no number.
 */
#include "design/post/cnc_number_format.h"

#include <gtest/gtest.h>

#include "shared/text/number_text.h"

namespace trunovo::design {
namespace {

// One row of the table: Value and Decimals make the input text, Kind, TrailingZeroes and AddSigns
// go into the state, and Name appears in the failure message.
struct NumberCase {
    const char* Name;
    double Value;
    int Decimals;
    int Kind;
    bool TrailingZeroes;
    bool AddSigns;
    const char* Expected;
};

// Each value is first written right-aligned in 8 characters with the
// decimals, as every number the writer formats is.
TEST(FormatCncNumber, WritesTheValueInTheFormatsStyle) {
    using namespace number_kind;
    const NumberCase cases[] = {
        {"real drops trailing zeros but keeps the point", 12, 3, Real, false, false, "12."},
        {"trailing zeros kept", 12, 3, Real, true, false, "12.000"},
        {"signs", 12, 3, Real, false, true, "+12."},
        {"a negative value gets no plus", -12, 3, Real, false, true, "-12."},
        {"only trailing zeros go", 10.5, 3, Real, false, false, "10.5"},
        {"zero keeps its point", 0, 3, Real, false, false, "0."},
        {"integer", 12, 3, Integer, false, false, "12"},
        {"integer halves go to the even neighbour", 2.5, 3, Integer, false, false, "2"},
        {"integer odd half goes up", 3.5, 3, Integer, false, false, "4"},
        {"integer ignores the plus it was given", 12, 3, Integer, false, true, "12"},
        {"microns", 12, 3, Microns, false, false, "12000"},
        {"microns of a fraction", 1.5, 3, Microns, false, false, "1500"},
        {"char2", 12, 3, Char2, false, false, "12"},
        {"char2 pads a single digit", 5, 3, Char2, false, false, "05"},
        {"char2 leaves a negative single digit two long", -5, 3, Char2, false, false, "-5"},
        {"char3 pads to the fourth place", 12, 3, Char3, false, false, "012."},
        {"char3 keeps the sign in front of the zeros", -12, 3, Char3, false, false, "-012."},
        {"char3 below one", 0.5, 3, Char3, false, false, "000.5"},
        {"char3 leaves a long number", 1234, 3, Char3, false, false, "1234."},
        {"no point: blanks stay and no sign", 12, 0, Real, false, true, "      12"},
        {"no point: char3 leaves it", 12, 0, Char3, false, false, "      12"},
        {"no point: integer still reads the value", 12, 0, Integer, false, false, "12"},
    };
    for (const NumberCase& c : cases) {
        // A new state for each row keeps one row's settings out of the next.
        PostWriterState format;
        format.NumberKind = c.Kind;
        format.TrailingZeroes = c.TrailingZeroes;
        format.AddSigns = c.AddSigns;
        // With 3 decimals 12 arrives as two blanks and 12.000, with 0 decimals as six blanks and
        // 12. For the Real kind the point in the text decides whether blanks and zeros are cut.
        const std::string text = shared::NumberStyle{c.Decimals}.Aligned(c.Value);
        EXPECT_EQ(FormatCncNumber(text, format), c.Expected) << c.Name << " from \"" << text << "\"";
    }
}

TEST(FormatCncNumber, ReadsACommaAsThePointAndLeavesTextsThatAreNoNumber) {
    PostWriterState format;
    EXPECT_EQ(FormatCncNumber("  12,500", format), "12.5");
    // A tool number as typed, and a text that holds no number at all.
    EXPECT_EQ(FormatCncNumber("4", format), "4");
    format.NumberKind = number_kind::Integer;
    EXPECT_EQ(FormatCncNumber("T1", format), "T1");
    // The state is shared by the whole test, so this replaces Integer: the same 4 that the default
    // kind left alone is now padded to two digits.
    format.NumberKind = number_kind::Char2;
    EXPECT_EQ(FormatCncNumber("4", format), "04");
}

}  // namespace
}  // namespace trunovo::design
