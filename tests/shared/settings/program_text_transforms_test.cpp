/*
 * Checks the functions that reshape a program held as a list of lines, each giving back a new list
 * to compare. Much of the expected text is about what must stay as it was: comments in round
 * brackets, commands in square brackets and empty lines.
 */
#include "shared/settings/program_text_transforms.h"

#include <gtest/gtest.h>


namespace trunovo::shared {
namespace {

using Lines = std::vector<std::string>;

TEST(ProgramTextTransforms, RemoveEmptyLinesKeepsTheLastLineEvenWhenEmpty) {
    EXPECT_EQ(RemoveEmptyLines({"A", "", "", "B", ""}), (Lines{"A", "B", ""}));
    // The last line is exempt, so three empty lines shrink to one, while an empty list does not
    // gain a line.
    EXPECT_EQ(RemoveEmptyLines({"", "", ""}), (Lines{""}));
    EXPECT_EQ(RemoveEmptyLines({"", "A"}), (Lines{"A"}));
    EXPECT_EQ(RemoveEmptyLines({}), Lines{});
    // A line of blanks is not empty.
    EXPECT_EQ(RemoveEmptyLines({"  ", "", "B"}), (Lines{"  ", "B"}));
}

TEST(ProgramTextTransforms, SpacesComeOffEveryLineAndGoOnlyBetweenProgramWords) {
    const Lines program = {"G01 X10 Y5", "   ", "(KEEP  THIS)", "N10 G00 (A  B)", "[BILLET  X10]", "", "%"};
    // Blanks inside brackets survive even in the middle of a line. A line of blanks becomes empty
    // but is not dropped.
    EXPECT_EQ(RemoveSpaces(program), (Lines{"G01X10Y5", "", "(KEEP  THIS)", "N10G00(A  B)", "[BILLET  X10]", "", "%"}));
    const Lines spaced = AddSpaces({"G01X10Y5", "(KEEP)", "[DIR]", ""}, false);
    EXPECT_EQ(spaced[0], "G01 X10 Y5");
    EXPECT_EQ((Lines{spaced[1], spaced[2], spaced[3]}), (Lines{"(KEEP)", "[DIR]", ""}));
}

TEST(ProgramTextTransforms, DecimalPointsGoOnProgramLinesOnly) {
    const Lines program = {"G01 X10 Y5", "(G01 X10 Y5)", "[MOVETO X10 Y5]", "", "G00 X1.5 F100"};
    // X1.5 already has its point and F100 gets one; G01 stays because G is not among the listed
    // letters.
    EXPECT_EQ(AddDecimalPointsToProgram(program, "XYZIJKUWRF"),
              (Lines{"G01 X10. Y5.", "(G01 X10 Y5)", "[MOVETO X10 Y5]", "", "G00 X1.5 F100."}));
    // Only the listed letters.
    EXPECT_EQ(AddDecimalPointsToProgram({"G01 X10 Y5"}, "Y"), (Lines{"G01 X10 Y5."}));
}

TEST(ProgramTextTransforms, LineEndCharacterIsAddedOnceAndCutAlsoFromComments) {
    const Lines program = {"G01 X10", "(NOTE)", "", "M30%"};
    const Lines once = AddLineEndCharacter(program, "%");
    EXPECT_EQ(once, (Lines{"G01 X10%", "(NOTE)", "", "M30%"}));
    EXPECT_EQ(AddLineEndCharacter(once, "%"), once);
    // A text of two characters is tested as a whole, so it too goes on once.
    const Lines twice = AddLineEndCharacter(AddLineEndCharacter({"G01"}, ";;"), ";;");
    EXPECT_EQ(twice, (Lines{"G01;;"}));
    EXPECT_EQ(AddLineEndCharacter(program, ""), program);

    // One occurrence is cut from the very end: "(NOTE%)%" keeps its inner sign, and a lone "%"
    // leaves an empty line.
    EXPECT_EQ(RemoveLineEndCharacter({"G01 X10%", "(NOTE%)%", "%", "", "G02"}, "%"),
              (Lines{"G01 X10", "(NOTE%)", "", "", "G02"}));
    EXPECT_EQ(RemoveLineEndCharacter(twice, ";;"), (Lines{"G01"}));
    EXPECT_EQ(RemoveLineEndCharacter({"G01%"}, ""), (Lines{"G01%"}));
}

}  // namespace
}  // namespace trunovo::shared
