// The ISO block dialogue driven key by key as the ISO keypad presses it:
// the address keys with the automatic block number, the value entry of
// each word class (lengths, signs, the comma, CE and its pending zero, a
// stored word opened by its first key), the G words that lead on to their
// next word, ENT and NO ENT, END with its checks, the axis keys' words, and
// the refusals. Expected blocks are worked out by hand from the entry
// rules: words joined by one blank, a stored line ending in " *".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/iso/iso_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using K = PanelKey;
using shared::ControlType;
using testing::IsoRig;
using testing::kProgram;
using Lines = std::vector<std::string>;

// --- address keys and the block number ----------------------------------------------------

TEST(IsoAddressKeys, ANewBlockTypedFromTheKeysIsNumberedAndStoredAfterTheCurrentLine) {
    // The expected blocks follow from the rig's default state, the N30 line at index 2 being
    // current: a new block becomes N30 + 10 = N40 and goes in at index 3, ahead of N9999.
    IsoRig t;
    t.Type("G");
    // N40 committed, a G word three characters wide open after it.
    EXPECT_EQ(t.CurrentLine, 3);
    // The block text shows an open word as its letter and a blank field, while the typed value is
    // held in the entry until another key commits it. Checks on an open value therefore read the
    // entry as well as the block.
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G   ");
    EXPECT_EQ(t.Entry(), "G");
    EXPECT_EQ(t.IsoScreen().EntryWidth, 3);
    EXPECT_EQ(t.Panel.DialogueKind, 43);
    // Each address key commits the word before it: X turns G1 into G01, Y turns the X entry into
    // X+50. Y has had no key after it, so its value is still missing from the block and its field
    // shows ten blanks.
    t.Type("1 X 5 0 Y 2 . 5");
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G01 X+50 Y          ");
    EXPECT_EQ(t.Entry(), "Y+2,5");
    t.Type("END");
    EXPECT_EQ(t.List(), (Lines{"%1 G71 *", "N10 G00 X+0 Y+0 *", "N30 G01 X+10 *", "N40 G01 X+50 Y+2,5 *",
                               "N9999 %1 G71 *"}));
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Refused());
}

// Line is the index of the current line before the key, Block the whole block text after G is
// pressed, and LineAfter the index of the inserted line, which is Line + 1 in each case.
struct NumberCase {
    const char* Name;
    Lines Program;
    int Line;
    const char* Block;  // after G
    int LineAfter;
};

TEST(IsoAddressKeys, TheAutomaticNumberIsTenAboveTheCurrentBlockWhenItFits) {
    // The number has to stay below that of the next line: 30 + 10 = 40 fits before 9999, but 10 +
    // 10 = 20 collides with N20. The start line counts as 0, so 0 + 10 collides with N10 and fits
    // before N20. With no room, or no following block, a bare N opens for the number to be typed
    // and the G is not carried over.
    const NumberCase cases[] = {
        {"N30 then N9999", {"%1 G71 *", "N30 X+1 *", "N9999 %1 G71 *"}, 1, "N40 G   ", 2},
        {"N10 then N20: no room", {"%1 G71 *", "N10 X+1 *", "N20 X+2 *"}, 1, "N", 2},
        {"the start line then N10", {"%1 G71 *", "N10 X+1 *"}, 0, "N", 1},
        {"the start line then N20", {"%1 G71 *", "N20 X+1 *"}, 0, "N10 G   ", 1},
        {"the last line, nothing after it", {"%1 G71 *", "N30 X+1 *"}, 1, "N", 2},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.Name);
        IsoRig t(Lamp::LedEdit, c.Program, c.Line);
        t.Type("G");
        EXPECT_EQ(t.Panel.IsoBlock, c.Block);
        EXPECT_EQ(t.CurrentLine, c.LineAfter);
        // The new block's line is in the list, empty until it is stored.
        ASSERT_EQ(t.List().size(), c.Program.size() + 1);
        EXPECT_EQ(t.List()[static_cast<std::size_t>(c.LineAfter)], "");
        EXPECT_FALSE(t.Refused());
    }
}

