// The ISO word cursor: words numbered at capitals and "%", the entry field
// laid over the cursor word on the edit lines, the typed word committed
// into the block, and a new word started by an address key.
#include <gtest/gtest.h>

#include "panels/heidenhain/iso/iso_fixture.h"

namespace trunovo::heidenhain {
namespace {

using testing::Lines;

struct IsoWordCursorTest : testing::IsoFixture {
    IsoWordCursorTest() { CurrentLine = 3; }
};

TEST_F(IsoWordCursorTest, WordsAreNumberedAtCapitalsAndPercent) {
    struct Case {
        const char* text;
        int word, position, counted;
    };
    const Case cases[] = {
        {"%12 G71 *", 1, 1, 1}, {"%12 G71 *", 2, 5, 2}, {"%12 G71 *", 3, 0, 2},
        {"G01X10", 2, 4, 2},    {"N10 G01 X+5 *", 3, 9, 3}, {"", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " word " << c.word);
        S().IsoWordIndex = c.word;
        EXPECT_EQ(Iso.FindWordPosition(c.text), c.position);
        EXPECT_EQ(S().IsoWordsCounted, c.counted);
    }
    // A word's text stops at the next capital and at "*", blanks dropped.
    S().IsoWordColumn = 1;
    EXPECT_EQ(Iso.GetCursorWord("G01X10"), "G01");
    S().IsoWordColumn = 9;
    EXPECT_EQ(Iso.GetCursorWord("N10 G01 X+ 5*"), "X+5");
    S().IsoWordColumn = 40;
    EXPECT_EQ(Iso.GetCursorWord("N10"), "");
}

TEST_F(IsoWordCursorTest, TheEntryFieldLiesOverTheWordOnItsEditLine) {
    OpenBlock("N10 G01 X+100.000 Y+200.000 Z-50.000 F500 *", 2);
    EXPECT_TRUE(S().IsoCursorOnWord);
    EXPECT_EQ(Panel.DialogueStep, 5);
    EXPECT_EQ(Screen().EntryLine, 0);
    EXPECT_EQ(Screen().EntryColumn, 5);
    EXPECT_EQ(Screen().EntryText, "G01");
    EXPECT_EQ(Screen().EntryWidth, 3);

    // Word 5 (Z) begins edit line B, after its indent.
    S().IsoWordIndex = 5;
    Iso.PlaceIsoEntryCursor();
    EXPECT_EQ(Panel.IsoEditLines[1], " Z-50.000 F500 *");
    EXPECT_EQ(Screen().EntryLine, 1);
    EXPECT_EQ(Screen().EntryColumn, 2);
    EXPECT_EQ(Screen().EntryText, "Z-50.000");
    EXPECT_EQ(Panel.DialogueStep, 29);

    // Moving keeps the text and width.
    Screen().EntryText = "Q";
    Screen().EntryWidth = 7;
    S().IsoWordIndex = 2;
    Iso.MoveIsoEntryToWord();
    EXPECT_EQ(Screen().EntryLine, 0);
    EXPECT_EQ(Screen().EntryColumn, 5);
    EXPECT_EQ(Screen().EntryText, "Q");
    EXPECT_EQ(Screen().EntryWidth, 7);

    // Beyond the words: the field stays, no word, DialogueStep 0.
    S().IsoWordIndex = 9;
    Iso.PlaceIsoEntryCursor();
    EXPECT_FALSE(S().IsoCursorOnWord);
    EXPECT_EQ(Panel.DialogueStep, 0);
    EXPECT_EQ(Screen().EntryColumn, 5);
    EXPECT_EQ(Screen().EntryText, "Q");
}

TEST_F(IsoWordCursorTest, StartIsoWordOnANewBlock) {
    OpenBlock("N", 1);
    Panel.IsoBlockBackup = "";
    Panel.EditingStoredBlock = true;
    Screen().EntryText = "N20";
    Iso.StartIsoWord('G', "   ");
    EXPECT_EQ(Panel.IsoBlock, "N20 G   ");
    EXPECT_EQ(Panel.IsoBlockBackup, "N20");
    EXPECT_EQ(Panel.DialogueStep, 5);
    EXPECT_EQ(S().IsoWordIndex, 2);
    EXPECT_EQ(Screen().EntryText, "G");
    EXPECT_EQ(Screen().EntryLine, 0);
    EXPECT_EQ(Screen().EntryColumn, 5);
    EXPECT_EQ(Screen().EntryWidth, 3);
    EXPECT_TRUE(Panel.EditingStoredBlock);

    // "G1" is written "G01" as the next word starts.
    Screen().EntryText = "G1";
    Iso.StartIsoWord('X', "     ");
    EXPECT_EQ(Panel.IsoBlockBackup, "N20 G01");
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 X     ");
    EXPECT_EQ(Panel.DialogueStep, 9);
}

TEST_F(IsoWordCursorTest, StartIsoWordBeforeTheFollowingWordAndBeforeTheStar) {
    // A word follows: the new one goes in front of it.
    OpenBlock("N20 G01 X+10 *", 2);
    Iso.StartIsoWord('Y', "    ");
    EXPECT_EQ(Panel.DialogueStep, 9);
    EXPECT_EQ(Screen().EntryColumn, 9);
    EXPECT_EQ(Screen().EntryText, "Y");
    EXPECT_EQ(Panel.IsoBlockBackup, "N20 G01 X+10 *");
    Screen().EntryText = "Y+5";
    Iso.ReplaceIsoWord();
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 Y+5 X+10 *");

    // No word follows: in front of the "*".
    OpenBlock("N20 G01 *", 2);
    Panel.EditingStoredBlock = false;
    Iso.StartIsoWord('X', "     ");
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 X      *");
    EXPECT_EQ(Panel.DialogueStep, 9);
    Screen().EntryText = "X+7";
    Iso.ReplaceIsoWord();
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 X+7 *");
    EXPECT_EQ(Panel.IsoEditLines[0], "N20 G01 X+7 *");
    EXPECT_EQ(Screen().EntryText, "X+7");
    EXPECT_EQ(Screen().EntryColumn, 9);
}

TEST_F(IsoWordCursorTest, ABareLetterOrAnEmptyEntryIsNotCommitted) {
    OpenBlock("N20 G01 *", 2);
    Panel.IsoBlockBackup = "N20 *";
    Panel.EditingStoredBlock = true;
    Screen().EntryText = "G";
    Iso.ReplaceIsoWord();
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 *");
    Screen().EntryText = "";
    S().CycleValuePos = 5;
    Iso.CommitIsoEntry();
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 *");
    // Without an open entry nothing goes in either.
    Panel.EditingStoredBlock = false;
    Screen().EntryText = "G02";
    Iso.ReplaceIsoWord();
    Iso.CommitIsoEntry();
    EXPECT_EQ(Panel.IsoBlock, "N20 G01 *");
}

TEST_F(IsoWordCursorTest, CycleParameterValues) {
    OpenBlock("N30 G83 P01 +5 P02 -10 *", 1);
    Iso.PlaceIsoEntryOnWord("P02");
    EXPECT_TRUE(S().IsoCursorOnWord);
    EXPECT_EQ(Screen().EntryLine, 0);
    // P02 at column 16: its value from column 20.
    EXPECT_EQ(Screen().EntryColumn, 20);
    EXPECT_EQ(S().CycleValuePos, 20);
    EXPECT_EQ(Screen().EntryText, "-10");

    // The value committed with the pending zero into the backup.
    Panel.IsoBlockBackup = "N30 G83 P01 +5 P02 *";
    Panel.EditingStoredBlock = true;
    Screen().EntryText = "-1";
    Screen().PendingZeroVisible = true;
    Iso.CommitIsoEntry();
    EXPECT_EQ(Panel.IsoBlock, "N30 G83 P01 +5 P02 -10 *");
    EXPECT_FALSE(Screen().PendingZeroVisible);

    // A name the block lacks: the value is appended, and the field stays.
    Iso.PlaceIsoEntryOnWord("P09");
    EXPECT_FALSE(S().IsoCursorOnWord);
    EXPECT_EQ(S().CycleValuePos, 0);

    Iso.PlaceIsoCursorOnText("P01");
    EXPECT_EQ(Screen().EntryColumn, 14);
    Iso.PlaceIsoCursorOnText("Q");
    EXPECT_EQ(Screen().EntryColumn, 14);
}

}  // namespace
}  // namespace trunovo::heidenhain
