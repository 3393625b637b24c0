// The ISO keypad's arrows and DEL on the ISO program list: lines moved with
// wrap, the left and right keys opening, stepping through and closing a
// block, the up and down keys jumping to the same address letter, and DEL
// on lines, words and whole blocks. Expected lists are worked out by hand
// from the key rules.
#include <gtest/gtest.h>

#include <string>

#include "panels/heidenhain/iso/iso_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using testing::IsoRig;
using testing::kProgram;
using Lines = std::vector<std::string>;

TEST(IsoCursorKeys, UpAndDownMoveTheLineWithWrapWhileNoBlockIsOpen) {
    struct Case {
        Lamp Mode;
        int From;
        const char* Key;
        int To;
    };
    // kProgram has lines 0 to 3.
    const Case cases[] = {
        {Lamp::LedEdit, 1, "DOWN", 2},        {Lamp::LedEdit, 3, "DOWN", 0},
        {Lamp::LedEdit, 0, "UP", 3},          {Lamp::LedEdit, 2, "UP", 1},
        {Lamp::LedRun, 3, "DOWN", 0},         {Lamp::LedSingleBlock, 0, "UP", 3},
        {Lamp::LedMdi, 1, "DOWN", 1},         {Lamp::LedManual, 1, "UP", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " from " + std::to_string(c.From));
        IsoRig t(c.Mode, kProgram, c.From);
        t.Type(c.Key);
        EXPECT_EQ(t.CurrentLine, c.To);
        EXPECT_EQ(t.List(), kProgram);
        EXPECT_FALSE(t.Refused());
    }
}

TEST(IsoCursorKeys, UpAndDownStoreTheBlockAndOpenTheNextWithTheSameLetter) {
    const Lines program = {"%1 G71 *", "N10 X+1 *",  "N20 G00 *",     "N30 X+3 Y+1 *",
                           "N40 Y+2 *", "N50 G01 X+5 *", "N9999 %1 G71 *"};
    IsoRig t(Lamp::LedEdit, program, 3);
    // The X word of block 3, changed to X+7.
    t.Type("RIGHT RIGHT 7");
    EXPECT_EQ(t.Entry(), "X+7");
    t.Type("DOWN");
    EXPECT_EQ(t.List()[3], "N30 X+7 Y+1 *");
    EXPECT_EQ(t.CurrentLine, 5);
    EXPECT_EQ(t.Panel.IsoBlock, "N50 G01 X+5 *");
    EXPECT_EQ(t.S().IsoWordIndex, 3);
    EXPECT_EQ(t.Entry(), "X+5");
    EXPECT_TRUE(t.S().IsoBlockReview);
    // Down never searches the start line: from block 5 it wraps to block 1.
    t.Type("DOWN");
    EXPECT_EQ(t.CurrentLine, 1);
    EXPECT_EQ(t.Entry(), "X+1");
    // Up searches back through the start line, then from the last line.
    t.Type("UP");
    EXPECT_EQ(t.CurrentLine, 5);
    // The opened word takes the value keys at once.
    EXPECT_EQ(t.Panel.DialogueKind, kIsoWordX);
    t.Type("9 UP");
    EXPECT_EQ(t.List()[5], "N50 G01 X+9 *");
    EXPECT_EQ(t.CurrentLine, 3);
    EXPECT_FALSE(t.Refused());
}

TEST(IsoCursorKeys, UpAndDownKeepABlockThatFailsItsCheckOpen) {
    IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N10 X+1 *", "N20 X+2 *", "N9999 %1 G71 *"}, 1);
    t.Around.Texts[140] = "LETTER TWICE";
    // N10 X+1 with a second X word typed after it.
    t.Type("RIGHT RIGHT X 5 DOWN");
    EXPECT_TRUE(t.Shows("LETTER TWICE"));
    EXPECT_EQ(t.CurrentLine, 1);
    EXPECT_NE(t.Panel.DialogueStep, -1);
    EXPECT_EQ(t.List()[1], "N10 X+1 *");
}

TEST(IsoCursorKeys, LeftOnWordOneDiscardsANewBlockAndStoresAStoredOne) {
    IsoRig added;
    added.Type("G 0 1 LEFT");
    EXPECT_EQ(added.Entry(), "N40");
    EXPECT_EQ(added.Panel.IsoBlock, "N40 G01");
    added.Type("LEFT");
    EXPECT_EQ(added.List(), kProgram);
    EXPECT_EQ(added.Panel.DialogueStep, -1);

    IsoRig stored;
    // Opened from the left on its last word; G1 is written G01 when left.
    stored.Type("LEFT");
    EXPECT_EQ(stored.Entry(), "X+10");
    stored.Type("LEFT 2 LEFT");
    EXPECT_EQ(stored.Entry(), "N30");
    EXPECT_EQ(stored.Panel.IsoBlock, "N30 G02 X+10 *");
    stored.Type("LEFT");
    EXPECT_EQ(stored.List()[2], "N30 G02 X+10 *");
    EXPECT_EQ(stored.Panel.DialogueStep, -1);

    // Leaving word 1 with a number another line has.
    IsoRig used;
    used.Type("RIGHT 1 0 LEFT");
    EXPECT_TRUE(used.Shows("NUMBER IN USE"));
    EXPECT_NE(used.Panel.DialogueStep, -1);
    EXPECT_EQ(used.List(), kProgram);
}