TEST(IsoAddressKeys, NoBlockOpensAfterTheEndBlockInEditButTheNKeyOpensOneToRunElsewhere) {
    for (const char* key : {"G", "N", "X"}) {
        SCOPED_TRACE(key);
        // Index 3 is the N9999 block. A line inserted behind it would stand outside the program,
        // so in EDIT all three keys leave both the list and the dialogue as they were.
        IsoRig t(Lamp::LedEdit, kProgram, 3);
        t.Type(key);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
        EXPECT_EQ(t.List(), kProgram);
    }
    // In MDI the N key inserts no line, so the end block is no obstacle to it.
    IsoRig mdi(Lamp::LedMdi, kProgram, 3);
    mdi.Type("N");
    EXPECT_EQ(mdi.Panel.IsoBlock, "N");
    EXPECT_EQ(mdi.Panel.DialogueKind, 34);
    EXPECT_EQ(mdi.List(), kProgram);
    // A letter key still stops at the end block.
    IsoRig letter(Lamp::LedMdi, kProgram, 3);
    letter.Type("S");
    EXPECT_EQ(letter.Panel.DialogueStep, -1);
}

TEST(IsoAddressKeys, InMdiALetterOpensABlockToRunWithoutInsertingALine) {
    IsoRig t(Lamp::LedMdi);
    t.Type("S");
    EXPECT_EQ(t.List(), kProgram);
    // The current line stays on N30 at index 2, yet the number is still worked out from it as N40.
    // In EDIT the same key would have moved on to an inserted line.
    EXPECT_EQ(t.CurrentLine, 2);
    EXPECT_EQ(t.Panel.IsoBlock, "N40 S          ");
    EXPECT_EQ(t.Panel.DialogueKind, 47);
    EXPECT_EQ(t.IsoScreen().EntryWidth, 10);
    // END keeps it as the block the cycle start runs.
    t.Type("1 2 0 0 END");
    EXPECT_EQ(t.Grid.State().MdiBlockText, "N40 S1200 *");
    EXPECT_EQ(t.List(), kProgram);
    EXPECT_TRUE(t.Shows("BLOCK COMPLETE"));
}

TEST(IsoAddressKeys, ModesOfTheLetterKeys) {
    // Opens and Refused are separate because a key can do neither: L in manual and N in program
    // run are passed over without a refusal message.
    struct ModeCase {
        Lamp Mode;
        const char* Key;
        bool Opens;
        bool Refused;
    };
    const ModeCase cases[] = {
        {Lamp::LedManual, "S", true, false}, {Lamp::LedIncJog, "M", true, false},
        {Lamp::LedManual, "N", true, false}, {Lamp::LedManual, "G", false, true},
        {Lamp::LedIncJog, "H", false, true}, {Lamp::LedManual, "L", false, false},
        {Lamp::LedRun, "N", false, false},   {Lamp::LedRun, "T", false, true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.Key);
        IsoRig t(c.Mode);
        t.Type(c.Key);
        EXPECT_EQ(t.Panel.DialogueStep != -1, c.Opens);
        EXPECT_EQ(t.Refused(), c.Refused);
        // Even the keys that open a block in these modes must leave the program list untouched.
        EXPECT_EQ(t.List(), kProgram);
    }
}

