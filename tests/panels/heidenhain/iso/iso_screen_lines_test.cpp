// The ISO screen lines: a program line cut into screen pieces, the pieces
// on the edit lines and the display lines, and the page around the
// current line with the edit panel over the current block.
#include <gtest/gtest.h>

#include "panels/heidenhain/iso/iso_fixture.h"
#include "panels/heidenhain/iso/iso_line_wrap.h"

namespace trunovo::heidenhain {
namespace {

using testing::IsoFixture;
using testing::Lines;

// A block of three screen pieces.
const std::string kTwoCuts = "N10 G01 X+100.000 Y+200.000 Z-50.000 I+100.000 J+200.000 K-50.000 F500 *";

TEST(WrapIsoLine, CutsBeforeTheLastWordWithinThirtySixCharacters) {
    const std::string ones(30, '1');
    const std::string comment = "(" + std::string(48, 'a') + ")";
    struct Case {
        const char* what;
        std::string line;
        Lines pieces;
        bool uncuttable;
    };
    const Case cases[] = {
        {"36 characters", "N10 G01 X+100.000 Y+200.000 Z-50.000", {"N10 G01 X+100.000 Y+200.000 Z-50.000"}, false},
        // Position 37 is never a cut place: the cut is before position 5.
        {"37 characters, capitals at 1, 5 and 37", "N12 G" + ones + " X", {"N12 ", " G" + ones + " X"}, false},
        {"43 characters", "N10 G01 X+100.000 Y+200.000 Z-50.000 F500 *",
         {"N10 G01 X+100.000 Y+200.000 ", " Z-50.000 F500 *"}, false},
        // Spaced first: every word after one blank.
        {"unspaced", "N10G01X5*", {"N10 G01 X5 *"}, false},
        {"empty", "", {""}, false},
        {"one character", "N", {""}, false},
        // No capital at 2 to 36: cut at 36 all the same, so it ends.
        {"a 50-character comment", comment, {comment.substr(0, 36), " " + comment.substr(36)}, true},
        {"two cuts", kTwoCuts, {"N10 G01 X+100.000 Y+200.000 ", " Z-50.000 I+100.000 J+200.000 ", " K-50.000 F500 *"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IsoLinePieces wrapped = WrapIsoLine(c.line, true);
        EXPECT_EQ(wrapped.Pieces, c.pieces);
        EXPECT_EQ(wrapped.Uncuttable, c.uncuttable);
    }
}

TEST(WrapIsoLine, AVeryLongCommentEndsInPiecesOfThirtySix) {
    const IsoLinePieces wrapped = WrapIsoLine("(" + std::string(100000, 'a') + ")", true);
    EXPECT_TRUE(wrapped.Uncuttable);
    // 100002 characters: 2777 pieces of 36, then 30.
    ASSERT_EQ(wrapped.Pieces.size(), 2778u);
    EXPECT_EQ(wrapped.Pieces.back(), " " + std::string(29, 'a') + ")");
}

struct IsoScreenLinesTest : IsoFixture {};

TEST_F(IsoScreenLinesTest, EditLinesTakeFourPiecesInEditAndTwoOutside) {
    // Six pieces: "N10" and three words, then three words a piece.
    std::string block = "N10";
    for (int i = 0; i < 16; ++i) block += " X+100.000";
    CurrentLine = 3;
    Iso.ShowIsoLine(block);
    const IsoLinePieces wrapped = WrapIsoLine(block, true);
    ASSERT_EQ(wrapped.Pieces.size(), 6u);
    EXPECT_EQ(EditLines(), Lines(wrapped.Pieces.begin(), wrapped.Pieces.begin() + 4));
    EXPECT_EQ(Screen().EditPanelRows, 4);
    // On line 0 the edit panel is one row high.
    CurrentLine = 0;
    Iso.ShowIsoLine("%12 G71 *");
    EXPECT_EQ(Screen().EditPanelRows, 1);

    // MDI: lines A and B only; C and D, and the panel's height, untouched.
    Mode(Lamp::LedMdi);
    CurrentLine = 3;
    Panel.IsoEditLines = {"a", "b", "keep C", "keep D"};
    Iso.ShowIsoLine(block);
    EXPECT_EQ(EditLines(), (Lines{wrapped.Pieces[0], wrapped.Pieces[1], "keep C", "keep D"}));
    EXPECT_EQ(Screen().EditPanelRows, 1);
    Iso.SetIsoEditLine("x", 3);
    Iso.SetIsoEditLine("x", 0);
    Iso.SetIsoEditLine("x", 5);
    EXPECT_EQ(EditLines(), (Lines{wrapped.Pieces[0], wrapped.Pieces[1], "keep C", "keep D"}));
    EXPECT_TRUE(Around.Calls.empty());
}

TEST_F(IsoScreenLinesTest, AnUncuttableLineShowsItsMessageOnce) {
    const std::string comment = "(" + std::string(100, 'a') + ")";
    Iso.ShowIsoLine(comment);
    EXPECT_EQ(Around.Calls, Lines{"Plain Count =1 strange"});
    EXPECT_EQ(Panel.IsoEditLines[0], comment.substr(0, 36));
    Around.Calls.clear();
    S().IsoDisplayLine = 1;
    Iso.ShowWrappedIsoLine(comment, false);
    EXPECT_EQ(Around.Calls, Lines{"Plain Count =1 strange"});
    EXPECT_EQ(S().IsoDisplayLine, 4);
}

TEST_F(IsoScreenLinesTest, ShowNextIsoLineMovesTheLinesAfterTheBlockBelowTheEditPanel) {
    struct Case {
        int k;
        bool belowEdit, panelShown;
        int currentLine;
        int written;  // display line written, 0 none
    };
    const Case cases[] = {
        {1, true, true, 5, 1},   {2, false, true, 5, 2},  {2, true, true, 5, 5},  {5, true, true, 5, 8},
        {5, true, false, 5, 5},  {5, true, true, 0, 5},   {6, false, true, 5, 0}, {8, true, true, 5, 0},
        {6, false, false, 5, 6}, {8, true, true, 0, 8},   {9, false, false, 5, 0}, {0, false, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "k " << c.k << " below " << c.belowEdit << " shown " << c.panelShown
                                          << " line " << c.currentLine);
        for (IsoDisplayLineState& line : Screen().Lines) line = {"old", false};
        S().IsoDisplayLine = c.k;
        S().IsoLinesBelowEdit = c.belowEdit;
        Screen().EditPanelVisible = c.panelShown;
        CurrentLine = c.currentLine;
        Iso.ShowNextIsoLine("new", true);
        EXPECT_EQ(S().IsoDisplayLine, c.k + 1);
        for (int n = 1; n <= kIsoDisplayLines; ++n) {
            const IsoDisplayLineState& line = Screen().Lines[static_cast<std::size_t>(n) - 1];
            EXPECT_EQ(line.Text, n == c.written ? "new" : "old") << n;
            EXPECT_EQ(line.Highlighted, n == c.written) << n;
        }
    }
}

// Lines "N0 *" to "N<count-1> *", one piece each.
Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("N" + std::to_string(i) + " *");
    return lines;
}

TEST_F(IsoScreenLinesTest, PageOnLineZeroStartsOnTheSecondDisplayLine) {
    List() = {"%12 G71 *", "N1 *", "N2 *", "N3 *", "N4 *", "N5 *"};
    for (IsoDisplayLineState& line : Screen().Lines) line = {"old", true};
    Screen().EditPanelVisible = true;
    CurrentLine = 0;
    Iso.ShowIsoPage(0);
    EXPECT_EQ(DisplayTexts(), (Lines{"", "%12 G71 *", "N1 *", "N2 *", "N3 *", "N4 *", "N5 *", ""}));
    EXPECT_TRUE(Screen().Lines[1].Highlighted);
    EXPECT_FALSE(Screen().Lines[2].Highlighted);
    // The one-row edit panel lies on display line 2 (screen row 3), line 0
    // on edit line A.
    EXPECT_EQ(Screen().EditPanelTop, 3);
    EXPECT_EQ(Screen().EditPanelRows, 1);
    EXPECT_EQ(Panel.IsoEditLines[0], "%12 G71 *");
    EXPECT_EQ(Screen().EntryLine, 0);
    EXPECT_EQ(Screen().EntryColumn, 1);
}

TEST_F(IsoScreenLinesTest, PageOnLineFiveShowsTheLinesAfterTheBlockBelowTheEditPanel) {
    List() = Numbered(12);
    for (IsoDisplayLineState& line : Screen().Lines) line = {"old", true};
    Screen().EditPanelVisible = true;
    CurrentLine = 5;
    Iso.ShowIsoPage(5);
    // Display lines 3 to 5 lie under the edit panel and are emptied; line
    // 9 would have gone to display line 6, which holds line 6.
    EXPECT_EQ(DisplayTexts(), (Lines{"N4 *", "N5 *", "", "", "", "N6 *", "N7 *", "N8 *"}));
    EXPECT_FALSE(Screen().Lines[0].Highlighted);
    EXPECT_TRUE(Screen().Lines[1].Highlighted);
    for (std::size_t n = 5; n < 8; ++n) EXPECT_FALSE(Screen().Lines[n].Highlighted) << n + 1;
    EXPECT_EQ(Screen().EditPanelTop, 3);
    EXPECT_EQ(EditLines(), (Lines{"N5 *", "", "", ""}));
    EXPECT_EQ(S().IsoDisplayLine, 9);
}

TEST_F(IsoScreenLinesTest, PageEndsWithTheProgramOrTheScreen) {
    // The panel hidden: nothing moves. A wrapped line keeps counting past
    // display line 8 and its surplus pieces are dropped.
    List() = Numbered(9);
    List()[8] = kTwoCuts;
    CurrentLine = 2;
    Iso.ShowIsoPage(2);
    EXPECT_EQ(DisplayTexts(), (Lines{"N1 *", "N2 *", "N3 *", "N4 *", "N5 *", "N6 *", "N7 *", "N10 G01 X+100.000 Y+200.000 "}));
    EXPECT_EQ(S().IsoDisplayLine, 11);

    // The program ends while the lines after the block stand below the
    // edit panel: they stay, the lines under the panel and after them are
    // emptied.
    for (IsoDisplayLineState& line : Screen().Lines) line = {"old", false};
    List() = {"%12 G71 *", "N1 *", kTwoCuts, "N3 *", "N4 *"};
    Screen().EditPanelVisible = true;
    Iso.ShowIsoPage(2);
    EXPECT_EQ(DisplayTexts(), (Lines{"N1 *", "N10 G01 X+100.000 Y+200.000 ", " Z-50.000 I+100.000 J+200.000 ",
                                     " K-50.000 F500 *", "", "", "", "N3 *"}));
    Screen().EditPanelVisible = false;

    // Past the end: the last line on the edit lines, the rest emptied.
    List() = {"%12 G71 *", "N10 G00 X+0 *"};
    CurrentLine = 7;
    Iso.ShowIsoPage(7);
    EXPECT_EQ(DisplayTexts(), Lines(8, ""));
    EXPECT_EQ(Panel.IsoEditLines[0], "N10 G00 X+0 *");

    // A block open: its edit lines stay as they are.
    Panel.DialogueStep = 5;
    Panel.IsoEditLines[0] = "N20 G";
    CurrentLine = 1;
    Iso.ShowIsoPage(1);
    EXPECT_EQ(Panel.IsoEditLines[0], "N20 G");

    // No program: an empty screen.
    Panel.DialogueStep = -1;
    List().clear();
    Iso.ShowIsoPage(0);
    EXPECT_EQ(DisplayTexts(), Lines(8, ""));
    EXPECT_EQ(EditLines(), Lines(4, ""));
}

}  // namespace
}  // namespace trunovo::heidenhain