TEST(IsoCursorKeys, RightStepsThroughTheWordsAndStoresPastTheLast) {
    IsoRig t;
    t.Type("RIGHT");
    EXPECT_EQ(t.Entry(), "N30");
    EXPECT_EQ(t.Panel.DialogueKind, kIsoWordN);
    t.Type("RIGHT");
    EXPECT_EQ(t.Entry(), "G01");
    t.Type("RIGHT 2 0");
    EXPECT_EQ(t.Entry(), "X+20");
    t.Type("RIGHT");
    EXPECT_EQ(t.List()[2], "N30 G01 X+20 *");
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_EQ(t.S().IsoWordIndex, 1);

    // The start line: G71 becomes G70 and the end block follows it.
    IsoRig start(Lamp::LedEdit, {"%1 G71 *", "N10 X+1 *", "N9999 %1 G71 *"}, 0);
    start.Type("RIGHT RIGHT 7 0 RIGHT");
    EXPECT_EQ(start.List(), (Lines{"%1 G70 *", "N10 X+1 *", "N9999 %1 G70 *"}));
}

TEST(IsoCursorKeys, RefusalsOfTheArrows) {
    {
        SCOPED_TRACE("the start line's units word");
        IsoRig t(Lamp::LedEdit, kProgram, 0);
        t.Type("RIGHT RIGHT 7 2 LEFT");
        EXPECT_TRUE(t.Shows("G70 OR G71"));
        t.Type("RIGHT");
        EXPECT_TRUE(t.Around.Has("Paused Message 155"));
        EXPECT_EQ(t.List(), kProgram);
    }
    {
        SCOPED_TRACE("right on the end block");
        IsoRig t(Lamp::LedEdit, kProgram, 3);
        t.Type("RIGHT");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    for (const int kind : {shared::kDialogueGoto, shared::kDialogueExtTransfer}) {
        for (const char* key : {"UP", "DOWN", "LEFT", "RIGHT"}) {
            SCOPED_TRACE(std::string(key) + " in dialogue " + std::to_string(kind));
            IsoRig t;
            t.Panel.DialogueKind = kind;
            t.Type(key);
            EXPECT_TRUE(t.Refused());
            EXPECT_EQ(t.CurrentLine, 2);
        }
    }
    {
        SCOPED_TRACE("right in MDI: the typed block is thrown away, an open one kept");
        IsoRig t(Lamp::LedMdi);
        t.Panel.IsoBlock = "N10 X+5 *";
        t.Type("RIGHT");
        EXPECT_EQ(t.Panel.IsoBlock, "");
        t.Type("X 5 RIGHT");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Entry(), "X+5");
    }
    {
        SCOPED_TRACE("a bare letter is not left behind");
        IsoRig t;
        t.Type("G 0 1 X LEFT");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Entry(), "X");
    }
}

TEST(IsoDelKey, DeletesLinesButNotTheStartLineOrEndBlock) {
    IsoRig line;
    line.Type("DEL");
    EXPECT_EQ(line.List(), (Lines{"%1 G71 *", "N10 G00 X+0 Y+0 *", "N9999 %1 G71 *"}));
    EXPECT_EQ(line.CurrentLine, 1);

    IsoRig end(Lamp::LedEdit, kProgram, 3);
    end.Type("DEL");
    EXPECT_TRUE(end.Refused());
    EXPECT_EQ(end.List(), kProgram);
    EXPECT_EQ(end.CurrentLine, 2);

    IsoRig auto_(Lamp::LedRun);
    auto_.Type("DEL");
    EXPECT_TRUE(auto_.Refused());
    EXPECT_EQ(auto_.List(), kProgram);
}