TEST(IsoAddressKeys, Refusals) {
    {
        SCOPED_TRACE("in the directory, EXT or GOTO");
        // The kind is set by hand to put the panel in each of these states without the keys that
        // lead there. The refusal has to come before a line is inserted, which the list check
        // proves.
        for (const int kind : {24, 21, 25}) {
            IsoRig t;
            t.Panel.DialogueKind = kind;
            t.Type("G");
            EXPECT_TRUE(t.Refused());
            EXPECT_EQ(t.Panel.DialogueStep, -1);
            EXPECT_EQ(t.List(), kProgram);
        }
    }
    {
        SCOPED_TRACE("on the start line");
        IsoRig t;
        // Review takes the line index, the word counted from 1 and the dialogue kind of that word.
        // Here it is word 2 of the start line, G71, and 43 is the kind of a G word.
        t.Review(0, 2, 43);
        t.Type("M");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Panel.IsoBlock, "%1 G71 *");
    }
    {
        SCOPED_TRACE("during a cycle dialogue");
        IsoRig t;
        t.Type("G 8 3 ENT");
        EXPECT_TRUE(t.S().CycleDialogueActive);
        // P01's field of ten blanks is open for its value.
        EXPECT_EQ(t.Panel.IsoBlock, "N40 G83 P01" + std::string(10, ' '));
        EXPECT_EQ(t.Panel.DialogueStep, 2);
        EXPECT_EQ(t.Entry(), "");
        // P01 is given a valid value first, so the refusal of T comes from the open cycle dialogue
        // and not from an empty field.
        t.Type("1 2");
        t.Type("T");
        EXPECT_TRUE(t.Refused());
    }
    {
        SCOPED_TRACE("on a dialogue word of a stored block");
        // G99 leads on to its own words T, L and R, so a foreign F may not be put in behind it.
        // The unchanged block shows that nothing was inserted before the refusal.
        IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N9999 %1 G71 *"}, 1);
        t.Review(1, 2, 43);
        ASSERT_EQ(t.Entry(), "G99");
        t.Type("F");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Panel.IsoBlock, "N10 G99 T1 L+0 R+5 *");
    }
    {
        SCOPED_TRACE("the N key in the datum entry");
        IsoRig t(Lamp::LedManual);
        t.Panel.DialogueKind = shared::kDialogueDatumEntry;
        t.Type("N");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    {
        SCOPED_TRACE("a letter key in the datum entry types no number into it");
        IsoRig t(Lamp::LedManual);
        t.Panel.DialogueKind = shared::kDialogueDatumEntry;
        t.Type("S");
        // The kind must survive the key: if S replaced it with its own word kind, the datum entry
        // would be lost.
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueDatumEntry);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
}

TEST(IsoAddressKeys, ABlockNumberUsedInAnotherLineIsRefusedAndStaysOpen) {
    IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N30 X+1 *", "N40 X+2 *", "N9999 %1 G71 *"}, 1);
    // The check runs when the next key would commit the number, not while the digits are typed.
    // N40 stands in the following line, so G opens nothing and the cursor stays on word 1.
    t.Type("N 4 0 G");
    EXPECT_TRUE(t.Shows("NUMBER IN USE"));
    EXPECT_EQ(t.Entry(), "N40");
    EXPECT_EQ(t.S().IsoWordIndex, 1);
    // The axis keys refuse it too; a free number goes on.
    t.Type("X");
    // The count covers both attempts, one message from G and one from X.
    EXPECT_EQ(t.Around.Count("CrtError NUMBER IN USE"), 2);
    // The refused number is left in the entry, so CE has to empty it before 35 can be typed.
    t.Type("CE 3 5 G");
    EXPECT_EQ(t.Panel.IsoBlock, "N35 G   ");
}

TEST(IsoAddressKeys, NInsideABlockStartsAnotherNWord) {
    IsoRig t;
    t.Type("G 1 N");
    // An N word opened inside a block gets a five-wide field, unlike the bare N that opens a
    // block.
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G01 N     ");
    EXPECT_EQ(t.Panel.DialogueKind, 34);
}

// --- the value entry -------------------------------------------------------------------------

struct ValueCase {
    const char* Keys;  // after a new block N40 opened on the N30 line
    const char* Entry;
    bool PendingZero;
};

