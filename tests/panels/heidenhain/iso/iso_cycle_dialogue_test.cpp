// The machining cycles' parameter dialogue of the ISO dialect, key by key:
// a cycle entered fresh (each parameter's prompt, field and start sign,
// the unsigned and axis values, ENT and END at the last parameter), DEL
// stepping back, the plane letter of the pocket cycles, and a stored cycle
// reviewed with the arrows. Expected blocks are worked out by hand: a
// parameter's field is its name followed by 10 (signed), 5 (unsigned) or
// 11 (axis) blanks; committed words are joined by one blank.
#include <gtest/gtest.h>

#include <string>

#include "panels/heidenhain/iso/iso_rig.h"

namespace trunovo::heidenhain {
namespace {

using testing::IsoRig;
using testing::kProgram;
using Lines = std::vector<std::string>;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(IsoCycleDialogue, AG83IsEnteredParameterByParameterAndStoredByEnd) {
    IsoRig t;
    t.Type("G 8 3 ENT");
    EXPECT_TRUE(t.S().CycleDialogueActive);
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G83 P01" + Blanks(10));
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(16));
    // The depth values start negative.
    t.Type("2");
    EXPECT_EQ(t.Entry(), "-2");
    t.Type("ENT");
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G83 P01 -2 P02" + Blanks(10));
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(20));
    t.Type("3");
    EXPECT_EQ(t.Entry(), "-3");
    t.Type("ENT 4 ENT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(19));
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G83 P01 -2 P02 -3 P03 -4 P04" + Blanks(5));
    // The dwell is unsigned: no comma, no sign.
    t.Type("1 . 5 +/-");
    EXPECT_EQ(t.Entry(), "15");
    t.Type("ENT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(29));
    t.Type("2 ENT");
    // ENT has nothing to go on to at the last parameter.
    EXPECT_EQ(t.Panel.DialogueStep, 6);
    EXPECT_EQ(t.Entry(), "2");
    EXPECT_EQ(t.List()[3], "");
    t.Type("END");
    EXPECT_EQ(t.List(), (Lines{"%1 G71 *", "N10 G00 X+0 Y+0 *", "N30 G01 X+10 *",
                               "N40 G83 P01 -2 P02 -3 P03 -4 P04 15 P05 2 *", "N9999 %1 G71 *"}));
    EXPECT_FALSE(t.S().CycleDialogueActive);
    EXPECT_FALSE(t.S().UnsignedValue);
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_FALSE(t.Refused());
}

TEST(IsoCycleDialogue, ACycleTypedInMdiIsKeptToRunAndLeavesTheProgramAlone) {
    IsoRig t(Lamp::LedMdi);
    t.Type("G 8 3 ENT 2 ENT 3 ENT 4 ENT 1 ENT 2 END");
    EXPECT_EQ(t.Grid.State().MdiBlockText, "N40 G83 P01 -2 P02 -3 P03 -4 P04 1 P05 2 *");
    EXPECT_EQ(t.List(), kProgram);
    EXPECT_FALSE(t.S().CycleDialogueActive);
}

TEST(IsoCycleDialogue, ValueEntryOfASignedParameter) {
    struct Case {
        const char* Keys;  // after G 8 4 ENT, on P01
        const char* Entry;
    };
    // Tapping starts positive; the field holds ten characters.
    const Case cases[] = {
        {"5", "+5"},
        {". 5", "+0,5"},
        {"5 . 2 . 7", "+5,27"},
        {"1 +/-", "-1"},
        {"1 +/- +/-", "+1"},
        {"1 2 3 4 5 6 7 8 9 1 2", "+123456789"},
        {"1 CE", "+"},
        {"CE . 5", "+0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        IsoRig t;
        t.Type("G 8 4 ENT");
        t.Type(c.Keys);
        EXPECT_EQ(t.Entry(), c.Entry);
    }
    // CE shows the pending zero, which the commit writes.
    IsoRig t;
    t.Type("G 8 4 ENT 1 CE");
    EXPECT_TRUE(t.IsoScreen().PendingZeroVisible);
    t.Type("ENT");
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G84 P01 +0 P02" + Blanks(10));
}

TEST(IsoCycleDialogue, DelStepsBackAParameterOrLeavesTheDialogueFromP01) {
    IsoRig t;
    t.Type("G 8 3 ENT 2 ENT 3 ENT 4");
    t.Type("DEL");
    // P03 and all after it gone; P02 current with its value.
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G83 P01 -2 P02 -3");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(20));
    EXPECT_EQ(t.Entry(), "-3");
    EXPECT_EQ(t.Panel.DialogueStep, 3);
    t.Type("7 ENT 4 ENT 1 5 ENT 2 END");
    EXPECT_EQ(t.List()[3], "N40 G83 P01 -2 P02 -7 P03 -4 P04 15 P05 2 *");

    IsoRig p01;
    p01.Type("G 8 3 ENT 2 DEL");
    EXPECT_FALSE(p01.S().CycleDialogueActive);
    EXPECT_EQ(p01.Panel.IsoBlock, "N40 G83");
    EXPECT_EQ(p01.S().IsoWordIndex, 2);
    EXPECT_EQ(p01.Entry(), "G83");
    // Word editing goes on: ENT leads into the parameters again.
    p01.Type("ENT");
    EXPECT_TRUE(p01.S().CycleDialogueActive);
    EXPECT_EQ(p01.Panel.IsoBlock, "N40 G83 P01" + Blanks(10));
}

TEST(IsoCycleDialogue, ThePlaneParametersOfAPocketTakeAnAxisLetter) {
    IsoRig t;
    t.Type("G 7 5 ENT 1 ENT 2 ENT 3 ENT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(53));
    // Not yet a plane parameter.
    t.Type("X");
    EXPECT_TRUE(t.Refused());
    t.Type("4 ENT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(31));
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G75 P01 +1 P02 +2 P03 +3 P04 4 P05" + Blanks(11));
    t.Type("X");
    EXPECT_EQ(t.Entry(), "X ");
    t.Type("8 0");
    EXPECT_EQ(t.Entry(), "X 80");
    // The first +/- writes the sign held before the key, the next flips it.
    t.Type("+/-");
    EXPECT_EQ(t.Entry(), "X+80");
    t.Type("+/-");
    EXPECT_EQ(t.Entry(), "X-80");
    t.Type("ENT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(32));
    // Digits first: a blank for the letter, then the start sign.
    t.Type("8 0");
    EXPECT_EQ(t.Entry(), " +80");
    t.Type("Y");
    EXPECT_EQ(t.Entry(), "Y+80");
    t.Type("ENT 5 END");
    EXPECT_EQ(t.List()[3], "N40 G75 P01 +1 P02 +2 P03 +3 P04 4 P05 X-80 P06 Y+80 P07 5 *");
}

TEST(IsoCycleDialogue, ACycleIsReviewedWithTheArrows) {
    const std::string stored = "N10 G77 P01 +1 P02 +2 P03 +3 P04 4 P05 +5 P06 6 *";
    IsoRig t(Lamp::LedEdit, {"%1 G71 *", stored, "N9999 %1 G71 *"}, 1);
    // Entered from the right: the last parameter.
    t.Type("LEFT");
    EXPECT_TRUE(t.S().CycleDialogueActive);
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(29));
    EXPECT_EQ(t.Entry(), "6");
    for (const int prompt : {121, 53, 25, 22, 16}) {
        t.Type("LEFT");
        EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(prompt));
    }
    EXPECT_EQ(t.Entry(), "+1");
    // Left of P01 the cursor is back on the cycle word.
    t.Type("LEFT");
    EXPECT_FALSE(t.S().CycleDialogueActive);
    EXPECT_EQ(t.Entry(), "G77");

    // From the cycle word the right arrow walks forward; +/- flips a stored
    // sign, a digit replaces a value; right on the last parameter stores.
    t.Type("RIGHT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(16));
    t.Type("+/-");
    EXPECT_EQ(t.Entry(), "-1");
    EXPECT_EQ(t.Panel.IsoBlock, "N10 G77 P01 -1 P02 +2 P03 +3 P04 4 P05 +5 P06 6 *");
    t.Type("RIGHT RIGHT RIGHT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(53));
    t.Type("9 RIGHT RIGHT");
    EXPECT_EQ(t.Screen.Prompt(), t.Around.MessageText(29));
    t.Type("RIGHT");
    EXPECT_EQ(t.List()[1], "N10 G77 P01 -1 P02 +2 P03 +3 P04 9 P05 +5 P06 6 *");
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_FALSE(t.Refused());
}

TEST(IsoCycleDialogue, KeysAParameterDoesNotTake) {
    IsoRig t;
    t.Type("G 8 3 ENT 2 ENT 3 ENT 4 ENT");
    // An unsigned value ignores the comma, the sign and keys past five.
    t.Type(". 1 2 +/- 3 4 5 6");
    EXPECT_EQ(t.Entry(), "12345");
    // ENT with an empty field skips nothing; END is refused there.
    IsoRig empty;
    empty.Type("G 8 3 ENT ENT");
    EXPECT_EQ(empty.Panel.DialogueStep, 2);
    empty.Type("END");
    EXPECT_TRUE(empty.Refused());
    EXPECT_EQ(empty.Panel.DialogueStep, 2);
    // A second comma.
    IsoRig comma;
    comma.Type("G 8 3 ENT 1 . 2 . 3");
    EXPECT_EQ(comma.Entry(), "-1,23");
}

}  // namespace
}  // namespace trunovo::heidenhain