TEST(IsoDelKey, DeletesTheWordUnderTheCursorOrTheWholeBlock) {
    const Lines program = {"%1 G71 *", "N10 G01 X+5 *", "N9999 %1 G71 *"};
    IsoRig t(Lamp::LedEdit, program, 1);
    // The last word of a stored block: the block is stored without it.
    t.Type("LEFT DEL");
    EXPECT_EQ(t.List()[1], "N10 G01 *");
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    // Its word 2, the last left: the whole line goes.
    t.Type("LEFT DEL");
    EXPECT_EQ(t.List(), (Lines{"%1 G71 *", "N9999 %1 G71 *"}));
    EXPECT_FALSE(t.Panel.IsoLcdPanelVisible);

    // Word 1 of a stored block stays.
    IsoRig first(Lamp::LedEdit, program, 1);
    first.Type("RIGHT DEL");
    EXPECT_TRUE(first.Refused());
    EXPECT_EQ(first.List(), program);

    // The last word of a new block: the word before it is open again.
    IsoRig added;
    added.Type("G 0 1 X 5 DEL");
    EXPECT_EQ(added.Entry(), "G01");
    EXPECT_EQ(added.Panel.IsoBlock, "N40 ");
    added.Type("CE 2 END");
    EXPECT_EQ(added.List()[3], "N40 G02 *");
}

TEST(IsoDelKey, AGWordGoesWithTheWordsItLeadsOnTo) {
    // New: G04 and its dwell go, the cursor is back on the block number.
    IsoRig added;
    added.Type("G 0 4 ENT 2");
    EXPECT_EQ(added.Entry(), "F2");
    added.Type("LEFT");
    EXPECT_EQ(added.Panel.IsoBlock, "N40 G04 F2");
    added.Type("DEL");
    EXPECT_EQ(added.Entry(), "N40");
    EXPECT_EQ(added.S().IsoWordIndex, 1);
    EXPECT_EQ(added.Panel.DialogueKind, kIsoWordN);

    // Stored: the dwell alone is refused, the G word takes the whole line.
    const Lines program = {"%1 G71 *", "N10 G04 F2 *", "N9999 %1 G71 *"};
    IsoRig stored(Lamp::LedEdit, program, 1);
    stored.Type("LEFT DEL");
    EXPECT_TRUE(stored.Refused());
    EXPECT_EQ(stored.List(), program);
    stored.Type("LEFT DEL");
    EXPECT_EQ(stored.List(), (Lines{"%1 G71 *", "N9999 %1 G71 *"}));

    // A tool definition's radius is refused; G99 takes T, L and R with it.
    const Lines tools = {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N9999 %1 G71 *"};
    IsoRig radius(Lamp::LedEdit, tools, 1);
    radius.Type("LEFT DEL");
    EXPECT_TRUE(radius.Refused());
    EXPECT_EQ(radius.List(), tools);
    IsoRig g99(Lamp::LedEdit, tools, 1);
    g99.Type("RIGHT RIGHT DEL");
    EXPECT_EQ(g99.List(), (Lines{"%1 G71 *", "N9999 %1 G71 *"}));
}

TEST(IsoDelKey, DeleteG99Parameters) {
    struct Case {
        const char* Block;
        const char* Left;
    };
    const Case cases[] = {
        {"N10 G99 T1 L+0 R+5 *", "N10 G99*"},
        {"N10 G99 T1 L+0 R+5 M3 *", "N10 G99M3 *"},
        {"N10 G99 T1 L+0 R+5", "N10 G99"},
        {"N10 G01 X+5 *", "N10 G01 X+5 *"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeleteG99Parameters(c.Block), c.Left) << c.Block;
}

TEST(IsoDelKey, OutsideEditTheTypedBlockIsThrownAway) {
    IsoRig t(Lamp::LedMdi);
    t.Type("DEL");
    EXPECT_TRUE(t.Refused());
    IsoRig typed(Lamp::LedMdi);
    typed.Type("X 5 DEL");
    EXPECT_EQ(typed.Panel.IsoBlock, "");
    EXPECT_FALSE(typed.Panel.DialogueOpen);
    EXPECT_EQ(typed.Panel.DialogueStep, -1);
    EXPECT_EQ(typed.S().IsoWordIndex, 1);
    EXPECT_EQ(typed.List(), kProgram);
}

TEST(IsoDelKey, DelInACycleStepsBackButIsRefusedInAStoredCycle) {
    const Lines program = {"%1 G71 *", "N10 G83 P01 -2 P02 -3 P03 -4 P04 1 P05 2 *", "N9999 %1 G71 *"};
    IsoRig review(Lamp::LedEdit, program, 1);
    review.Type("LEFT DEL");
    EXPECT_TRUE(review.Refused());
    EXPECT_EQ(review.List(), program);
    // On the cycle word of the stored block the whole block goes.
    IsoRig word(Lamp::LedEdit, program, 1);
    word.Type("RIGHT RIGHT");
    EXPECT_EQ(word.Entry(), "G83");
    word.Type("DEL");
    EXPECT_EQ(word.List(), (Lines{"%1 G71 *", "N9999 %1 G71 *"}));
}

}  // namespace
}  // namespace trunovo::heidenhain