TEST(IsoValueEntry, EachWordTakesItsKeysUpToItsLength) {
    // The length limit counts the letter and the sign: G01 fills the three-wide G field, and
    // X+12345678 fills the ten-wide X field, so a ninth digit is dropped. Keys a word does not
    // take are ignored without a refusal. A comma typed first gets a leading zero, and the sign
    // key works before or after the digits.
    const ValueCase cases[] = {
        {"N 1 2 3 4 5", "N1234", false},
        {"N 1 .", "N1", false},
        {"G 0 1 2", "G01", false},
        {"G 0 .", "G0", false},
        {"G 1 +/-", "G1", false},
        {"X 1 . 5", "X+1,5", false},
        // The second comma is ignored and does not come back with the next key.
        {"X 1 . 5 . 7", "X+1,57", false},
        {"X 1 . 5 CE", "X+", true},
        {"X .", "X+0,", false},
        {"X +/- .", "X-0,", false},
        {"X 5 +/-", "X-5", false},
        {"X 5 +/- +/-", "X+5", false},
        {"X 1 2 3 4 5 6 7 8 9", "X+12345678", false},
        {"S .", "S0,", false},
        {"S +/- 5", "S5", false},
        {"T 1 2 3 4", "T123", false},
        {"F 1 2 3 4 5 6", "F12345", false},
        {"D 1 2 3", "D12", false},
        {"M 0 3 .", "M03", false},
        {"H 4 5", "H+45", false},
        {"R CE 5", "R+5", false},
        {"L +/- 2", "L-2", false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        IsoRig t;
        t.Type(c.Keys);
        EXPECT_EQ(t.Entry(), c.Entry);
        EXPECT_EQ(t.IsoScreen().PendingZeroVisible, c.PendingZero);
        // The key's character has to be used up after each sequence. If an ignored comma stayed
        // behind, the next digit key could bring it into the value.
        EXPECT_EQ(t.Keys.DigitChar(), ' ');
        EXPECT_FALSE(t.Refused());
    }
}

TEST(IsoValueEntry, AStoredWordIsOpenedByItsFirstKeyAndReplacedAtEnd) {
    const Lines program = {"%1 G71 *", "N10 G01 X-20 Y+5 *", "N20 F200 *", "%12345 G71 *", "N9999 %1 G71 *"};
    IsoRig t(Lamp::LedEdit, program, 1);
    // Word 3 of the N10 line is X-20, and 35 is the kind of an X word.
    t.Review(1, 3, 35);
    ASSERT_EQ(t.Entry(), "X-20");
    t.Type("5");
    // The old sign kept, the word blanked out and the field laid in its place.
    EXPECT_FALSE(t.State.SignToggle);
    // Eleven blanks follow the X: ten for the field and one that separates it from Y+5.
    EXPECT_EQ(t.Panel.IsoBlock, "N10 G01 X           Y+5 *");
    // The backup is the block with X-20 cut out and the blanks on both sides of it kept. The new
    // field is laid between those two blanks.
    EXPECT_EQ(t.Panel.IsoBlockBackup, "N10 G01  Y+5 *");
    EXPECT_EQ(t.Entry(), "X-5");
    EXPECT_EQ(t.IsoScreen().EntryWidth, 10);
    t.Type("END");
    // The typed 5 replaces 20 but takes over its minus sign, and the unused part of the field is
    // closed up to one blank.
    EXPECT_EQ(t.List()[1], "N10 G01 X-5 Y+5 *");

    // The start line's % word takes seven digits; CE opens it empty.
    IsoRig percent(Lamp::LedEdit, program, 3);
    percent.Review(3, 1, 50);
    percent.Type("7 1 2 3 4 5 6 7");
    EXPECT_EQ(percent.Entry(), "%7123456");
    IsoRig ce(Lamp::LedEdit, program, 1);
    ce.Review(1, 3, 35);
    ce.Type("CE");
    // CE drops the digits and keeps the sign. The pending zero is shown at column 2, right behind
    // the two characters of X-.
    EXPECT_EQ(ce.Entry(), "X-");
    EXPECT_TRUE(ce.IsoScreen().PendingZeroVisible);
    EXPECT_EQ(ce.IsoScreen().PendingZeroColumn, 2);
}

TEST(IsoValueEntry, PlusMinusOnAClosedWordFlipsItsSignInTheBlock) {
    IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N10 G01 X+20 *", "N20 F200 *"}, 1);
    t.Review(1, 3, 35);
    // No field is opened for a sign change: the character is flipped in the block itself and the
    // entry follows. A second press restores the block exactly.
    t.Type("+/-");
    EXPECT_EQ(t.Panel.IsoBlock, "N10 G01 X-20 *");
    EXPECT_EQ(t.Entry(), "X-20");
    t.Type("+/-");
    EXPECT_EQ(t.Panel.IsoBlock, "N10 G01 X+20 *");
    // A whole-number word has no sign.
    IsoRig f(Lamp::LedEdit, {"%1 G71 *", "N10 G01 X+20 *", "N20 F200 *"}, 2);
    f.Review(2, 2, 46);
    f.Type("+/-");
    EXPECT_EQ(f.Panel.IsoBlock, "N20 F200 *");
    EXPECT_EQ(f.Entry(), "F200");
}

TEST(IsoValueEntry, ValueKeysOnAReviewedCycleWordAreRefused) {
    // A digit, the comma and CE would each open a stored word for replacement. On a cycle word
    // that would leave its parameters behind another number, so the word must not even be marked
    // as being edited.
    for (const char* key : {"5", ".", "CE"}) {
        SCOPED_TRACE(key);
        IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N10 G83 P01 2 *", "N9999 %1 G71 *"}, 1);
        t.Review(1, 2, 43);
        ASSERT_EQ(t.Entry(), "G83");
        t.Type(key);
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Entry(), "G83");
        EXPECT_EQ(t.Panel.IsoBlock, "N10 G83 P01 2 *");
        EXPECT_FALSE(t.Panel.EditingStoredBlock);
    }
}

