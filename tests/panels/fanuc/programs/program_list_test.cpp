// The panel program list as text: the copy in from the main editor, the
// join back into it, and the word helpers the cursor keys use.
#include "panels/fanuc/programs/program_list.h"

#include <gtest/gtest.h>

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;

// A block of 80 characters once spaced: 38 on the first display line, 42
// on the continuation.
constexpr const char* kLongBlockEditor = "G01X1.0000Y2.0000Z3.0000I4.0000J5.0000K6.0000F700.00S8000M03T09H100";
constexpr const char* kLongBlockFirst = "G01 X1.0000 Y2.0000 Z3.0000 I4.0000 J5";
constexpr const char* kLongBlockRest = ".0000 K6.0000 F700.00 S8000 M03 T09 H100 ;";
constexpr const char* kLongComment = "(THIS COMMENT IS LONGER THAN THIRTY EIGHT CHARACTERS)";

TEST(PanelProgramList, CopyInRespacesTheEditorAndSplitsLongBlocksOnce) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        Lines display;
    };
    const Case cases[] = {
        {"words run together", "G01X10.Y-5.F100", "G01 X10. Y-5. F100", {"G01 X10. Y-5. F100 ;"}},
        {"blanks doubled, ended", "G01 X10.  Y-5.;", "G01 X10. Y-5. ;", {"G01 X10. Y-5. ;"}},
        {"a comment keeps its spacing", "(ROUGH CUT)", "(ROUGH CUT)", {"(ROUGH CUT)"}},
        {"a one-character line", "%", "", {""}},
        {"38 characters stay whole", "G01X100.000Y200.000Z-10.000F1000", "G01 X100.000 Y200.000 Z-10.000 F1000",
         {"G01 X100.000 Y200.000 Z-10.000 F1000 ;"}},
        {"39 characters: 38 and 1", "G01X100.000Y200.000Z-10.000F10000", "G01 X100.000 Y200.000 Z-10.000 F10000",
         {"G01 X100.000 Y200.000 Z-10.000 F10000 ", ";"}},
        {"80 characters: 38 and 42", kLongBlockEditor, std::string(kLongBlockFirst) + ".0000 K6.0000 F700.00 S8000 M03 T09 H100",
         {kLongBlockFirst, kLongBlockRest}},
        {"a long comment", kLongComment, kLongComment, {"(THIS COMMENT IS LONGER THAN THIRTY EI", "GHT CHARACTERS)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared::PlainEditorLines editor;
        editor.SetLines({c.before});
        EXPECT_EQ(CopyEditorIntoList(editor), c.display);
        EXPECT_EQ(editor.Lines(), Lines{c.after});
    }
    // Empty editor lines are passed over and stay; an empty editor gives an
    // empty list.
    shared::PlainEditorLines editor;
    editor.SetLines({"G00X0", "", "M30"});
    EXPECT_EQ(CopyEditorIntoList(editor), (Lines{"G00 X0 ;", "M30 ;"}));
    EXPECT_EQ(editor.Lines(), (Lines{"G00 X0", "", "M30"}));
    editor.SetLines({});
    EXPECT_TRUE(CopyEditorIntoList(editor).empty());
}

TEST(PanelProgramList, TheJoinMakesOneEditorLineOfEachBlockEndedByTheBlankBeforeItsEnd) {
    struct Case {
        const char* name;
        Lines list;
        Lines editor;
    };
    const Case cases[] = {
        {"a block", {"G01 X10. Y-5. F100 ;"}, {"G01 X10. Y-5. F100 "}},
        {"an end line stays", {"O0001 ;", "%"}, {"O0001 ", "%"}},
        {"a comment line whole", {"(ROUGH CUT)", "M30 ;"}, {"(ROUGH CUT)", "M30 "}},
        {"a comment cut at its ;", {"(A;B)", "M30 ;"}, {"(A", "M30 "}},
        {"a split block", {kLongBlockFirst, kLongBlockRest, "M30 ;"},
         {std::string(kLongBlockFirst) + ".0000 K6.0000 F700.00 S8000 M03 T09 H100 ", "M30 "}},
        {"the last line a continuation", {"O0001 ;", kLongBlockFirst, kLongBlockRest},
         {"O0001 ", std::string(kLongBlockFirst) + ".0000 K6.0000 F700.00 S8000 M03 T09 H100 "}},
        {"an empty line takes the next", {"", "O0001 ;", "M30 ;"}, {"O0001 ", "M30 "}},
        {"a first part at the very end", {"M30 ;", "G01 X1."}, {"M30 ", "G01 X1."}},
        // Fault: the comment's continuation, holding no ";", took the block
        // after it along and the block was lost.
        {"a long comment and a block", {"(THIS COMMENT IS LONGER THAN THIRTY EI", "GHT CHARACTERS)", "G01 X10. ;"},
         {kLongComment, "G01 X10. "}},
        // A short unclosed comment was never split; an O line without its
        // ";" (read from a file) is no first part either.
        {"a short unclosed comment", {"(UNCLOSED", "G01 X10. ;"}, {"(UNCLOSED", "G01 X10. "}},
        {"an O line without its end", {"O1234", "G01 X10. ;"}, {"O1234", "G01 X10. "}},
        {"an empty list", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinProgramList(c.list, false), c.editor);
    }
    // The 0T's editor keeps one line per display line: an empty line
    // before each joined block.
    EXPECT_EQ(JoinProgramList({"O0001 ;", kLongBlockFirst, kLongBlockRest, "M30 ;"}, true),
              (Lines{"O0001 ", "", std::string(kLongBlockFirst) + ".0000 K6.0000 F700.00 S8000 M03 T09 H100 ", "M30 "}));
}

TEST(PanelProgramList, NoBlockIsLostOnTheRoundTrip) {
    shared::PlainEditorLines editor;
    editor.SetLines({"%", "O0007", "(FACING THE BILLET TOP BEFORE THE POCKET IS CUT)", kLongBlockEditor,
                     "G00X0Y0Z5.", "(A;B)", "M30"});
    const Lines list = CopyEditorIntoList(editor);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(JoinProgramList(list, false),
              (Lines{"O0007 ", "(FACING THE BILLET TOP BEFORE THE POCKET IS CUT)",
                     std::string(kLongBlockFirst) + ".0000 K6.0000 F700.00 S8000 M03 T09 H100 ", "G00 X0 Y0 Z5. ",
                     "(A", "M30 "}));
}

TEST(PanelProgramList, FirstWordOfBlock) {
    const std::pair<const char*, const char*> cases[] = {
        {"X10.Y5.;", "X10."}, {"G01", "G01"}, {";", ";"}, {";X1.", ";"}, {"5X1.", "5"}, {"G01 X1.", "G01 "}, {"", ""}};
    for (const auto& [text, word] : cases) EXPECT_EQ(FirstWordOfBlock(text), word) << text;
}

TEST(PanelProgramList, TheWordHelpersStopAtLettersAndThePanelsSeparatorsAndRefuseItsCharacters) {
    struct Case {
        Panel panel;
        std::string line;
        int column;
        int next;
        int previous;
    };
    const Case cases[] = {
        {Panel::Fanuc0M, "G01 X10. ;", 5, 10, 1},
        {Panel::Fanuc0M, "G01 X10. ;", 10, -1, 5},
        {Panel::Fanuc0M, "G01 X10. ;", 1, 5, -1},
        {Panel::Fanuc0M, "G01 X10. ;", 100, -1, 10},
        // "," refused on three panels, a word separator on the 21i-T.
        {Panel::Fanuc21iT, "G01 X10. ,C2. ;", 5, 10, 1},
        {Panel::Fanuc21iM, "G01 X10. ,C2. ;", 5, -1, -1},
        {Panel::Fanuc0T, "G01 X10. ,C2. ;", 5, -1, -1},
        {Panel::Fanuc0M, "G01 X10. ,C2. ;", 5, -1, -1},
        // "=" separates on the 21i, ":" on the 0 panels.
        {Panel::Fanuc21iM, "#1=5 ;", 1, 3, -1},
        {Panel::Fanuc0M, "#1=5 ;", 1, 6, -1},
        {Panel::Fanuc0M, "O1:5 ;", 1, 3, -1},
        {Panel::Fanuc21iT, "(NOTE) G01 ;", 1, -1, -1},
        {Panel::Fanuc21iT, "$1 ;", 1, -1, -1},
        {Panel::Fanuc0M, "G", 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.panel).Caption) + " " + c.line + " " + std::to_string(c.column));
        const Lines list{"O0001 ;", c.line};
        EXPECT_EQ(NextWordPosition(VariantOf(c.panel), list, 1, c.column), c.next);
        EXPECT_EQ(PreviousWordPosition(VariantOf(c.panel), list, 1, c.column), c.previous);
    }
    // Outside the list nothing is read.
    const Lines list{"G01 X10. ;"};
    for (const int index : {-1, 1, 1000}) {
        EXPECT_EQ(NextWordPosition(VariantOf(Panel::Fanuc0M), list, index, 1), -1);
        EXPECT_EQ(PreviousWordPosition(VariantOf(Panel::Fanuc0M), list, index, 5), -1);
    }
}

