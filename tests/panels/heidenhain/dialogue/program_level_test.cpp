// The program-level dialogues key by key: BLK FORM's two rows from its
// key (and what the key refuses), GOTO's jump and what it keeps, the jog
// increment of HAND WHEEL from the increment table or a typed distance,
// and the datum set of MANUAL. Cell texts are worked out by hand from the
// entry rules (letter, sign, the number right-aligned in 8 with 3
// decimals; an incremental mark before the letter).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using shared::ControlType;
using testing::DialogueRig;
using Words = std::vector<std::string>;

TEST(ProgramLevelDialogues, BlkFormWritesTheBlankInTwoRows) {
    DialogueRig t;
    t.Around.Texts[72] = "BLK FORM: SPINDLE AXIS X/Y/Z ?";
    t.Around.Texts[73] = "BLK FORM: MIN POINT ?";
    t.Around.Texts[74] = "BLK FORM: MAX POINT ?";
    t.Keyin("SpeedButton16");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kLineBlkForm);
    EXPECT_EQ(t.Cell(1), "BLK FORM 0.1");
    EXPECT_EQ(t.Cell(0), " 1");
    EXPECT_EQ(t.Screen.Prompt(), "BLK FORM: SPINDLE AXIS X/Y/Z ?");
    t.Keyin("ButtonZ155");
    EXPECT_EQ(t.Cell(2), "Z");
    EXPECT_EQ(t.Cell(3), "X");
    EXPECT_EQ(t.Screen.Prompt(), "BLK FORM: MIN POINT ?");
    t.Keyin("0 ButtonEnt155 0 ButtonEnt155 2 0 +/- ButtonEnt155");
    // The first corner complete: row 1 stored, row 2 opened for the second.
    EXPECT_EQ(t.Words(1), (Words{"BLK FORM 0.1", "Z", "X+   0.000", "", "", "", "Y+   0.000", "Z-  20.000", ""}));
    EXPECT_EQ(t.CurrentLine, 2);
    EXPECT_EQ(t.Cell(0), " 2");
    EXPECT_EQ(t.Cell(1), "BLK FORM 0.2");
    EXPECT_EQ(t.Cell(3), "X");
    EXPECT_EQ(t.Screen.Prompt(), "BLK FORM: MAX POINT ?");
    EXPECT_EQ(t.Panel.DialogueStep, 5);
    // The second corner may be incremental.
    t.Keyin("ButtonIncr155 1 0 0 ButtonEnt155 8 0 ButtonEnt155 0 ButtonEnt155");
    EXPECT_EQ(t.Words(2), (Words{"BLK FORM 0.2", "", "IX+ 100.000", "", "", "", "IY+  80.000", "IZ+   0.000", ""}));
    EXPECT_EQ(t.Words(3), (Words{"L", "X+1", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Refused());
}

TEST(ProgramLevelDialogues, TheBlkFormKeyOpensOnlyInEditWithNothingOpenOutsideIso) {
    struct Case {
        const char* Name;
        Lamp Mode;
        ControlType Dialect;
        const char* Before;
        bool Opens;
    };
    const Case cases[] = {
        {"EDIT", Lamp::LedEdit, ControlType::HeidenHain155, "", true},
        {"EDIT 355", Lamp::LedEdit, ControlType::HeidenHain355, "", true},
        {"MANUAL", Lamp::LedManual, ControlType::HeidenHain155, "", false},
        {"ISO", Lamp::LedEdit, ControlType::HeidenHainISO1, "", false},
        {"an L dialogue open", Lamp::LedEdit, ControlType::HeidenHain155, "ButtonL155", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogueRig t(c.Mode, c.Dialect);
        t.Keyin(c.Before);
        t.Keyin("SpeedButton16");
        EXPECT_EQ(t.Panel.DialogueKind == shared::kLineBlkForm, c.Opens);
        EXPECT_EQ(t.RowCell(1, 1) == "", c.Opens || *c.Before);
    }
    DialogueRig d;
    d.Panel.DialogueKind = shared::kDialogueProgramDirectory;
    d.Keyin("SpeedButton16");
    EXPECT_EQ(d.Panel.DialogueKind, shared::kDialogueProgramDirectory);
}

// A row past the grid is said to be none of the program's (it used to
// leave the cursor without a word).
TEST(ProgramLevelDialogues, GotoMovesTheCursorOnlyToARowOfTheGrid) {
    struct Case {
        const char* Keys;
        int Line;
        bool Shown;
        bool NotInProgram = false;
    };
    const Case cases[] = {
        {"2 5 ButtonEnt155", 25, true},
        {"0 ButtonEnt", 0, true},
        {"9 9 8 ButtonEnt155", 998, true},
        {"9 9 9 ButtonEnt155", 7, true, true},
        {"1 2 3 4 5 6 7 8 9 0 1 2 ButtonEnt155", 7, true, true},
        // An empty entry only closes the dialogue.
        {"ButtonEnt155", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        DialogueRig t;
        t.CurrentLine = 7;
        t.Keyin("ButtonGoto155");
        t.Keyin(c.Keys);
        EXPECT_EQ(t.CurrentLine, c.Line);
        EXPECT_EQ(t.Around.Has("ShowCurrentLine " + std::to_string(c.Line)), c.Shown);
        EXPECT_EQ(t.Around.Has("CrtError Message 821"), c.NotInProgram);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Panel.LcdPanel155Visible);
        EXPECT_EQ(t.Panel.LcdPanel, "");
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    // GOTO also moves the cursor of a program being run.
    DialogueRig a(Lamp::LedRun);
    a.Keyin("ButtonGoTo 4 ButtonEnt");
    EXPECT_EQ(a.CurrentLine, 4);
}

TEST(ProgramLevelDialogues, TheJogIncrementFromTheTableOrATypedDistance) {
    struct Case {
        bool Table;
        const char* Keys;
        float Increment;
        int Step;
        const char* Prompt;
        const char* Shown;  // the increment boxes, or "" for none
    };
    const Case cases[] = {
        {true, "3 ButtonEnt155", 2.5f, 3, "JOG INCREMENT   3", "   2.500"},
        {true, "9 ButtonEnt", 0.039f, 9, "JOG INCREMENT   9", "   0.039"},
        {false, "0 . 5 ButtonEnt155", 0.5f, 0, "JOG INCREMENT   0.5", "   0.500"},
        {false, "1 2 ButtonEnt", 12.0f, 0, "JOG INCREMENT   12", "  12.000"},
        // Nothing typed: the increment stays.
        {false, "ButtonEnt155", 1.0f, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        DialogueRig t(Lamp::LedIncJog);
        t.Around.Texts[3] = "JOG INCREMENT";
        t.Screen.IncJogTable = c.Table;
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        t.Keyin(c.Keys);
        EXPECT_FLOAT_EQ(t.Machine.JogState.JogIncrement, c.Increment);
        EXPECT_EQ(t.Machine.JogState.JogStepIndex, c.Step);
        EXPECT_EQ(t.Screen.Prompt(), c.Prompt);
        const std::vector<std::string> shown = *c.Shown ? std::vector<std::string>{c.Shown} : std::vector<std::string>{};
        EXPECT_EQ(t.Machine.JogIncValues, shown);
        // The G and M code window's box shows a step of the table.
        EXPECT_EQ(t.Machine.GmJogIncs, c.Table ? shown : std::vector<std::string>{});
        // The entry stays for the next key.
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueJogIncrement);
    }
    // A step outside 1 to 10, or no whole number, is ignored.
    for (const char* entry : {"0", "11", "2.5", "x"}) {
        SCOPED_TRACE(entry);
        DialogueRig t(Lamp::LedIncJog);
        t.Screen.IncJogTable = true;
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        t.Machine.JogState.JogStepIndex = 4;
        t.Panel.LcdPanel = entry;
        t.Keyin("ButtonEnt155");
        EXPECT_EQ(t.Machine.JogState.JogStepIndex, 4);
        EXPECT_FLOAT_EQ(t.Machine.JogState.JogIncrement, 1.0f);
        EXPECT_TRUE(t.Machine.JogIncValues.empty());
    }
}

TEST(ProgramLevelDialogues, TheDatumSetTakesTheTypedValueForTheLitAxis) {
    DialogueRig t(Lamp::LedManual);
    // As the MANUAL axis key X leaves it.
    t.Panel.DialogueKind = shared::kDialogueDatumEntry;
    t.Panel.LcdPanel155Visible = true;
    t.Lamps.Set(Lamp::Xled155, true);
    t.Keyin("2 5");
    EXPECT_EQ(t.Panel.LcdPanel155, "  +25");
    EXPECT_EQ(t.Panel.LcdPanel, "25");
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Machine.DatumSets, std::vector<std::string>{"+25.000"});
    EXPECT_EQ(t.Panel.LcdPanel, "");
    EXPECT_EQ(t.Panel.LcdPanel155, "");
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_EQ(t.Screen.Prompt(), "");

    // A negative value keeps its sign.
    DialogueRig n(Lamp::LedManual);
    n.Panel.DialogueKind = shared::kDialogueDatumEntry;
    n.Keyin("1 2 . 5 +/- ButtonEnt");
    EXPECT_EQ(n.Machine.DatumSets, std::vector<std::string>{"-12.500"});
}

}  // namespace
}  // namespace trunovo::heidenhain