// --- G-word dialogues, ENT and NO ENT ---------------------------------------------------------

struct GWordCase {
    // Keys are typed on a fresh N40 block. Block and Kind describe the word opened next, not the G
    // word itself.
    const char* Keys;
    const char* Prompt;
    const char* Block;
    int Kind;
};

TEST(IsoGWordDialogue, ENTOnADialogueWordOpensItsNextWordWithAPrompt) {
    const GWordCase cases[] = {
        // G and 4 is written G04: the dwell's F word, ten wide.
        {"G 4 ENT", "DWELL TIME ?", "N40 G04 F          ", 52},
        {"G 2 4 ENT", "CHAMFER LENGTH R ?", "N40 G24 R          ", 41},
        {"G 2 5 ENT", "ROUNDING RADIUS R ?", "N40 G25 R          ", 41},
        {"G 7 2 ENT", "SCALING FACTOR F ?", "N40 G72 F          ", 61},
        {"G 7 3 ENT", "ROTATION ANGLE H ?", "N40 G73 H          ", 49},
        {"G 9 8 ENT", "LABEL NUMBER ?", "N40 G98 L    ", 53},
        {"G 9 9 ENT", "TOOL NUMBER ?", "N40 G99 T    ", 48},
        // END does the same on a dialogue word.
        {"G 0 4 END", "DWELL TIME ?", "N40 G04 F          ", 52},
    };
    for (const GWordCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        IsoRig t;
        t.Type(c.Keys);
        EXPECT_EQ(t.Screen.Prompt(), c.Prompt);
        EXPECT_EQ(t.Panel.IsoBlock, c.Block);
        EXPECT_EQ(t.Panel.DialogueKind, c.Kind);
        // The dialogue type found for the G word must be cleared again, or the following key would
        // still see it.
        EXPECT_EQ(t.S().IsoDialogueType, -1);
        // One line was added for the new block. END on a dialogue word leads on and must not add
        // another.
        EXPECT_EQ(t.List().size(), kProgram.size() + 1);
    }
    // The dwell takes a comma; the scale factor a sign.
    IsoRig dwell;
    // Both words have the letter F, so the dialogue kind decides what they take: the dwell, kind
    // 52, ignores the sign key, while the scaling factor, kind 61, accepts it.
    dwell.Type("G 4 ENT 1 . 5 +/-");
    EXPECT_EQ(dwell.Entry(), "F1,5");
    IsoRig scale;
    scale.Type("G 7 2 ENT +/- 2");
    EXPECT_EQ(scale.Entry(), "F-2");
}