TEST(PanelProgramList, ALineWiderThanTheAreaScrollsByWholeWordsJustFarEnoughToShowTheCursorsWord) {
    // 44 characters on a program area of 36: ";" at 44, "T1" at 41 to 42,
    // "M03" at 37 to 39, "N10" at 1 to 3. The words start at columns 1, 5,
    // 9, 14, 19, 24, 31, 37, 41 and 44: a scrolled row starts at one of
    // them, never inside a word ("0 X10." would be the tail of G00).
    const std::string block = "N10 G00 X10. Y10. Z20. F1000. S1200 M03 T1 ;";
    ASSERT_EQ(block.size(), 44u);
    struct Case {
        std::string Line;
        int WordColumn;
        int Shown;
        int Scrolled;
    };
    const Case cases[] = {
        {block, 44, 36, 8},          // the block's end in the last column: X10. first
        {block, 41, 36, 8},          // T1 needs 6 columns off: the next word start is X10. at 9
        {block, 37, 36, 4},          // M03 needs 3: G00 at 5 starts the row
        {block, 31, 36, 0},          // S1200 (31 to 35) is in sight
        {block, 1, 36, 0},           // the block's start
        {block, 99, 36, 8},          // a column past the end: its last character
        {"G01 X10. ;", 5, 36, 0},    // a line that fits
        {std::string(50, 'A'), 1, 36, 0},  // one word wider than the area: from its start
        // 40 B's at 4 to 43, ";" at 45: no word start between 10 and 44
        // but the cursor's own, which then starts the row.
        {"N1 " + std::string(40, 'B') + " ;", 45, 36, 44},
        {block, 44, 0, 0},           // no area measured yet
        // The last word shows with the block's ";": T12 (10 to 12) alone
        // would start the row at G0 (4), which leaves ";" (14) outside.
        {"N1 G0 X1 T12 ;", 10, 10, 6},
        {"N1 G0 X1 T12 ;", 7, 10, 0},     // X1 (7 to 8), not the last word, is in sight
        // 36 columns, the cursor on T0101 (40 to 44): X10. (13) starts the
        // row, ";" (46) in sight; for T0101 alone G00 (9) would.
        {"N10 N15 G00 X10. Z20. F1000. S1200 M03 T0101 ;", 40, 36, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line + " @" + std::to_string(c.WordColumn));
        EXPECT_EQ(ColumnsScrolledFor(c.Line, c.WordColumn, c.Shown), c.Scrolled);
    }
}

TEST(PanelProgramList, AppendBlankLineAddsOneLineWhileTheIndexIsNotBeyondTheCount) {
    Lines list{"O0001 ;", "M30 ;"};
    AppendBlankLine(list, 2);
    EXPECT_EQ(list, (Lines{"O0001 ;", "M30 ;", ""}));
    AppendBlankLine(list, 4);
    EXPECT_EQ(list.size(), 3u);
    AppendBlankLine(list, 0);
    EXPECT_EQ(list.size(), 4u);
}

}  // namespace
}  // namespace trunovo::fanuc
