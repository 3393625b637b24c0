// The ISO editor's checks and the ends of a block's edit: the number and
// repeated-letter checks, the entry check of the right arrow, storing with
// and without the checks, MDI's kept block, deleting, and the end block
// that repeats the start line. Every refusal leaves the block, the cursor
// and the program as they were.
#include <gtest/gtest.h>

#include "panels/heidenhain/iso/iso_fixture.h"

namespace trunovo::heidenhain {
namespace {

using testing::Lines;

// Adds one starting position to the ISO fixture: a block that is open but not yet in the program.
struct IsoBlockTest : testing::IsoFixture {
    // A program with an empty line 2 for a new block.
    void NewBlockAtLine2(const std::string& block) {
        List() = {"%12 G71 *", "N10 G00 X+0 *", "", "N9999 %12 G71 *"};
        CurrentLine = 2;
        OpenBlock(block, 1);
    }
};

// Words count from 1, so in "N10 G01 X+5 Y+6" N10 is word 1, G01 word 2 and X+5 word 3.
TEST(IsoWordLetters, WordIndexAndRepeatedLetters) {
    EXPECT_EQ(IsoEditor::IsoWordIndexOfLetter('X', "N10 G01 X+5 Y+6"), 3);
    // "%" is no capital here.
    EXPECT_EQ(IsoEditor::IsoWordIndexOfLetter('G', "%12 G71 *"), 1);
    // A letter the block lacks gives -1, which can't be mistaken for a word number.
    EXPECT_EQ(IsoEditor::IsoWordIndexOfLetter('Z', "N10 G01 X+5"), -1);
    EXPECT_TRUE(IsoEditor::IsoLetterTwice("N10 G01 X+5 X+6", 'X'));
    EXPECT_FALSE(IsoEditor::IsoLetterTwice("N10 G01 X+5", 'X'));
    EXPECT_FALSE(IsoEditor::IsoLetterTwice("N10 G01", 'X'));
}

// The first letter of the entry picks the state, and for some letters the block decides further: X
// gives 35 in a G01 block but 57 after G28, and L gives 45 on its own but 53 after G98. An empty
// entry, a bare digit or the letter Q gives -1.
TEST_F(IsoBlockTest, WordStateOfTheEntry) {
    struct Case {
        const char* entry;
        const char* block;
        int state;
    };
    const Case cases[] = {
        {"N20", "N20 *", 34}, {"X+5", "N20 G01 X *", 35}, {"Y", "N20 *", 36},   {"Z", "N20 *", 37},
        {"X", "N20 G28 X *", 57}, {"Z-5", "N20 G28 Z *", 57}, {"I", "", 38}, {"K", "", 39},
        {"J", "", 40}, {"R", "", 41}, {"D", "", 42}, {"G01", "", 43}, {"M", "", 44},
        {"L", "N20 L *", 45}, {"L", "N20 G98 L *", 53}, {"F", "", 46}, {"S", "", 47}, {"T", "", 48},
        {"H", "", 49}, {"%12", "", 50}, {"P01", "", 51}, {"Q", "", -1}, {"", "", -1}, {"5", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Screen().EntryText = c.entry;
        Panel.IsoBlock = c.block;
        EXPECT_EQ(Iso.IsoWordStateForLetter(), c.state);
    }
}

// A second X, M or F word is refused, while G, L and P may occur more than once. A block also
// needs a number, which either an N word or a leading "%" supplies.
TEST_F(IsoBlockTest, BlockCheckTable) {
    struct Case {
        const char* block;
        const char* error;
    };
    const Case cases[] = {
        {"N10 G01 X+5 X+6 *", "LETTER TWICE"},
        {"N10 G01 G40 X+5 *", kIsoNoError},   // G may repeat
        {"N10 L1 L2 P01 +1 P02 +2 *", kIsoNoError},
        {"N10 M03 M05 *", "LETTER TWICE"},
        {"N10 G01 F100 X+1 F200 *", "LETTER TWICE"},
        {"G01 X+5 *", "NO BLOCK NUMBER"},
        {"%12 G71 *", kIsoNoError},           // numbered by its "%"
        {"N9999 %12 G71 *", kIsoNoError},
    };
    // The cases share one editor, so a good block that follows a refused one also shows that the
    // check replaces the earlier error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Panel.IsoBlock = c.block;
        Iso.CheckIsoBlock();
        EXPECT_EQ(S().IsoBlockError, c.error);
        // The flag and the error text must agree: the block is good exactly when the text is
        // kIsoNoError.
        EXPECT_EQ(S().IsoBlockOk, std::string(c.error) == kIsoNoError);
    }
}

// The flags set beforehand are those the store has to take back, so each starts true and a store
// that forgot one would be caught.
TEST_F(IsoBlockTest, StoreIsoBlockPutsTheBlockIntoItsLineAndClosesIt) {
    NewBlockAtLine2("N20 G01 X+5");
    Screen().EditPanelVisible = true;
    Panel.IsoLcdPanelVisible = true;
    Panel.EditingStoredBlock = true;
    Iso.StoreIsoBlock();
    // The store adds the closing " *" itself and overwrites the empty line, so the list keeps its
    // four lines.
    EXPECT_EQ(List(), (Lines{"%12 G71 *", "N10 G00 X+0 *", "N20 G01 X+5 *", "N9999 %12 G71 *"}));
    EXPECT_EQ(Panel.DialogueStep, -1);
    EXPECT_EQ(Panel.DialogueKind, -1);
    EXPECT_EQ(S().IsoWordIndex, 1);
    EXPECT_FALSE(Panel.DialogueOpen);
    EXPECT_FALSE(Panel.EditingStoredBlock);
    EXPECT_FALSE(Screen().EditPanelVisible);
    EXPECT_FALSE(Panel.IsoLcdPanelVisible);
    EXPECT_EQ(Panel.IsoBlock, "");
    EXPECT_EQ(Screen().EntryText, "");
    // The whole log is compared: the line is redrawn first, then the prompt cleared, and a further
    // call would fail the test.
    EXPECT_EQ(Around.Calls, (Lines{"ShowCurrentLine 2", "ClearPrompt"}));
}

TEST_F(IsoBlockTest, ABlockOfItsNumberAloneIsDroppedByTheCheckedStoreOnly) {
    NewBlockAtLine2("N10");
    Iso.StoreIsoBlock();
    EXPECT_EQ(List(), (Lines{"%12 G71 *", "N10 G00 X+0 *", "N9999 %12 G71 *"}));

    NewBlockAtLine2("N10");
    Iso.StoreIsoBlockText();
    EXPECT_EQ(List(), (Lines{"%12 G71 *", "N10 G00 X+0 *", "N10 *", "N9999 %12 G71 *"}));
    EXPECT_EQ(Panel.DialogueStep, -1);
}

// A refusal must leave the operator able to correct the block, so the text, the step and the open
// dialogue are compared with their values before the store.
TEST_F(IsoBlockTest, RefusedBlocksStayOpenUnchanged) {
    struct Case {
        const char* block;
        const char* error;
    };
    const Case cases[] = {{"N20 G01 X+5 X+6", "CrtError LETTER TWICE"}, {"G01 X+5", "CrtError NO BLOCK NUMBER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        NewBlockAtLine2(c.block);
        // Cleared after the block is opened, so that the log holds the store's own calls only.
        Around.Calls.clear();
        const Lines before = List();
        const int step = Panel.DialogueStep;
        Iso.StoreIsoBlock();
        EXPECT_EQ(Around.Calls, Lines{c.error});
        EXPECT_TRUE(Panel.ErrorPanelVisible);
        EXPECT_EQ(List(), before);
        EXPECT_EQ(Panel.IsoBlock, c.block);
        EXPECT_EQ(Panel.DialogueStep, step);
        EXPECT_TRUE(Panel.DialogueOpen);
    }
}

// In these modes the block goes to the kept MDI text and the first edit line instead of the
// program list, and the dialogue closes just as it does in EDIT.
TEST_F(IsoBlockTest, OutsideEditTheBlockIsKeptForTheCycleStart) {
    for (const Lamp mode : {Lamp::LedMdi, Lamp::LedManual, Lamp::LedIncJog}) {
        SCOPED_TRACE(LampName(mode));
        Mode(mode);
        List() = {"%12 G71 *"};
        Around.Calls.clear();
        // Reset on each pass, since the three modes share one panel and an earlier pass could
        // leave its message showing.
        Panel.ErrorPanelVisible = false;
        OpenBlock("N5 G00 X+10", 1);
        Panel.IsoLcdPanelVisible = true;
        Iso.StoreIsoBlock();
        EXPECT_EQ(Grid.State().MdiBlockText, "N5 G00 X+10 *");
        EXPECT_EQ(Panel.IsoEditLines[0], "N5 G00 X+10 *");
        EXPECT_EQ(List(), Lines{"%12 G71 *"});
        EXPECT_EQ(Panel.DialogueStep, -1);
        EXPECT_FALSE(Panel.DialogueOpen);
        EXPECT_FALSE(Panel.IsoLcdPanelVisible);
        // MDI tells the block is complete.
        EXPECT_EQ(Around.Has("CrtError BLOCK COMPLETE"), mode == Lamp::LedMdi);
    }
}

// CurrentLine keeps its value, so after the deletion it points at the line that moved up, here the
// end block. The entry text is left alone too.
TEST_F(IsoBlockTest, DeleteIsoBlockRemovesTheCurrentLine) {
    NewBlockAtLine2("N");
    Screen().EntryText = "N";
    Iso.DeleteIsoBlock();
    EXPECT_EQ(List(), (Lines{"%12 G71 *", "N10 G00 X+0 *", "N9999 %12 G71 *"}));
    EXPECT_EQ(CurrentLine, 2);
    EXPECT_EQ(Panel.DialogueStep, -1);
    EXPECT_EQ(Screen().EntryText, "N");
    // Beyond the list nothing is deleted.
    CurrentLine = 9;
    Iso.DeleteIsoBlock();
    EXPECT_EQ(List().size(), 3u);
}

// The end block is "N9999 " followed by the start line. An existing one is rewritten, which is how
// G71 becomes G70 here, and a missing one is appended.
TEST_F(IsoBlockTest, TheEndBlockRepeatsTheStartLine) {
    List() = {"%12 G70 *", "N10 G00 X+0 *", "N9999 %12 G71 *"};
    Iso.AppendIsoEndBlock();
    EXPECT_EQ(List(), (Lines{"%12 G70 *", "N10 G00 X+0 *", "N9999 %12 G70 *"}));
    EXPECT_EQ(Around.Calls, Lines{"ShowCurrentLine 0"});

    List() = {"%12 G71 *", "N10 G00 X+0 *"};
    Iso.AppendIsoEndBlock();
    EXPECT_EQ(List(), (Lines{"%12 G71 *", "N10 G00 X+0 *", "N9999 %12 G71 *"}));
    // A second call finds the end block already there and must not add another.
    Iso.AppendIsoEndBlock();
    EXPECT_EQ(List().size(), 3u);

    // The shipped programs end with "N99999 ..."; the start line alone
    // gets its end block.
    List() = {"%1 G71 *", "N10 X+1 *", "N99999 %1 G71 *"};
    Iso.AppendIsoEndBlock();
    EXPECT_EQ(List().back(), "N9999 %1 G71 *");
    List() = {"%1 G71 *"};
    Iso.AppendIsoEndBlock();
    EXPECT_EQ(List(), (Lines{"%1 G71 *", "N9999 %1 G71 *"}));
}

// The word index decides which rule applies: word 1 is checked as a block number, and word 2 of
// the start line as the units word.
TEST_F(IsoBlockTest, EntryCheckOfTheRightArrow) {
    struct Case {
        const char* what;
        int currentLine, wordIndex;
        // With review false the case is a new block still being typed; pendingZero stands for the
        // zero shown after a bare letter, which turns "X" into "X0" when the entry is accepted.
        bool review, pendingZero;
        Lamp mode;
        const char* entry;
        const char* call;  // what is shown; empty when the entry passes
        const char* entryAfter;
    };
    const Case cases[] = {
        {"units word G72", 0, 2, true, false, Lamp::LedEdit, "G72", "Paused G70 OR G71", "G72"},
        {"units word G71", 0, 2, true, false, Lamp::LedEdit, "G71", "", "G71"},
        {"a bare letter", 3, 2, true, false, Lamp::LedEdit, "X", "CrtError KEY NON-FUNCTIONAL", "X"},
        {"a letter and the pending zero", 3, 2, true, true, Lamp::LedEdit, "X", "", "X0"},
        // Line 1 holds N20; line 3 is being edited.
        {"a number another line has", 3, 1, true, false, Lamp::LedEdit, "N20", "CrtError NUMBER USED", "N20"},
        {"its own line's number", 1, 1, true, false, Lamp::LedEdit, "N20", "", "N20"},
        {"a free number", 3, 1, true, false, Lamp::LedEdit, "N25", "", "N25"},
        {"a used number outside EDIT", 3, 1, true, false, Lamp::LedMdi, "N20", "", "N20"},
        {"the last word of a new block", 3, 2, false, false, Lamp::LedEdit, "G01", "CrtError KEY NON-FUNCTIONAL",
         "G01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mode(c.mode);
        List() = {"%12 G71 *", "N20 G00 X+0 *", "N30 G01 X+5 *", "N40 G01 Y+5 *", "N9999 %12 G71 *"};
        CurrentLine = c.currentLine;
        OpenBlock(c.currentLine == 0 ? "%12 G71 *" : "N40 G01 Y+5 *", c.wordIndex);
        // Set after OpenBlock, so that the case's own value is the one in force during the check.
        S().IsoBlockReview = c.review;
        // The new block has only N40 and G01, so word 2 is its last and the right arrow has
        // nowhere to go.
        if (!c.review) {
            Panel.IsoBlock = "N40 G01";
            Panel.DialogueStep = 5;
        }
        Screen().EntryText = c.entry;
        Screen().PendingZeroVisible = c.pendingZero;
        Around.Calls.clear();
        const Lines before = List();
        Iso.CheckIsoEntry();
        EXPECT_EQ(S().IsoBlockOk, std::string(c.call).empty());
        EXPECT_EQ(Around.Calls, std::string(c.call).empty() ? Lines{} : Lines{c.call});
        EXPECT_EQ(Screen().EntryText, c.entryAfter);
        // The pending zero is gone after every check, whether the entry passed or was refused.
        EXPECT_FALSE(Screen().PendingZeroVisible);
        // The check judges and may complete the entry, but the program list stays untouched even
        // when the entry passes.
        EXPECT_EQ(List(), before);
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