TEST(IsoGWordDialogue, AG99BlockIsEnteredWithENTBetweenItsWords) {
    IsoRig t;
    // The tool number stays in the entry until ENT commits it as T3 and opens L. An empty signed
    // word shows its bare letter, and the plus appears with the first digit.
    t.Type("G 9 9 ENT 3");
    t.Type("ENT");
    EXPECT_EQ(t.Screen.Prompt(), "TOOL LENGTH L ?");
    EXPECT_EQ(t.Entry(), "L");
    t.Type("0 ENT");
    EXPECT_EQ(t.Screen.Prompt(), "TOOL RADIUS R ?");
    EXPECT_EQ(t.Entry(), "R");
    // ENT on the last word does nothing; NO ENT neither; END stores.
    t.Type("5 ENT NOENT");
    // ENT and NO ENT have not committed the last word: R still shows ten blanks in the block and
    // R+5 is only in the entry until END.
    EXPECT_EQ(t.Panel.IsoBlock, "N40 G99 T3 L+0 R          ");
    EXPECT_EQ(t.Entry(), "R+5");
    t.Type("END");
    EXPECT_EQ(t.List()[3], "N40 G99 T3 L+0 R+5 *");
}

TEST(IsoGWordDialogue, ENTOnAnOrdinaryWordOrInReviewDoesNothing) {
    IsoRig t;
    t.Type("X 5 ENT");
    // ENT does not commit an ordinary word either, so the field is still blank and X stays the
    // open word.
    EXPECT_EQ(t.Panel.IsoBlock, "N40 X          ");
    EXPECT_EQ(t.Entry(), "X+5");
    EXPECT_EQ(t.Panel.DialogueKind, 35);
    for (const char* line : {"N10 G99 T1 L+0 R+5 *", "N10 G83 P01 2 *"}) {
        SCOPED_TRACE(line);
        IsoRig r(Lamp::LedEdit, {"%1 G71 *", line, "N9999 %1 G71 *"}, 1);
        r.Review(1, 2, 43);
        r.Type("ENT");
        EXPECT_EQ(r.Panel.IsoBlock, line);
        EXPECT_EQ(r.Panel.DialogueKind, 43);
        EXPECT_FALSE(r.S().CycleDialogueActive);
    }
}

TEST(IsoGWordDialogue, TheArrowsOnlyShowTheDialoguesPrompt) {
    IsoRig t(Lamp::LedEdit, {"%1 G71 *", "N10 G99 T1 L+0 R+5 *"}, 1);
    t.Review(1, 3, 48);
    // Type 0 is the one G99 yields, as the recogniser test below shows. It is set by hand and the
    // handler called directly, so that the prompt is the only thing that may change.
    t.S().IsoDialogueType = 0;
    t.IsoDialog.ButtonEntISO(K::ISORightArrow);
    EXPECT_EQ(t.Screen.Prompt(), "TOOL NUMBER ?");
    EXPECT_EQ(t.Panel.IsoBlock, "N10 G99 T1 L+0 R+5 *");
    EXPECT_EQ(t.Entry(), "T1");
}

TEST(IsoGWordDialogue, Recognisers) {
    IsoRig t;
    struct CycleCase {
        const char* Text;
        bool Is;
        int Type;
    };
    // A cycle is found anywhere in the text, as in N10 G83 P01. With two cycle words the last case
    // yields 5, the type of G77, not 1. Text without a cycle leaves the type as it was, which the
    // preset 7 makes visible.
    const CycleCase cycles[] = {{"N10 G83 P01", true, 1}, {"G84", true, 2}, {"G74", true, 3}, {"G76", true, 4},
                                {"G83 G77", true, 5},     {"X+5", false, 7}};
    for (const CycleCase& c : cycles) {
        SCOPED_TRACE(c.Text);
        t.S().IsoDialogueType = 7;
        EXPECT_EQ(t.IsoDialog.IsIsoMachiningCycle(c.Text), c.Is);
        EXPECT_EQ(t.S().IsoDialogueType, c.Type);
    }
    // In a G99 block the entry's letter decides; an empty entry matches
    // only a dialogue word itself.
    t.Panel.IsoBlock = "N10 G99 T1 ";
    t.Panel.DialogueStep = 0;
    t.IsoScreen().EntryText = "";
    // The type starts at -1 so that the 0 checked below must have been set by the G99 call. X is
    // not accepted although the block itself contains G99.
    t.S().IsoDialogueType = -1;
    EXPECT_FALSE(t.IsoDialog.IsIsoDialogueWord("X"));
    EXPECT_TRUE(t.IsoDialog.IsIsoDialogueWord("G99"));
    EXPECT_EQ(t.S().IsoDialogueType, 0);
    t.IsoScreen().EntryText = "L+0";
    EXPECT_TRUE(t.IsoDialog.IsIsoDialogueWord("L+0"));
    EXPECT_EQ(t.S().IsoDialogueType, 55);
    // A stored block's cursor after G04 finds the G word before it.
    t.Panel.IsoBlock = "N10 G04 F2 *";
    t.IsoScreen().EntryText = "F2";
    // Column 9 of N10 G04 F2 is just behind the letter F, so the search has to go back over that
    // word to reach G04.
    t.Panel.DialogueStep = 9;
    EXPECT_TRUE(t.IsoDialog.IsIsoDialogueWord(t.Panel.IsoBlock));
    EXPECT_EQ(t.S().IsoDialogueType, 9);
    // The one-digit form is not recognised. The dialogue works with G04 because a typed G4 is
    // first written with two digits.
    EXPECT_FALSE(t.IsoDialog.IsoWordToDialogueType("G4"));
    EXPECT_TRUE(t.IsoDialog.IsoWordToDialogueType("G27"));
    EXPECT_EQ(t.S().IsoDialogueType, 7);
}

TEST(IsoGWordDialogue, TheGraphicsMenuTakesTheKeysFirst) {
    IsoRig t(Lamp::LedRun);
    t.GraphicsMenu = true;
    // The step is set by hand so that a block counts as open, and the graphics menu still gets the
    // key ahead of it.
    t.Panel.DialogueStep = 1;
    t.Type("NOENT");
    EXPECT_TRUE(t.Around.Has("CloseHeidenhainGraphics"));
    // ENT or NO ENT on the conversational keypad in EDIT with no block
    // open asks for a block function.
    IsoRig e;
    e.Keys.Press(K::ButtonEnt);
    EXPECT_EQ(e.Panel.DialogueKind, shared::kLineToolDef);
    EXPECT_EQ(e.Screen.Prompt(), "SELECT A BLOCK FUNCTION");
}

// --- END ---------------------------------------------------------------------------------------

TEST(IsoEnd, ChecksBeforeTheBlockIsStored) {
    {
        SCOPED_TRACE("a bare letter");
        IsoRig t;
        t.Type("G END");
        EXPECT_TRUE(t.Refused());
        // Step 5 is the column behind the letter in N40 G, so the word is still open for its
        // digits after the refusal.
        EXPECT_EQ(t.Panel.DialogueStep, 5);
    }
    {
        SCOPED_TRACE("CE leaves a pending zero that END writes");
        IsoRig t;
        t.Type("X 7 CE END");
        EXPECT_EQ(t.List()[3], "N40 X+0 *");
    }
    {
        SCOPED_TRACE("a block that is only its number is dropped");
        IsoRig t;
        t.Type("N 4 5 END");
        // The list equals the original program again, so the line for the new block is gone as
        // well as its text.
        EXPECT_EQ(t.List(), kProgram);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    {
        SCOPED_TRACE("the start line takes G70 or G71, and the end block follows it");
        const Lines program = {"%1 G71 *", "N10 X+0 *", "N9999 %1 G71 *"};
        IsoRig refused(Lamp::LedEdit, program, 0);
        refused.Review(0, 2, 43);
        // The digits replace G71 with G90, which the start line does not accept. Neither the start
        // line nor the end block may change then.
        refused.Type("9 0 END");
        EXPECT_TRUE(refused.Shows("G70 OR G71"));
        EXPECT_EQ(refused.List(), program);
        IsoRig t(Lamp::LedEdit, program, 0);
        t.Review(0, 2, 43);
        t.Type("7 0 END");
        EXPECT_EQ(t.List(), (Lines{"%1 G70 *", "N10 X+0 *", "N9999 %1 G70 *"}));
    }
}

TEST(IsoEnd, AG98LabelIsSetOnceInAProgram) {
    const Lines program = {"%1 G71 *", "N20 G98 L1 *", "N30 G98 L10 *", "N40 X+0 *", "N9999 %1 G71 *"};
    IsoRig t(Lamp::LedEdit, program, 3);
    t.Type("G 9 8 ENT 1 END");
    EXPECT_TRUE(t.Shows("LABEL IN USE"));
    // Unlike a block number in use, a label in use is emptied from the entry while its word stays
    // open, so the next digits can be typed without CE.
    EXPECT_EQ(t.Entry(), "L");
    EXPECT_EQ(t.Panel.DialogueKind, 53);
    // L10 is another label; L0 may stand in several lines.
    t.Type("2 END");
    EXPECT_EQ(t.List()[4], "N50 G98 L2 *");
    for (const char* label : {"1 0", "0"}) {
        SCOPED_TRACE(label);
        // Label 1 is already set here, so typing 10 shows that whole numbers are compared and not
        // their beginnings. Label 0 is set too, and a second one must pass.
        IsoRig free(Lamp::LedEdit, {"%1 G71 *", "N20 G98 L0 *", "N30 G98 L1 *", "N40 X+0 *", "N9999 %1 G71 *"},
                    3);
        free.Type(std::string("G 9 8 ENT ") + label + " END");
        EXPECT_FALSE(free.Shows("LABEL IN USE"));
        EXPECT_EQ(free.List().size(), 6u);
    }
}

// --- the axis keys ----------------------------------------------------------------------------

TEST(IsoAxisKeys, AxisWordsAndTheirRefusals) {
    {
        SCOPED_TRACE("Z opens a ten-wide Z word after the number");
        IsoRig t;
        t.Type("Z +/- 5");
        EXPECT_EQ(t.Panel.IsoBlock, "N40 Z          ");
        EXPECT_EQ(t.Panel.DialogueKind, 37);
        EXPECT_EQ(t.Entry(), "Z-5");
    }
    {
        SCOPED_TRACE("G28 takes axis letters without values");
        IsoRig t;
        // After G28 the X key opens a word of kind 57 with room for the letter alone, so the 5 and
        // the comma are dropped.
        t.Type("G 2 8 X 5 .");
        EXPECT_EQ(t.Panel.DialogueKind, 57);
        EXPECT_EQ(t.Entry(), "X");
        EXPECT_EQ(t.IsoScreen().EntryWidth, 1);
        EXPECT_EQ(t.Panel.IsoBlock, "N40 G28 X ");
    }
    {
        SCOPED_TRACE("a dialogue word goes on to its next word");
        IsoRig t;
        // The X key opens no X word behind G04. It acts like ENT there, going on to the dwell's F.
        t.Type("G 0 4 X");
        EXPECT_EQ(t.Panel.IsoBlock, "N40 G04 F          ");
        EXPECT_EQ(t.Panel.DialogueKind, 52);
    }
    {
        SCOPED_TRACE("on the start line");
        IsoRig t(Lamp::LedEdit, kProgram, 0);
        t.Review(0, 2, 43);
        // The start line refuses the axis key even when its stored word is marked as being edited.
        t.Panel.EditingStoredBlock = true;
        t.Type("X");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Panel.IsoBlock, "%1 G71 *");
    }
    {
        SCOPED_TRACE("X while the cycle number is chosen");
        IsoRig t;
        t.Type("G 1");
        // The flag blocks X but not Y, so Y still opens its word of kind 36 in the same block.
        t.Panel.ChoosingCycle = true;
        t.Type("X");
        EXPECT_TRUE(t.Refused());
        t.Type("Y");
        EXPECT_EQ(t.Panel.DialogueKind, 36);
    }
    {
        SCOPED_TRACE("a cycle parameter outside the plane steps");
        IsoRig t;
        t.Type("G 8 3 ENT");
        // The dialogue stands on P01, a depth value with no axis letter, so the axis key is
        // refused.
        t.Keys.Press(K::ButtonX155);
        EXPECT_TRUE(t.Refused());
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
